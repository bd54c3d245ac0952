#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// One integer operation of an arithmetic puzzle: an operator and its right-hand operand.
struct MathOperation {
  static constexpr int kAdd = 0;
  static constexpr int kSubtract = 1;
  static constexpr int kMultiply = 2;
  static constexpr int kDivide = 3;

  using Function = int (*)(int value, int operand);

  int operation = kAdd;
  int operand = 0;
  // Chosen by Configure; not saved. Null until configured.
  Function function = nullptr;

  // Sets function from operation; an operation outside 0-3 leaves it as it was.
  void Configure();
  // function(value, operand); the value unchanged while no function is chosen.
  int Apply(int value) const { return function != nullptr ? function(value, operand) : value; }

  // 32-bit two's complement: results that do not fit wrap round.
  static int Add(int value, int operand);
  static int Subtract(int value, int operand);
  static int Multiply(int value, int operand);
  // Truncated toward zero; a zero operand gives 0, and the smallest integer divided by -1
  // gives itself.
  static int Divide(int value, int operand);

  static void RegisterStruct(engine::StructBuilder<MathOperation>& b);
};

}  // namespace cindral
