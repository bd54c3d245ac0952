#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {

class AnimationBinding;
class Transform;

// Writes sampled values to their properties. Rotation parts are gathered per transform and set
// as one normalised quaternion at the end, since a transform keeps its rotation normalised.
class AnimationPose {
 public:
  void Write(const AnimationBinding& binding, float value);
  // Sets the gathered rotations; the pose is then empty again.
  void Finish();

 private:
  struct PendingRotation {
    Ref<Transform> transform;
    Quaternion rotation;
  };
  std::vector<PendingRotation> rotations_;
};

}  // namespace engine
