/*
 * Loads and saves MORSHELL.DLG in the directory that the caller names. Both ways use the same
 * template and descriptors, ten keys matched to ten variables by position, so a change to one list
 * needs the same change in the other.
 */
#include "framework/profile/master_dialog.h"

#include <vector>

#include "framework/files/command_line.h"
#include "framework/files/file_names.h"
#include "framework/profile/profile.h"

namespace mor {
namespace {

constexpr std::string_view kDialogFile = "MORSHELL.DLG";

// The words of Return-to and Last follow ProgramIndex, from DOS as 0 to MORSETUP as 4, so a new
// program needs the same place in all three.
ProfileTemplate DialogTemplate() {
  // clang-format off
  return {
      "[Filewindow]",
        "Cursorfile",
        "Directory",
        "Loaded-File",
      "[Database]",
        "Line-No",
      "[Master]",
        "Call",
        "Calldir",
        "Calltype",
        "Return-to|,|DOS|MORVIEW|MORINDEX|MORTHUMB|MORSETUP",
        "Last|,|DOS|MORVIEW|MORINDEX|MORTHUMB|MORSETUP",
        "Title|,|OFF|ON",
  };
  // clang-format on
}

// The pointers lead into `dialog`, which must outlive the list.
std::vector<ProfileDescriptor> DialogDescriptors(MasterDialog& dialog) {
  return {
      Single(StringValue{&dialog.cursorfile, kMaxFileName, PathChars}),
      Single(StringValue{&dialog.directory, kMaxDirectory, PathChars}),
      Single(StringValue{&dialog.loaded_file, kMaxFileName, PathChars}),
      Single(LongValue{&dialog.line_no}),
      Single(StringValue{&dialog.call, kMaxCommandLine, CommandChars}),
      Single(StringValue{&dialog.calldir, kMaxString, CommandChars}),
      Single(WordValue{&dialog.calltype}),
      Single(EnumValueOf(dialog.return_to)),
      Single(EnumValueOf(dialog.last)),
      Single(BoolValue{&dialog.title}),
  };
}

}  // namespace

bool LoadDialogFile(Dos& dos, std::string_view directory, MasterDialog& dialog) {
  const std::string file = JoinPath(directory, kDialogFile);
  // A file in the current directory alone means that the programs disagree about its place.
  if (!dos.FileExists(file)) return !dos.FileExists(kDialogFile);
  const std::optional<ProfileErrors> errors =
      ReadProfile(dos, file, DialogTemplate(), DialogDescriptors(dialog));
  // Stricter than LoadConfig, which passes over faulty items: here a single one is enough for
  // false.
  return errors && errors->empty();
}

bool SaveDialogFile(Dos& dos, std::string_view directory, const MasterDialog& dialog) {
  // Descriptors take variables that can be written to, so the const dialog is copied first.
  MasterDialog written = dialog;
  return WriteProfile(dos, JoinPath(directory, kDialogFile), DialogTemplate(),
                      DialogDescriptors(written));
}

}  // namespace mor
