#include "framework/runtime/runtime_error_box.h"

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/text/number_text.h"

namespace mor {
namespace {

constexpr int kRangeError = 201;
constexpr int kOutOfMemory = 203;
constexpr int kOtherError = 255;

constexpr std::string_view kMakerLine = "--------- The MORVIEW project ----------";
constexpr char kUmlautA = '\x84';

struct RuntimeError {
  int number = kOtherError;
  std::uint32_t address = 0;
  std::string cause;
};

// Exhaustion becomes an exception, which the guarded allocations turn into their result.
[[noreturn]] void HeapErrorFunction() { throw std::bad_alloc(); }

// An exception does not tell where it was thrown, so its own address stands in.
RuntimeError ErrorOf(int number, const std::exception& exception) {
  const auto address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&exception));
  return {.number = number, .address = address, .cause = exception.what()};
}

RuntimeError ErrorBeingHandled() {
  try {
    throw;
  } catch (const std::bad_alloc& exception) {
    return ErrorOf(kOutOfMemory, exception);
  } catch (const std::out_of_range& exception) {
    return ErrorOf(kRangeError, exception);
  } catch (const std::exception& exception) {
    return ErrorOf(kOtherError, exception);
  } catch (...) {
    return {.cause = "unknown"};
  }
}

// Installed for as long as it lives.
class RuntimeErrorBox {
 public:
  explicit RuntimeErrorBox(Console& console)
      : console_(console), previous_handler_(std::set_new_handler(HeapErrorFunction)) {}
  RuntimeErrorBox(const RuntimeErrorBox&) = delete;
  RuntimeErrorBox& operator=(const RuntimeErrorBox&) = delete;
  ~RuntimeErrorBox() { std::set_new_handler(previous_handler_); }

  int RuntimeErrorExitHandler(const RuntimeError& error, bool ApplicationConstructed) {
    if (ApplicationConstructed) {
      WriteLine("Runtime error " + std::to_string(error.number) + " at " +
                AddressText(error.address) + " (" + error.cause + ").");
    } else {
      WriteBox(error);
    }
    return error.number;
  }

 private:
  void WriteBox(const RuntimeError& error) {
    console_.Clear();
    WriteLine("\a\a");
    WriteLine(kMakerLine);
    WriteLine("");
    WriteLine("Es trat ein Systemfehler Nr." + std::to_string(error.number));
    WriteLine("an Adresse [" + AddressText(error.address) + "] auf.");
    WriteLine("Bitte setzen Sie sich umgehend mit uns");
    WriteLine(std::string("zur Kl") + kUmlautA + "rung des Problems in Verbindung !");
    WriteLine("");
  }

  void WriteLine(std::string_view line) { console_.Write(std::string(line) + '\n'); }

  Console& console_;
  std::new_handler previous_handler_;
};

}  // namespace

int RunGuarded(Console& console, const bool& ApplicationConstructed,
               const std::function<int()>& body) {
  RuntimeErrorBox box(console);
  try {
    return body();
  } catch (...) {
    return box.RuntimeErrorExitHandler(ErrorBeingHandled(), ApplicationConstructed);
  }
}

}  // namespace mor
