#pragma once

#include <array>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Which of the first six solutions a free-rotate item reached: the output of that number is set,
// none for any other index. A missing object or one without the item leaves the outputs alone.
class CheckFreeRotateSolutionNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Check Free Rotate to Angle solution";
  static constexpr const char* kDescription =
      "A useful switchbox for determining solution index after a solve event";

  static constexpr int kOutputs = 6;

  // Socket "Instance".
  void In(engine::GameObject* instance);

  // Outputs "0" .. "5".
  bool Solution(int index) const;

  // Socket Instance; outputs "0" to "5", one per solution index.
  static void DescribeSockets(engine::NodeAdapter<CheckFreeRotateSolutionNode>& a);

  static void RegisterType(engine::TypeBuilder<CheckFreeRotateSolutionNode>& t);

 private:
  std::array<bool, kOutputs> outputs_ = {};
};

}  // namespace cindral
