/*
 * Keeps programs under test within the test disk, by a fault hook that fails each open or delete
 * of a path outside it, and turns exit codes above 1 into an error text.
 */
#include "support/bad_input/sandbox.h"

#include <filesystem>
#include <system_error>

namespace mor {
namespace {

bool LiesBelow(const std::string& root, const std::string& host_path) {
  std::error_code error;
  // Resolves links and ".." even if the file does not exist yet. The slash added to the root keeps
  // "/tmp/ab" from passing as part of "/tmp/a".
  const std::string real_path = std::filesystem::weakly_canonical(host_path, error);
  return !error && host_path.find('\0') == std::string::npos && real_path.starts_with(root + '/');
}

}  // namespace

std::unique_ptr<Dos> Sandbox::MakeDos() const {
  auto dos = std::make_unique<Dos>(Process());
  // The other operations work on a file that one of these has let through.
  dos->SetFaultHook([root = Path().string()](FileOperation operation, const std::string& path) {
    const bool by_name = operation == FileOperation::kOpen || operation == FileOperation::kDelete;
    return by_name && !LiesBelow(root, path);
  });
  return dos;
}

std::optional<std::string> RuntimeErrorOf(int exit_code, const ScriptedDevices& devices) {
  if (exit_code <= 1 || devices.ran_out_of_keys) return std::nullopt;
  return "Exit code " + std::to_string(exit_code) + ": " + devices.console_text;
}

}  // namespace mor
