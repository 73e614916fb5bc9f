#pragma once

#include <string>

#include "calculator/basic_evaluator.h"
#include "framework/desk/line_input.h"
#include "framework/profile/config.h"
#include "platform/dos/dos.h"

namespace mor {

// What a program lends to the windows of its catalogue.
struct CatalogueContext {
  Desk& desk() const { return input.desk; }
  Terminal& terminal() const { return input.desk.terminal(); }

  Dos& dos;
  const ConfigValues& config;
  const std::string& temp_screen_path;
  LineInputField input;
  BasicEvaluator& evaluator;
};

}  // namespace mor
