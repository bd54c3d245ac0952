#pragma once

#include <array>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Waits for up to three inputs: each input marks its arrival for good, and All Inputs Valid is
// set once every one of the first `count` inputs has arrived. A count above three is taken as
// three, with a warning.
class AllInputsValidNode : public engine::GraphLogic {
 public:
  static constexpr const char* kCategory = "Comparisons/Cindral";
  static constexpr int kInputs = 3;

  // Inputs "In1", "In2", "In3", each with the number of inputs to check ("Count").
  void In1(int count) { Arrive(0, count); }
  void In2(int count) { Arrive(1, count); }
  void In3(int count) { Arrive(2, count); }

  bool Out() const { return true; }
  bool AllInputsValid() const { return all_valid_; }      // "All Inputs Valid"
  bool NotAllInputsValid() const { return !all_valid_; }  // "Not All Inputs Valid"
  int Count() const { return count_; }

  // Inputs In1, In2 and In3 with the shared socket Count; outputs Out, All Inputs Valid, Not
  // All Inputs Valid.
  static void DescribeSockets(engine::NodeAdapter<AllInputsValidNode>& a);

  static void RegisterType(engine::TypeBuilder<AllInputsValidNode>& t);

 private:
  void Arrive(int input, int count);

  std::array<bool, kInputs> arrived_ = {};
  int count_ = 0;
  bool all_valid_ = false;
};

}  // namespace cindral
