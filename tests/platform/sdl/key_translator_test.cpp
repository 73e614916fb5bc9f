/*
 * Feeds hand-made SDL events to a KeyTranslator and reads what arrives in its KeyQueue, so no
 * window or keyboard is needed. A press is a key event followed by a text event, and the
 * translator has to make at most one code of the two. Codes are compared as a BIOS gives them,
 * with the scan code in the high byte and the character in the low one. The last test watches the
 * shift flags, which have to stay in step with the keys still waiting.
 */
#include "platform/sdl/key_translator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace mor {
namespace {

using testing::ElementsAre;

// A key as SDL reports it.
struct Press {
  // The place is the physical key and the label what the layout puts on it; the two differ on
  // French and Russian keyboards.
  SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode label = SDLK_UNKNOWN;
  int modifiers = KMOD_NONE;
  std::string_view text;
};

class KeyTranslation : public testing::Test {
 protected:
  void Down(const Press& press, bool repeat = false) {
    SendKey(SDL_KEYDOWN, press, repeat);
    // The text follows its key, as in SDL, and an event is sent even when the text is empty.
    Text(press.text);
  }

  void Tap(const Press& press) {
    Down(press);
    SendKey(SDL_KEYUP, press, false);
  }

  void Text(std::string_view text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // copy() adds no terminator. The initializer has zeroed the rest of the array, which ends the
    // string as long as the text is shorter than the array.
    text.copy(event.text.text, text.size());
    translator_.Handle(event);
  }

  std::vector<int> TakeCodes() {
    std::vector<int> codes;
    while (const auto key = queue_.TakeKey()) codes.push_back(key->scan_code << 8 | key->character);
    return codes;
  }

  // The queue has to be declared before the translator, which is constructed with it.
  KeyQueue queue_;
  KeyTranslator translator_{queue_};

 private:
  void SendKey(Uint32 type, const Press& press, bool repeat) {
    const SDL_Keysym key{press.place, press.label, static_cast<Uint16>(press.modifiers)};
    translator_.Handle({.key = {.type = type, .repeat = repeat, .keysym = key}});
  }
};

// Right Alt is Alt when the text is the key's own letter, but AltGr when the text is another
// character, as ¡ is. A French comma on the M key must not become Ctrl+M, while a Cyrillic label
// on the S key still gives Ctrl+S.
TEST_F(KeyTranslation, GivesOneBiosCodeOrNone) {
  // SDL's keycode for a character key is its Unicode value. Code page 437 has no such letter, so
  // typing it gives no code.
  constexpr SDL_Keycode kCyrillicYeru = 0x44B;
  const struct {
    const char* what;
    Press press;
    std::vector<int> codes;
  } cases[] = {
      {"Right Alt", {SDL_SCANCODE_S, 's', KMOD_RALT, "s"}, {0x1F00}},
      {"Right Alt, Caps Lock", {SDL_SCANCODE_S, 's', KMOD_RALT | KMOD_CAPS, "S"}, {0x1F00}},
      {"Right Alt+F10", {SDL_SCANCODE_F10, SDLK_F10, KMOD_RALT}, {0x7100}},
      {"AltGr, dead key", {SDL_SCANCODE_2, '2', KMOD_RALT}, {}},
      {"AltGr+Shift+1", {SDL_SCANCODE_1, '1', KMOD_RALT | KMOD_LSHIFT, "¡"}, {0x00AD}},
      {"French Alt+5", {SDL_SCANCODE_5, '(', KMOD_LALT, "("}, {0x7C00}},
      {"French 5", {SDL_SCANCODE_5, '(', KMOD_LSHIFT, "5"}, {0x0035}},
      {"French Ctrl+comma", {SDL_SCANCODE_M, ',', KMOD_LCTRL, ","}, {}},
      {"Russian Ctrl+S", {SDL_SCANCODE_S, kCyrillicYeru, KMOD_RCTRL}, {0x1F13}},
      {"Russian letter", {SDL_SCANCODE_S, kCyrillicYeru, KMOD_NONE, "ы"}, {}},
      {"Shift+0", {SDL_SCANCODE_0, '0', KMOD_RSHIFT, ")"}, {0x0B29}},
      {"Ctrl+1", {SDL_SCANCODE_1, '1', KMOD_LCTRL, "1"}, {}},
      {"Alt+Tab", {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LALT}, {}},
      {"Super+D", {SDL_SCANCODE_D, 'd', KMOD_LGUI, "d"}, {}},
      {"Shift+F10", {SDL_SCANCODE_F10, SDLK_F10, KMOD_RSHIFT}, {0x7100}},
      {"F11", {SDL_SCANCODE_F11, SDLK_F11}, {}},
      {"Keypad Enter", {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM}, {0x1C0D}},
      {"Keypad comma", {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, ","}, {0x002C}},
      {"Keypad Del", {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD}, {0x5300}},
      {"Keypad Ctrl+Right", {SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM | KMOD_LCTRL, "6"}, {0x7400}},
      {"Caps Lock made Esc", {SDL_SCANCODE_CAPSLOCK, SDLK_ESCAPE}, {0x011B}},
  };
  for (const auto& [what, press, codes] : cases) {
    Tap(press);
    EXPECT_EQ(TakeCodes(), codes) << what;
  }
}

// Only the "a" that belongs to Alt+A is dropped. Later text needs no key press and has scan code
// 0: é is 0x82 and ≡ is 0xF0 in code page 437, which lacks the euro sign.
TEST_F(KeyTranslation, TakesComposedTextAfterACommandKey) {
  Tap({SDL_SCANCODE_A, 'a', KMOD_LALT, "a"});
  Text("é€≡x");
  EXPECT_THAT(TakeCodes(), ElementsAre(0x1E00, 0x82, 0xF0, 'x'));
}

TEST_F(KeyTranslation, RepeatsKeysButNeitherEscNorACloseRequest) {
  for (const Press& press :
       {Press{SDL_SCANCODE_DOWN, SDLK_DOWN}, Press{SDL_SCANCODE_A, 'a', KMOD_NONE, "a"},
        Press{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}}) {
    Down(press);
    Down(press, true);
  }
  EXPECT_THAT(TakeCodes(), ElementsAre(0x5000, 0x5000, 0x1E61, 0x1E61, 0x011B));

  const SDL_Event close{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}};
  // Three requests in a row leave one Esc. The second round shows that a new request counts once
  // that Esc has been taken, even though the Esc key above was never released.
  for (int round = 0; round < 2; ++round) {
    for (const SDL_Event& event : {close, SDL_Event{.type = SDL_QUIT}, close})
      translator_.Handle(event);
    EXPECT_THAT(TakeCodes(), ElementsAre(0x011B));
  }
}

TEST_F(KeyTranslation, KeepsTheShiftByteRightAcrossAWaitThatIgnoredIt) {
  translator_.SetModifiers(KMOD_LSHIFT);
  ASSERT_EQ(queue_.NextShiftFlags(), kLeftShiftDown);
  Tap({SDL_SCANCODE_Y, 'y', KMOD_NONE, "y"});
  translator_.SetModifiers(KMOD_LSHIFT);
  Tap({SDL_SCANCODE_3, '3', KMOD_NONE, "3"});
  translator_.SetModifiers(KMOD_LCTRL);
  // Takes the Y without looking at the flags, as a wait for a key would. The 3 came with no
  // modifiers and is still queued, so the flags due next are 0; Ctrl was pressed after the 3 and
  // must stay hidden until the 3 is taken.
  queue_.TakeKey();

  // Shift, the byte last seen, would pass for no change and make the 3 a Shift+3.
  EXPECT_EQ(queue_.NextShiftFlags(), 0);
  EXPECT_EQ(queue_.NextShiftFlags(), 0);
  EXPECT_THAT(TakeCodes(), ElementsAre(0x0433));

  // A change that nobody reads wakes one wait, not all of them.
  EXPECT_TRUE(queue_.TakeShiftNotice());
  EXPECT_FALSE(queue_.TakeShiftNotice());
  EXPECT_EQ(queue_.NextShiftFlags(), kCtrlDown);
}

}  // namespace
}  // namespace mor
