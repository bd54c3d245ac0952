#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Mesh.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A surface rubbed clear with a finger: the alpha of its own mesh's vertex colours rises near
// the finger and the shader shows the hidden layer there. When the finger lifts, enough rubbed
// reveals the whole surface and solves it; too little fades it all back. A loop follows the
// rubbing. A touch on the collider but away from the vertices turns the view instead.
class PuzzleItemRevealSurface : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Every target back to the initial alpha; fades there.
  void ResetSurface();
  // Marks the vertices within the brush of a world point rubbed; true when the point lies
  // within the brush of the surface at all.
  bool Rub(const engine::Vector3& world_point);
  // One frame's fade of every vertex towards its target; true when any changed.
  bool Fade();
  // The least distance from the point to a vertex; the largest float without vertices.
  float DistanceTo(const engine::Vector3& world_point) const;

  float Intensity() const { return intensity_; }
  const std::vector<uint8_t>& Targets() const { return targets_; }
  const std::vector<engine::Color32>& Colours() const { return colours_; }
  const LoopSource& RubLoop() const { return rub_loop_; }
  uint8_t PaintedByte() const;
  uint8_t InitialByte() const;

  void SetInitialAlpha(float alpha) { initial_alpha_ = alpha; }
  void SetPaintedAlpha(float alpha) { painted_alpha_ = alpha; }
  void SetRiseDamping(float damping) { rise_damping_ = damping; }
  void SetFallDamping(float damping) { fall_damping_ = damping; }
  void SetRequiredFraction(float fraction) { required_fraction_ = fraction; }
  void SetBrushRadius(float radius) { brush_radius_ = radius; }
  void SetRubSound(const AudioEventReference& sound) { rub_sound_ = sound; }
  void SetRubVolumeDamping(float damping) { rub_volume_damping_ = damping; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRevealSurface>& t);

 private:
  // The world point where the touch's ray meets the item's collider.
  std::optional<engine::Vector3> HitOf(const TouchRecord& touch) const;
  void CheckSurface();

  float initial_alpha_ = 0.0f;
  float painted_alpha_ = 1.0f;
  float rise_damping_ = 0.5f;
  float fall_damping_ = 0.3f;
  float required_fraction_ = 0.5f;
  float brush_radius_ = 1.0f;
  AudioEventReference rub_sound_;
  float rub_volume_damping_ = 0.1f;

  engine::Ref<engine::Mesh> mesh_;
  std::vector<uint8_t> targets_;
  std::vector<engine::Color32> colours_;
  LoopSource rub_loop_;
  float intensity_ = 0.0f;
};

}  // namespace cindral
