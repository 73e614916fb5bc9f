#pragma once

#include <cstdint>
#include <string>

namespace mor {

// The modes of the Spectrum's keyboard, shown by the cursor as L (or C), E and G.
enum class KeyboardMode { kLetters, kExtended, kGraphics };

// What a key is pressed with. Shift on a letter means upper case; Alt is SYMBOL SHIFT.
enum class KeyShift { kPlain, kShift, kAlt };

// An input that is the cursor mark and one of these is an order to the editor, not text.
enum class EditCode : char { kNothing = 0, kLeft = 3, kRight = 4, kGraphics = 7, kDelete = 8 };

// One byte of text, a colour code with its value, or an edit sequence.
std::string DigitKeyToken(KeyboardMode mode, KeyShift shift, int digit);
// `letter` counts from 0 for A.
char LetterKeyToken(KeyboardMode mode, KeyShift shift, int letter);

}  // namespace mor
