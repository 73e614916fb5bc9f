#include "framework/runtime/runtime_error_box.h"

#include <gmock/gmock.h>

#include <new>
#include <string>
#include <vector>

namespace mor {
namespace {

using testing::MatchesRegex;

class RuntimeErrors : public testing::Test, public Console {
 protected:
  void Write(std::string_view text) override { page_ += text; }
  void Clear() override { page_ += "<clear>"; }
  ConsoleState State() const override { return {}; }
  void SetState(const ConsoleState& /*state*/) override {}

  std::string page_;
  bool constructed_ = false;
};

TEST_F(RuntimeErrors, AnOrdinaryEndKeepsItsExitCodeAndShowsNothing) {
  EXPECT_EQ(RunGuarded(*this, constructed_, [] { return 7; }), 7);
  EXPECT_EQ(page_, "");
}

TEST_F(RuntimeErrors, DuringStartUpTheyGetTheBox) {
  EXPECT_EQ(RunGuarded(*this, constructed_, []() -> int { throw std::bad_alloc(); }), 203);
  EXPECT_THAT(page_, MatchesRegex("<clear>\a\a\n"
                                  "-[-A-Za-z ]{38}-\n\n"
                                  "Es trat ein Systemfehler Nr\\.203\n"
                                  "an Adresse \\[[0-9A-F]{4}:[0-9A-F]{4}] auf\\.\n"
                                  "Bitte setzen Sie sich umgehend mit uns\n"
                                  "zur Kl\x84rung des Problems in Verbindung !\n\n"));
}

TEST_F(RuntimeErrors, OnceTheApplicationExistsTheyGetOneLine) {
  const auto body = [this] {
    constructed_ = true;
    return std::vector<int>().at(1);
  };
  EXPECT_EQ(RunGuarded(*this, constructed_, body), 201);
  EXPECT_THAT(page_, MatchesRegex("Runtime error 201 at [0-9A-F]{4}:[0-9A-F]{4} [^\n]*\n"));
  EXPECT_EQ(RunGuarded(*this, constructed_, []() -> int { throw 0; }), 255);
}

}  // namespace
}  // namespace mor
