#pragma once

// The link vocabulary the desk's stage builders share (STU_Desk.cpp, STU_DeskMiddle.cpp,
// STU_DeskFinale.cpp): labels, links, straight runs, target lists and numbered method steps.
// Only those files include it.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "game/levels/study/STU_Desk.h"

namespace cindral::levels {

class STU_Desk::Links {
 protected:
  // Each builder numbers its method steps on from its own first one ("M01", "M11", "M101").
  Links(STU_Desk& graph, int first_method) : g_(graph), methods_(first_method - 1) {}

  static std::string N(int n) { return NodeLabel(n); }
  static std::string S(int s) { return BindingLabel(s); }
  static std::string V(int v) { return VariableLabel(v); }
  static std::string In(int n) { return N(n) + ".In"; }

  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  void Then(int from, const std::string& to) { L(N(from) + ".Out", to); }
  // A straight run of nodes, each entered at In.
  void Run(std::initializer_list<int> nodes) {
    const int* previous = nullptr;
    for (const int& n : nodes) {
      if (previous != nullptr) Then(*previous, In(n));
      previous = &n;
    }
  }
  void Targets(int n, std::initializer_list<int> bindings) {
    for (int s : bindings) L(S(s), N(n) + ".Target");
  }

  std::string NextMethod() { return engine::NumberedLabel("M", ++methods_, 2); }
  // A component call on an object variable, with its one argument if it takes one; its label
  // is the next method step's.
  template <class C, class F>
  std::string Call(int s, F call, const char* argument = nullptr,
                   engine::Variant value = engine::Variant()) {
    const std::string label = NextMethod();
    auto step = g_.Method<C>(label, S(s), call);
    if (argument != nullptr) step.Set(argument, std::move(value));
    return label;
  }
  template <class C, class F>
  std::string CallWith(int s, const char* argument, engine::Variant value, F call) {
    return Call<C>(s, call, argument, std::move(value));
  }

  STU_Desk& g_;
  int methods_;
};

}  // namespace cindral::levels
