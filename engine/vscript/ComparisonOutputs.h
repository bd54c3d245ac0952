#pragma once

namespace engine {

// The six relation flags of the library's number comparisons, A against B.
struct ComparisonOutputs {
  bool greater = false;
  bool greater_or_equal = false;
  bool equal = false;
  bool not_equal = true;
  bool less_or_equal = false;
  bool less = false;

  template <class T>
  void Compare(T a, T b) {
    greater = a > b;
    greater_or_equal = a >= b;
    equal = a == b;
    not_equal = a != b;
    less_or_equal = a <= b;
    less = a < b;
  }

  // Output names, in socket order, as the adapters give them.
  template <class A, class N>
  static void Describe(A& adapter) {
    adapter.OutputFn("Greater", [](const N& n) { return n.Relations().greater; })
        .OutputFn("Greater or Equal", [](const N& n) { return n.Relations().greater_or_equal; })
        .OutputFn("Equal", [](const N& n) { return n.Relations().equal; })
        .OutputFn("Not Equal", [](const N& n) { return n.Relations().not_equal; })
        .OutputFn("Less or Equal", [](const N& n) { return n.Relations().less_or_equal; })
        .OutputFn("Less", [](const N& n) { return n.Relations().less; })
        // The signs the editor shows them by.
        .Alias(">", "Greater")
        .Alias(">=", "Greater or Equal")
        .Alias("=", "Equal")
        .Alias("==", "Equal")
        .Alias("!=", "Not Equal")
        .Alias("<=", "Less or Equal")
        .Alias("<", "Less");
  }
};

}  // namespace engine
