#pragma once

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "framework/text/real.h"

namespace mor {

// How a formula language spells the one-operand functions that the trees use. Each spelling is
// written straight before its operand.
struct PrefixSpellings {
  std::string minus = "-";
  std::string abs = "ABS ";
  std::string integer = "INT ";
  std::string cos = "COS ";
  std::string sqr = "SQR ";
};

// Writes random expression trees of numbers, brackets, the four operations and nested prefix
// functions, with no more brackets than they need, each with the value worked out from the tree.
class TreeGrower {
 public:
  enum Rank { kOperand, kQuotient, kProduct, kDifference, kSum };

  struct Term {
    std::string text;
    Real value;
    int rank = kOperand;
  };

  explicit TreeGrower(PrefixSpellings spellings = {}) : spellings_(std::move(spellings)) {}

  Term Grow(int depth) {
    if (depth == 0) {
      const int number = Below(20);
      return {std::to_string(number), number};
    }
    return Below(5) < 2 ? Prefixed(Grow(depth - 1)) : Joined(depth - 1);
  }

 private:
  int Below(int count) { return static_cast<int>(random_() % count); }

  static std::string Within(const Term& term, int rank) {
    return term.rank <= rank ? term.text : "(" + term.text + ")";
  }

  Term Prefixed(const Term& term) {
    const std::string text = Within(term, kOperand);
    const double x = term.value.Value();
    const PrefixSpellings& is = spellings_;
    switch (Below(5)) {
      case 0: return {is.minus + text, Real(-x)};
      case 1: return {is.abs + text, Real(std::abs(x))};
      case 2: return {is.integer + text, Real(std::trunc(x))};
      case 3: return {is.cos + text, Real(std::cos(x))};
      default: return {is.sqr + is.abs + text, Real(std::sqrt(std::abs(x)))};
    }
  }

  Term Joined(int depth) {
    const Term x = Grow(depth);
    const Term y = Grow(Below(depth + 1));
    const auto join = [&](Rank rank, char sign, Real value) {
      return Term{Within(x, rank) + sign + Within(y, rank - 1), value, rank};
    };
    switch (Below(y.value == 0 ? 3 : 4)) {
      case 0: return join(kSum, '+', x.value + y.value);
      case 1: return join(kDifference, '-', x.value - y.value);
      case 2: return join(kProduct, '*', x.value * y.value);
      default: return join(kQuotient, '/', x.value / y.value);
    }
  }

  PrefixSpellings spellings_;
  std::mt19937 random_{1982};
};

}  // namespace mor
