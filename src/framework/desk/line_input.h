#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/desk/desk.h"
#include "framework/zx/keywords.h"

namespace mor {

// Stands for the cursor inside every text that is handed to the line editor or comes back from it.
inline constexpr char CursorMark = 24;

// The window that the line editor writes into.
struct LineInputField {
  Desk& desk;
  int window;
};

struct LineInputOptions {
  bool clear_at_start = false;
  bool clear_at_end = false;
  // Otherwise a text that starts out in double quotes is accepted only while it still is.
  bool no_quoted_mode = false;
  KeywordSet keyword_set = KeywordSet::k48;
  // Shift and Alt work like the Spectrum's shift keys, and the line looks as it would there.
  bool spectrum_keys = false;
  // A character in the type-ahead queue starts the edit with an empty text.
  bool replace_on_type = false;
};

// How names, remarks and settings are edited.
inline constexpr LineInputOptions kPlainEdit{
    .clear_at_start = true, .clear_at_end = true, .replace_on_type = true};

// Edits a text that holds the cursor mark, the way a Spectrum does. False when the user gave up.
bool ReadSpectrumLine(std::string& text, const LineInputOptions& options,
                      const LineInputField& field);

// A plain edit, starting with `first_key` if there is one. Nothing when the user gives up.
std::optional<std::string> PromptForLine(const LineInputField& field, std::string line,
                                         Key first_key = Key::kNone);

// A value as a string literal for editing: its quotes doubled, the cursor before the closing one.
std::string QuotedForEditing(std::string_view value);

}  // namespace mor
