#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class TouchRecord;

// The erase item's record: the stroke length so far.
struct PuzzleItemTextureEraseState : PuzzleItemState {
  float erased_length = 0.0f;

  static void RegisterFields(SavedStateBuilder<PuzzleItemTextureEraseState>& b);
};

// A surface wiped clean with a finger: each stroke over the item's box lowers the alpha of a
// copy of the surface material's mask along the stroke with a soft-edged brush, sand particles
// follow the finger and a scrape loops; enough stroke length solves it. Only the block under
// the stroke and the brush is read and written each step.
class PuzzleItemTextureErase : public PuzzleItem {
 public:
  static constexpr const char* kMaskProperty = "_MaskTex";
  static constexpr int kRenderQueue = 2001;

  void Start() override;

  void OnTouchStart(TouchRecord& touch) { EraseStroke(touch); }
  void OnTouchMove(TouchRecord& touch) { EraseStroke(touch); }
  void OnTouchEnd(TouchRecord& touch);

  // One step of a stroke from the touch's previous position to its current one.
  void EraseStroke(TouchRecord& touch);
  // A point in the item's local space to mask coordinates (0..1); the box's y fraction gives
  // the first coordinate and its x fraction, through both ranges, the second.
  engine::Vector2 MapToMask(float x, float y) const;
  void ApplyRenderQueue();

  engine::Texture2D* Mask() const { return mask_.get(); }
  float ErasedLength() const { return erased_length_; }
  AudioEventSource* EraseAudioSource() const { return erase_audio_source_.Get(); }

  void SetRadii(float outer, float inner) {
    outer_radius_ = outer;
    inner_radius_ = inner;
  }
  void SetEraseRate(float rate) { erase_rate_ = rate; }
  void SetMinTouchSpeed(float speed) { min_touch_speed_ = speed; }
  void SetSolveLength(float length) { solve_length_ = length; }
  void SetUVRange(const engine::Vector2& min, const engine::Vector2& max) {
    uv_min_ = min;
    uv_max_ = max;
  }
  void SetSurface(engine::GameObject* surface, int material_index) {
    surface_ = surface;
    material_index_ = material_index;
  }
  void SetParticleObject(engine::GameObject* object, float height) {
    particle_object_ = object;
    particle_height_ = height;
  }
  void SetEraseAudio(const AudioEventReference& audio) { erase_audio_ = audio; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetParticleThreshold(float threshold) { particle_threshold_ = threshold; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemTextureErase>& t);

 private:
  // The mask pixel under a pixel position of the touch's camera, or false on a miss.
  bool HitPixel(const TouchRecord& touch, const engine::Vector2& pixel, engine::Vector2& out,
                engine::Vector3& world) const;
  void StopParticles();
  // Lowers the alpha of the block around the segment; returns the alpha taken away.
  float ErasePixels(const engine::Vector2& cur, const engine::Vector2& prev, float stroke_sq,
                    float dt);
  void ClearMask();

  // Settings.
  float outer_radius_ = 20.0f;
  float inner_radius_ = 15.0f;
  float erase_rate_ = 3.0f;
  float min_touch_speed_ = 0.25f;
  float solve_length_ = 1.0f;
  engine::Vector2 uv_min_ = engine::Vector2(0, 0);
  engine::Vector2 uv_max_ = engine::Vector2(1, 1);
  engine::Ref<engine::GameObject> surface_;
  int material_index_ = 0;
  engine::Ref<engine::GameObject> particle_object_;
  float particle_height_ = 0.0f;
  AudioEventReference erase_audio_;
  float full_volume_speed_ = 2.0f;
  float particle_threshold_ = 10.0f;

  // Run-time state.
  std::unique_ptr<engine::Texture2D> mask_;
  engine::Ref<engine::Renderer> surface_renderer_;
  engine::Vector2 box_origin_;
  engine::Vector2 box_scale_;
  float erased_length_ = 0.0f;
  engine::Ref<engine::ParticleSystem> particles_;
  engine::Ref<engine::Transform> particle_transform_;
  engine::Ref<AudioEventSource> erase_audio_source_;
  bool started_ = false;
};

}  // namespace cindral
