#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// How many puzzle items of a list are solved: none, some or all (an empty list counts as none;
// a missing target or one without a puzzle item as not solved).
class CheckAllItemsSolvedNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Check All Items Solved";
  static constexpr const char* kDescription = "Check if a list of puzzle items are solved";
  static constexpr const char* kCategory = "Conditions/Cindral";

  // Socket "Instance".
  void In(const std::vector<engine::GameObject*>& instance);

  bool Out() const { return true; }
  bool NoneSolved() const { return none_; }       // "None Solved"
  bool PartiallySolved() const { return some_; }  // "Partially Solved"
  bool AllSolved() const { return all_; }         // "All Solved"

  // Socket Instance (objects); outputs Out, None Solved, Partially Solved, All Solved.
  static void DescribeSockets(engine::NodeAdapter<CheckAllItemsSolvedNode>& a);

  static void RegisterType(engine::TypeBuilder<CheckAllItemsSolvedNode>& t);

 private:
  bool none_ = false;
  bool some_ = false;
  bool all_ = false;
};

}  // namespace cindral
