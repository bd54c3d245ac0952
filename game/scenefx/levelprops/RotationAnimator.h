#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class VisibilityController;
struct VisibilityChangedArgs;

// Loops a gesture hint on its object: a full turn, a slide, a blink or a swing, each loop
// followed by an optional hold of the end pose and a short hidden gap. It shows only while
// running, through the object's visibility controller: hidden under its type's key while
// stopped (saved with the scene) and under the gap key during the gap (not saved). Stopped,
// it freezes where it was and costs no frame work. Its running flag is not saved: a load that
// shows it under its key (it ran when saved) sets it running again, and one that hides it
// stops it.
class RotationAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultGapKey = "RotationAnimatorGap";

  enum Mode { kSpin = 0, kSlide = 1, kBlink = 2, kSwing = 3 };
  enum Phase { kMoving = 0, kHolding = 1, kGap = 2 };

  void Awake() override;
  void Start() override;
  void Update() override;

  // Nothing when unchanged; otherwise runs or freezes the loop and shows or hides the object.
  // Before the start the flag is kept, and the start applies it.
  void SetRunning(bool running);
  bool IsRunning() const { return running_; }

  int GetPhase() const { return phase_; }
  float Progress() const { return t_; }
  const std::string& GapKey() const { return gap_key_; }

  void SetMode(int mode) { mode_ = mode; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetSlideDistance(float distance) { slide_distance_ = distance; }
  void SetSpeed(float loops_per_second) { speed_ = loops_per_second; }
  void SetSwingAngle(float degrees) { swing_angle_ = degrees; }
  void SetHoldTime(float seconds) { hold_time_ = seconds; }
  void SetGapTime(float seconds) { gap_time_ = seconds; }
  void SetGapKey(std::string key) { gap_key_ = std::move(key); }

  static void RegisterType(engine::TypeBuilder<RotationAnimator>& t);

 private:
  // Runs exactly while the object is shown under the type's key (a restored key included).
  void FollowSavedKey(engine::Object*, const VisibilityChangedArgs&);
  void ApplyPose(float p);
  void SetVisibleForType(bool visible);
  void SetVisibleForGap(bool visible);

  int mode_ = kSpin;
  engine::Vector3 axis_{-1.0f, 0.0f, 0.0f};
  float slide_distance_ = 0.5f;
  float speed_ = 1.0f;
  float swing_angle_ = 20.0f;
  float hold_time_ = 0.0f;
  float gap_time_ = 0.2f;
  std::string gap_key_ = kDefaultGapKey;

  engine::Ref<VisibilityController> visibility_;
  bool running_ = false;
  bool started_ = false;
  engine::Vector3 start_position_;
  engine::Quaternion start_rotation_;
  float offset_ = 0.0f;
  float t_ = 0.0f;
  int phase_ = kMoving;
};

}  // namespace cindral
