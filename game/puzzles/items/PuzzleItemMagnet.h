#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A spring-return slider: dragged along one axis, released it glides back to its home notch,
// and each push against an end stops it there and reports the end through LimitHit. Away from
// its home notch it clicks every ClickInterval seconds. Needs a TouchInterface on its object.
class PuzzleItemMagnet : public PuzzleItem {
 public:
  static constexpr int kUpperEnd = 0;
  static constexpr int kLowerEnd = 1;

  // The end pushed against: kUpperEnd or kLowerEnd; the magnet is the sender.
  engine::Event<int> LimitHit;

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);

  // (int)(offset / spacing + 0.5), not clamped to the notches.
  int GetNearestNotch(float offset) const;
  // Distance of the magnet from the position of its nearest notch.
  float GetDistanceToNearestNotch() const;
  // Travel from the lower end, along the slide axis.
  float Offset() const;

  const engine::Vector3& Velocity() const { return velocity_; }
  engine::AudioSource* LoopSource() const { return loop_.Get(); }
  int NotchCount() const { return notch_count_; }
  float NotchSpacing() const { return notch_spacing_; }

  void SetSlideAxis(const engine::Vector3& axis) { slide_axis_ = axis; }
  void SetLimit(float limit) { limit_ = limit; }
  void SetSlideClip(engine::AudioClip* clip) { slide_clip_ = clip; }
  void SetClickClip(engine::AudioClip* clip) { click_clip_ = clip; }
  void SetClickClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    click_clips_ = std::move(clips);
  }
  void SetClickInterval(float seconds) { click_interval_ = seconds; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetSnapStrength(float strength) { snap_strength_ = strength; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetReturnSpeed(float speed) { return_speed_ = speed; }
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  void SetNotchCount(int count) { notch_count_ = count; }
  void SetHomeNotch(int notch) { home_notch_ = notch; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemMagnet>& a) {
    a.Raises<int>("LimitHit", &PuzzleItemMagnet::LimitHit,
                  {{"End", [](const int& e) { return engine::Variant(e); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMagnet>& t);

 private:
  engine::Vector3 NotchPosition(int notch) const;
  float OffsetOf(const engine::Vector3& local_position) const;
  void Click();
  void UpdateLoop();

  engine::Vector3 slide_axis_;
  float limit_ = 0.0f;
  engine::Ref<engine::AudioClip> slide_clip_;
  engine::Ref<engine::AudioClip> click_clip_;
  float volume_damping_ = 0.1f;
  std::vector<engine::Ref<engine::AudioClip>> click_clips_;
  float click_interval_ = 0.0f;
  float full_volume_speed_ = 3.0f;
  float snap_strength_ = 0.0f;
  float damping_ = 0.0f;
  float return_speed_ = 10.0f;
  float max_speed_ = 100.0f;
  int notch_count_ = 3;
  int home_notch_ = 1;

  engine::Vector3 velocity_;
  engine::Vector3 lower_end_;
  engine::Vector3 upper_end_;
  float notch_spacing_ = 0.0f;
  engine::Vector3 axis_;
  engine::Ref<engine::AudioSource> loop_;
  float click_timer_ = 0.0f;
};

}  // namespace cindral
