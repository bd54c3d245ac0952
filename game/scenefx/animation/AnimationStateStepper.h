#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanisms/driven/RotationDrivenAnimation.h"

namespace cindral {

// Draws a line trail behind an object moved by a rotation-driven animation. Each time the
// driver updates, the clip is sampled between its last and present times to fill in the path,
// and the oldest points are trimmed, so a slow object's trail shortens and a still one's goes.
class AnimationStateStepper : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnDriverChanged(engine::Object* sender, const engine::EventArgs& args);
  // Points an update trims from a trail of that length: grows with the length, then the factor.
  static int RemovalCount(int length, int fewest, int most, float factor, bool plain_count);

  const std::vector<engine::Vector3>& Trail() const { return trail_; }
  void SetParts(RotationDrivenAnimation* driver, engine::LineRenderer* line,
                engine::Animation* animation, const std::string& clip_name) {
    driver_ = driver;
    line_ = line;
    animation_ = animation;
    clip_name_ = clip_name;
  }

  void SetTrimming(int fewest, int most, float factor, bool plain_count) {
    fewest_removed_ = fewest;
    most_removed_ = most;
    removal_factor_ = factor;
    plain_count_ = plain_count;
  }

  static void RegisterType(engine::TypeBuilder<AnimationStateStepper>& t);

 private:
  engine::Ref<RotationDrivenAnimation> driver_;
  engine::Ref<engine::LineRenderer> line_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float minimum_move_ = 0.05f;
  int substeps_ = 2;
  int fewest_removed_ = 5;
  int most_removed_ = 50;
  float removal_factor_ = 2.0f;
  bool plain_count_ = false;

  std::vector<engine::Vector3> trail_;
  engine::Vector3 last_position_;
  engine::Ref<engine::AnimationState> state_;
  float previous_time_ = 0.0f;
  engine::ScopedSubscription changed_;
};

}  // namespace cindral
