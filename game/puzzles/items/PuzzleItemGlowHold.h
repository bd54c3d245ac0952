#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// Pressed and held: while held the progress rises, the renderers glow and a loop fades in;
// released (after a short grace from the touch) the progress drains. Full progress solves the
// item, flashes it towards white with a flash sound and fades it into its final look. Nothing
// is saved beyond the base: a reloaded solved item starts draining, unlit.
class PuzzleItemGlowHold : public PuzzleItem {
 public:
  static constexpr int kDraining = 0;
  static constexpr int kHolding = 2;
  static constexpr int kFlashing = 3;
  static constexpr int kFinal = 4;

  // The material properties driven on every glow renderer.
  static constexpr const char* kLevelProperty = "_GlowLevel";
  static constexpr const char* kColourProperty = "_GlowColor";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);

  int HoldState() const { return state_; }
  float Progress() const { return progress_; }
  float LoopVolume() const { return loop_volume_; }
  float FlashProgress() const { return flash_progress_; }
  float FinalProgress() const { return final_progress_; }
  const engine::Color& CurrentColour() const { return current_colour_; }
  const LoopSource& Loop() const { return loop_source_; }

  void SetGlowColour(const engine::Color& colour) { glow_colour_ = colour; }
  void SetFillTime(float seconds) { fill_time_ = seconds; }
  void SetDrainTime(float seconds) { drain_time_ = seconds; }
  void SetReleaseGrace(float seconds) { release_grace_ = seconds; }
  void SetFlashTime(float seconds) { flash_time_ = seconds; }
  void SetFlashCurve(engine::AnimationCurve curve) { flash_curve_ = std::move(curve); }
  void SetFinalTime(float seconds) { final_time_ = seconds; }
  void SetFinalCurve(engine::AnimationCurve curve) { final_curve_ = std::move(curve); }
  void SetDimFactor(float factor) { dim_factor_ = factor; }
  void SetLevelCurve(engine::AnimationCurve curve) { level_curve_ = std::move(curve); }
  void SetGlowRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
    glow_renderers_ = std::move(renderers);
  }
  void SetTouchSound(const AudioEventReference& sound) { touch_sound_ = sound; }
  void SetLoopSound(const AudioEventReference& sound) { loop_sound_ = sound; }
  void SetFlashSound(const AudioEventReference& sound) { flash_sound_ = sound; }
  void SetVolumeRiseTime(float seconds) { volume_rise_time_ = seconds; }
  void SetVolumeFallTime(float seconds) { volume_fall_time_ = seconds; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemGlowHold>& t);

 private:
  // value + sign * dt / seconds, clamped to 0..1. A duration that is not above zero is
  // logged once and completes at once.
  float Advance(float value, float sign, float seconds, const char* field);
  void ApplyLoopVolume();

  engine::Color glow_colour_ = engine::Color::Yellow();
  float fill_time_ = 2.5f;
  float drain_time_ = 3.0f;
  float release_grace_ = 0.2f;
  float flash_time_ = 0.8f;
  engine::AnimationCurve flash_curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float final_time_ = 6.0f;
  engine::AnimationCurve final_curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float dim_factor_ = 0.4f;
  engine::AnimationCurve level_curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<engine::Ref<engine::Renderer>> glow_renderers_;
  AudioEventReference touch_sound_;
  AudioEventReference loop_sound_;
  AudioEventReference flash_sound_;
  float volume_rise_time_ = 0.5f;
  float volume_fall_time_ = 1.75f;

  float progress_ = 0.0f;
  float loop_volume_ = 0.0f;
  float flash_progress_ = 0.0f;
  float final_progress_ = 0.0f;
  float touch_time_ = 0.0f;
  int state_ = kDraining;
  engine::Color current_colour_ = engine::Color::Black();
  LoopSource loop_source_;
  bool flash_played_ = false;
  bool zero_time_logged_ = false;
};

}  // namespace cindral
