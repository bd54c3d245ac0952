#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

class PuzzleItemSoundSequence;

// The animation of one token move: lift, slide and lower along four local positions, each
// segment followed by a pause.
struct ButtonAnimation {
  static constexpr int kIdle = 0;
  static constexpr int kLifting = 1;
  static constexpr int kSliding = 2;
  static constexpr int kWaiting = 3;
  static constexpr int kLowering = 4;
  static constexpr int kFinishing = 5;

  static constexpr int kPlayerMove = 0;
  static constexpr int kBounceReturn = 1;
  static constexpr int kResetMove = 2;

  // 0 start, 1 start raised, 2 end raised, 3 end.
  std::array<engine::Vector3, 4> positions{};
  float slide_length = 0.0f;
  float progress = 0.0f;
  float pause_timer = 0.0f;
  bool segment_done = false;
  int stage = kIdle;
  int move_kind = kPlayerMove;
  int bounce = 0;
};

// One playing piece of the token-swapping puzzle: a press button plus this component, which
// on the button's release slides the token into the next slot when it is free, hops it over a
// neighbour when the slot beyond is free, or makes it bounce when that slot is taken, and
// animates the move on the fixed step. The puzzle owns the slots, timings and sounds.
class HopToken : public engine::Behaviour {
 public:
  void Awake() override;
  void FixedUpdate() override;

  void OnButtonReleased(engine::Object* sender, const engine::EventArgs& args);

  // Called by the owning puzzle.
  void Configure(PuzzleItemSoundSequence* owner);
  void SetAudioSources(engine::AudioSource* slide, engine::AudioSource* slide_left,
                       engine::AudioSource* slide_right);
  void set_Slot(int slot) { slot_ = slot; }
  int Slot() const { return slot_; }
  void set_Direction(int direction) { direction_ = direction; }
  int Direction() const { return direction_; }
  void set_HomeOffset(int offset) { home_offset_ = offset; }
  int HomeOffset() const { return home_offset_; }
  PuzzleItemButton* Button() const { return button_.Get(); }
  bool IsIdle() const { return animation_.stage == ButtonAnimation::kIdle; }
  bool IsWaiting() const { return animation_.stage == ButtonAnimation::kWaiting; }
  // The reset move to the home slot homeOffset away.
  void MoveHome(int direction);

  const ButtonAnimation& Animation() const { return animation_; }
  bool CanSlide() const;
  bool CanHop() const;
  bool InRange(bool single) const;

  void SetSlideDirection(const engine::Vector3& direction) { slide_direction_ = direction; }
  void SetLiftDirection(const engine::Vector3& direction) { lift_direction_ = direction; }
  void SetJumpDistance(int slots) { jump_distance_ = slots; }
  int JumpDistance() const { return jump_distance_; }

  static void RegisterType(engine::TypeBuilder<HopToken>& t);

 private:
  int Sign() const { return direction_ == 0 ? 1 : -1; }
  void StartMove(bool single, int kind, bool bounce);
  // One fixed step of the segment from a to b; true once its pause has run out.
  bool Advance(const engine::Vector3& a, const engine::Vector3& b, float distance, float speed);
  void StopSources();
  static void PlaySource(const engine::Ref<engine::AudioSource>& source);

  engine::Vector3 slide_direction_{-1.0f, 0.0f, 0.0f};
  engine::Vector3 lift_direction_{0.0f, 0.0f, 1.0f};
  int jump_distance_ = 2;

  int direction_ = 0;
  int slot_ = 0;
  int home_offset_ = 0;
  engine::Ref<PuzzleItemSoundSequence> owner_;
  engine::Ref<engine::AudioSource> slide_source_;
  engine::Ref<engine::AudioSource> slide_left_source_;
  engine::Ref<engine::AudioSource> slide_right_source_;
  engine::Vector3 step_vector_;
  engine::Vector3 hop_vector_;
  engine::Vector3 lift_vector_;
  engine::Vector3 bounce_lift_vector_;
  engine::Ref<PuzzleItemButton> button_;
  ButtonAnimation animation_;
  engine::ScopedSubscription released_;
};

}  // namespace cindral
