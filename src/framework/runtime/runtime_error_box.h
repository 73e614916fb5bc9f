#pragma once

#include <functional>

#include "platform/devices/console.h"

namespace mor {

// Runs a whole program and gives its exit code. An exception that leaves `body` is a fatal run-time
// error. It is reported once everything in `body` has been released: in the German box while
// `ApplicationConstructed` is still false, in one line afterwards. Its number, never 0, is then the
// exit code.
int RunGuarded(Console& console, const bool& ApplicationConstructed,
               const std::function<int()>& body);

}  // namespace mor
