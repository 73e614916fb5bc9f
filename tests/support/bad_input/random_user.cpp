/*
 * Makes up the keystrokes of a user who mostly knows what the program expects. For each call,
 * NextPhrase looks at the message line, picks a kind of work that suits the program and sometimes
 * sends the keys in one burst. The work functions put their phrases together from smaller ones by
 * weight, down to single keys. All of them draw from one generator, so the same seed and the same
 * messages give the same keys, and an added or moved draw changes all that follow.
 */
#include "support/bad_input/random_user.h"

#include <chrono>
#include <string>

namespace mor {
namespace {

using enum Key;

// The parts in braces are evaluated from left to right, which keeps the order of the random draws
// fixed.
Script Chain(std::initializer_list<Script> parts) {
  Script script;
  for (const Script& part : parts) script.insert(script.end(), part.begin(), part.end());
  return script;
}

// The same keys, typed while the program is still busy with the first.
Script TypedAhead(const Script& script) {
  // Bursts and texts are merged into one burst. Steps of other kinds, such as a Hold or a pause,
  // are dropped, as nothing can come between keys that are typed ahead.
  Burst all;
  for (const Step& step : script) {
    if (const auto* burst = std::get_if<Burst>(&step.action)) {
      all.keys.insert(all.keys.end(), burst->keys.begin(), burst->keys.end());
    } else if (const auto* text = std::get_if<std::string>(&step.action)) {
      for (const char character : *text) all.keys.push_back(CharKey(character));
    }
  }
  return {all};
}

}  // namespace

int KeyCount(const Script& script) {
  // TypedAhead returns exactly one burst, even for an empty script, so front() is there and the
  // count is then 0. Pauses and held keys do not count.
  return static_cast<int>(std::get<Burst>(TypedAhead(script).front().action).keys.size());
}

Script RandomUser::NextPhrase(std::string_view message) {
  const bool asked =
      message.starts_with("INPUT") || message.find("(y/n)") != std::string_view::npos;
  // Four times in five a question left over from the last phrase is cancelled, as the next phrase
  // would be wasted on it. Otherwise the phrase runs into the question.
  if (asked && !OneIn(5)) return {kEsc};

  const Script phrase = [this] {
    if (OneIn(5)) return Distraction();
    switch (program_) {
      case ProgramIndex::kMorview: return OneIn(3) ? CatalogueWork() : FileWork();
      case ProgramIndex::kMorindex: return OneIn(3) ? DefinitionWork() : CatalogueWork();
      case ProgramIndex::kMorthumb: return ThumbnailWork();
      default: return SetupWork();
    }
  }();
  // One phrase in eight arrives all at once, without its pauses.
  return OneIn(8) ? TypedAhead(phrase) : phrase;
}

Script RandomUser::Choose(std::initializer_list<Phrase> phrases) {
  int total = 0;
  for (const Phrase& phrase : phrases) total += phrase.weight;
  const Phrase* chosen = phrases.begin();
  // Walks along the weights until the number drawn falls within one. With weights 40 and 25, a
  // draw of 50 passes the first, leaves 10 and stops at the second. As the draw is below the
  // total, the walk ends within the list, but the total must not be 0. Just the chosen phrase is
  // made, so the others draw nothing.
  for (int left = Below(total); left >= chosen->weight; ++chosen) left -= chosen->weight;
  return chosen->make();
}

// The list must not be empty, because Below divides by its length.
Step RandomUser::OneOf(const Script& steps) { return steps[Below(std::ssize(steps))]; }

Script RandomUser::Some(int most, const Script& steps) {
  Script script;
  // The length is from 0 to `most`, so Some(1, ...) gives a step or nothing with equal chance.
  for (int left = Below(most + 1); left > 0; --left) {
    // The first step is drawn. Later ones repeat their predecessor two times in three, or are
    // drawn again, which may hit the same step.
    script.push_back(script.empty() || OneIn(3) ? OneOf(steps) : script.back());
  }
  return script;
}

Key RandomUser::AnyKey() {
  constexpr int kLastScanCode = 0xA6;
  // The default takes two cases of the six, so a third of the keys are plain codes from 1 to 255.
  // Code 0 is never made.
  switch (Below(6)) {
    case 0: return ExtendedKey(1 + Below(kLastScanCode));
    case 1: return Ctrl('A' + Below(26));
    case 2: return Alt('A' + Below(26));
    case 3: return OneIn(2) ? Alt('0' + Below(10)) : ShiftDigit(Below(10));
    default: return static_cast<Key>(1 + Below(255));
  }
}

Script RandomUser::Moves() {
  return Some(6, {kUp, kUp, kDown, kDown, kDown, kLeft, kRight, kRight, kPageUp, kPageDown, kHome,
                  kEnd, kCtrlLeft, kCtrlRight});
}

// What goes into the line editor, up to the key that should end it.
Script RandomUser::Typing() {
  // A lambda, so that each use draws anew. It may give no piece at all, or two, such as "D:\" and
  // "a".
  const auto word = [&] { return Some(2, {"a", "b", "Game 1", "D:\\", "..\\", "C:\\", "%HOME%"}); };
  const auto number = [&] { return Some(2, {"0", "3", "1984", "16384", "-", "*", "^", "1E38"}); };
  const auto editing = [&] {
    // Both calls of AnyKey are made when the list is built, whether or not their keys are picked.
    return Some(5,
                {kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kTab, '"', AnyKey(), AnyKey()});
  };
  // The weights add up to 96. The rare text of up to 269 characters is there to overfill the line.
  const Script text = Choose({
      {40, word},
      {25, number},
      {25,
       [&] {
         return Chain({word(), editing(), number()});
       }},
      {5, [&] { return Script{kHome, kDelete, kDelete, kDelete, kDelete, kDelete}; }},
      {1, [&] { return Script{std::string(Below(270), 'x')}; }},
  });
  return Chain({text, {OneIn(6) ? kEsc : kEnter}});
}

// Half of the answers are yes. Keys that bring up a question are followed by their answer within
// the same phrase, since NextPhrase would mostly reply with Esc.
Script RandomUser::Answer() { return {OneOf({'y', 'y', 'n', kEsc})}; }

Script RandomUser::Distraction() {
  using namespace std::chrono_literals;
  // The value stays below twice kCapsLockOn, so half of the draws reach that flag.
  const auto hold = [&] { return Hold{static_cast<std::uint8_t>(Below(2 * kCapsLockOn))}; };
  return Choose({
      {40,
       [&] {
         return Script{AnyKey(), AnyKey(), AnyKey()};
       }},
      {20,
       [&] {
         return Chain({Some(3, {kTab, kShiftTab}), Moves()});
       }},
      {20,
       [&] {
         return Script{kEsc, 'n'};
       }},
      {15,
       [&] {
         // The last Hold lets go of the keys, which would otherwise alter the phrases that follow.
         return Script{hold(), AnyKey(), hold(), Hold{0}};
       }},
      {6, [&] { return Script{600ms}; }},
      {1,
       [&] {
         return Script{62s, AnyKey()};
       }},
      {1,
       [&] {
         return Script{OneOf({kAltF2, kAltF3, kAltF4, kAltF10})};
       }},
  });
}

Script RandomUser::CatalogueWork() {
  const auto rename = [&] { return OneIn(2) ? Chain({{kAltF2}, Typing()}) : Script{}; };
  // Drawn before the command, so the command meets a different cell each time.
  const Script go_to_cell = Chain({{Alt('D')}, Moves(), Some(5, {kLeft, kRight, kRight})});
  const Script command = Choose({
      {20,
       [&] {
         return Chain({Some(1, {kEnter}), Typing()});
       }},
      {12,
       [&] {
         // A rename, if there is one, has to come before the key that leaves the list.
         return Chain({{kF4}, Moves(), rename(), {OneOf({kEnter, kEnter, kEsc})}});
       }},
      {8,
       [&] {
         return Script{OneOf({kF2, kF2, kF3, kCtrlEnter})};
       }},
      {6,
       [&] {
         return Some(9, {Ctrl('W'), Ctrl('L'), Ctrl('H'), Ctrl('S')});
       }},
      {3,
       [&] {
         return Chain({{kF8}, Answer()});
       }},
      {2,
       [&] {
         return Chain({{kDelete}, Answer()});
       }},
  });
  return Chain({go_to_cell, command});
}

Script RandomUser::FileWork() {
  const auto view = [&] {
    const Step key = OneOf({'p', 'v', 'h', 'y', 'u', 'a', 's', 'n', 'z', Ctrl('Z')});
    return Chain({Moves(), {key}, Moves(), {OneOf({kEnter, 'q', 'n'})}});
  };
  const auto block_setting = [&] {
    const Step key = OneOf({Ctrl('A'), Ctrl('S'), Ctrl('E')});
    // The parameter is typed first, and the last key then uses the block with it.
    return Chain({Moves(), {key}, Typing(), {OneOf({Ctrl('D'), Ctrl('R')})}});
  };
  return Choose({
      {20,
       [&] {
         return Chain({{Alt('F')}, Moves(), Some(9, {kUp, kDown}), {kEnter}});
       }},
      {4,
       [&] {
         return Chain({Some(4, {Alt('5'), Alt('6'), Alt('7'), Alt('8')}), {Alt('0')}});
       }},
      {14,
       [&] {
         return Chain({{Alt('S')}, view()});
       }},
      {8,
       [&] {
         return Chain({{Alt('B')}, view()});
       }},
      {5,
       [&] {
         return Chain({{Alt('B')}, block_setting()});
       }},
      {6,
       [&] {
         return Chain({{Alt('I')}, Moves(), Some(3, {'+', '-', kEnter, Ctrl('E')})});
       }},
      {2,
       [&] {
         // Esc closes what the two inputs may have left open.
         return Chain({{kAltF8}, Typing(), Typing(), {kEsc}});
       }},
      {2,
       [&] {
         return Script{Alt('F'), Ctrl('S')};
       }},
      {2,
       [&] {
         return Chain({{Alt('F'), kDelete}, Answer()});
       }},
  });
}

// A new page costs as much as a hundred moves within one.
Script RandomUser::ThumbnailWork() {
  // The weights add up to 40, so the phrase with Alt-5 and Alt-8 comes once in 20 times.
  return Choose({
      {30,
       [&] {
         return Some(12, {kLeft, kRight, Alt('6'), Alt('7'), AnyKey()});
       }},
      {6, [&] { return Moves(); }},
      {2,
       [&] {
         return Some(4, {Alt('5'), Alt('8')});
       }},
      {1,
       [&] {
         return OneIn(3) ? Script{Ctrl('N')} : Script{Ctrl('Z'), AnyKey()};
       }},
      {1,
       [&] {
         return Chain({{OneOf({kHome, kEnd})}, Some(3, {kLeft}), {kEnter}});
       }},
  });
}

Script RandomUser::DefinitionWork() {
  // Up to six keys, often the same one repeated, as in Some.
  const auto lines = [&] {
    return Some(6, {'n', Ctrl('T'), Ctrl('X'), Ctrl('L'), '+', '-', kDelete, kUp, kDown});
  };
  return Choose({
      {3,
       [&] {
         return Chain({{Alt('E')}, Moves(), {OneOf({'e', 'i', kEnter})}, Typing()});
       }},
      {1,
       [&] {
         return Chain({{Alt('E')}, Moves(), {kDelete}});
       }},
      {6,
       [&] {
         return Chain({{Alt('C')}, lines(), Moves()});
       }},
      {3,
       [&] {
         return Chain({{Alt('C')}, lines(), {kEnter}, Typing()});
       }},
  });
}

Script RandomUser::SetupWork() {
  // Also serves the programs that NextPhrase does not name. Half of the phrases walk down a menu.
  return Choose({
      {5,
       [&] {
         return Chain({{Alt('S')}, Moves(), Some(9, {kUp, kDown}), Some(1, {kEnter})});
       }},
      {4, [&] { return Typing(); }},
      {1,
       [&] {
         return Chain({{Alt('H')}, Moves()});
       }},
  });
}

}  // namespace mor
