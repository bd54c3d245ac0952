#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Follows its parent on a damped spring instead of rigidly, so it swings behind when the parent
// moves (a hanging weight, a loose part). It settles and disables itself once Duration seconds
// have passed since it was last restarted. Scale stretches how far it lags behind.
class ParentFollower : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // Clears the elapsed time and enables the follower, so it swings again.
  void ResetAndEnable();
  // Places the follower at its parent's position plus offset, at rest.
  void SnapToParent(const engine::Vector3& offset);

  float Scale() const { return scale_; }
  void SetScale(float scale);
  float Elapsed() const { return elapsed_; }
  void SetStiffness(float stiffness) { stiffness_ = stiffness; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetDuration(float seconds) { duration_ = seconds; }

  static void RegisterType(engine::TypeBuilder<ParentFollower>& t);

 private:
  // Where the follower rests: its start offset in the parent's space.
  engine::Vector3 Target() const;
  void Begin();

  float stiffness_ = 60.0f;
  float damping_ = 0.95f;
  float duration_ = 5.0f;
  float scale_ = 1.0f;

  engine::Vector3 rest_local_;
  engine::Vector3 simulated_;
  engine::Vector3 velocity_;
  float elapsed_ = 0.0f;
  bool begun_ = false;
  bool parent_logged_ = false;
};

}  // namespace cindral
