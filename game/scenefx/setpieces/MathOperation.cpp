/*
 * Integer arithmetic that gives a defined result for every pair of operands, by computing in
 * unsigned 32-bit and converting back. Configure turns the operation code into a pointer to one of
 * the four functions, which Apply then calls.
 */
#include "game/scenefx/setpieces/MathOperation.h"

#include <cstdint>
#include <limits>

namespace cindral {

namespace {

int Wrap(uint32_t bits) { return static_cast<int>(bits); }  // two's complement since C++20

}  // namespace

// Signed overflow would be undefined behaviour; this way 2147483647 + 1 gives -2147483648.
int MathOperation::Add(int value, int operand) {
  return Wrap(static_cast<uint32_t>(value) + static_cast<uint32_t>(operand));
}

int MathOperation::Subtract(int value, int operand) {
  return Wrap(static_cast<uint32_t>(value) - static_cast<uint32_t>(operand));
}

// Keeps the low 32 bits of the product: 65536 * 65536 gives 0.
int MathOperation::Multiply(int value, int operand) {
  return Wrap(static_cast<uint32_t>(value) * static_cast<uint32_t>(operand));
}

int MathOperation::Divide(int value, int operand) {
  if (operand == 0) return 0;
  // The quotient 2147483648 would not fit an int, so the negation goes through the wrapping
  // Subtract.
  if (operand == -1) return Subtract(0, value);  // the smallest integer stays itself
  return value / operand;
}

void MathOperation::Configure() {
  switch (operation) {
    case kAdd:
      function = &Add;
      break;
    case kSubtract:
      function = &Subtract;
      break;
    case kMultiply:
      function = &Multiply;
      break;
    case kDivide:
      function = &Divide;
      break;
    default:
      break;
  }
}

// The function pointer is not registered, so Configure has to run after loading.
void MathOperation::RegisterStruct(engine::StructBuilder<MathOperation>& b) {
  b.Field("operation", &MathOperation::operation).Field("operand", &MathOperation::operand);
}

}  // namespace cindral
