#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// Solved while a finger is on it: its material glow and its loop sound fade in while solved
// and out after the finger lifts. It sleeps only once disabled and faded out.
class PuzzleItemTouchGlow : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);
  // A press report by name: false is a release.
  void OnPress(bool pressed);

  float Glow() const { return glow_; }
  engine::AudioSource* Source() const { return source_.Get(); }
  void SetRates(float glow_rate, float volume_rate) {
    glow_rate_ = glow_rate;
    volume_rate_ = volume_rate;
  }
  void SetGlowScale(float scale) { glow_scale_ = scale; }
  void SetMaxVolume(float volume) { max_volume_ = volume; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTouchGlow>& t);

 private:
  float glow_rate_ = 0.1f;
  float glow_scale_ = 0.8f;
  float volume_rate_ = 0.2f;
  float max_volume_ = 0.8f;

  float glow_ = 0.0f;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace cindral
