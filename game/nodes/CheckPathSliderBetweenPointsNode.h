#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Whether a path follower's current segment runs between two path points, in either direction.
class CheckPathSliderBetweenPointsNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Check Path Slider Between Points";
  static constexpr const char* kDescription =
      "Tests a given slider and returns bool dependent on whether it's between two specified "
      "points";
  static constexpr const char* kCategory = "Conditions/Cindral";

  // Sockets "Instance", "Point1", "Point2".
  void In(engine::GameObject* instance, engine::GameObject* point1, engine::GameObject* point2);

  bool Out() const { return true; }
  bool Between() const { return between_; }
  bool NotBetween() const { return !between_; }

  // Sockets Instance, Point1, Point2; outputs Out, Between, NotBetween.
  static void DescribeSockets(engine::NodeAdapter<CheckPathSliderBetweenPointsNode>& a);

  static void RegisterType(engine::TypeBuilder<CheckPathSliderBetweenPointsNode>& t);

 private:
  bool between_ = false;
};

}  // namespace cindral
