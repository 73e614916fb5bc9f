#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <string_view>

#include "framework/profile/master_dialog.h"
#include "support/scripted_devices.h"

namespace mor {

// Presses keys at random, the same for the same seed. Keys that are all equally likely would hardly
// ever finish an edit, so most come in phrases that make sense if the program is where they expect.
class RandomUser {
 public:
  RandomUser(ProgramIndex program, unsigned seed) : program_(program), random_(seed) {}

  // The message line tells the user where the last phrase has led.
  Script NextPhrase(std::string_view message);

  int Below(int limit) { return static_cast<int>(random_() % limit); }
  bool OneIn(int count) { return Below(count) == 0; }

 private:
  struct Phrase {
    int weight;
    std::function<Script()> make;
  };

  Script Choose(std::initializer_list<Phrase> phrases);
  Step OneOf(const Script& steps);
  // Up to `most` steps, of which each tends to repeat the one before.
  Script Some(int most, const Script& steps);

  Key AnyKey();
  Script Moves();
  Script Typing();
  Script Answer();

  Script Distraction();
  Script CatalogueWork();
  Script FileWork();
  Script ThumbnailWork();
  Script DefinitionWork();
  Script SetupWork();

  ProgramIndex program_;
  std::mt19937 random_;
};

// The number of keystrokes in a script.
int KeyCount(const Script& script);

}  // namespace mor
