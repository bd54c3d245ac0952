#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// A light beam cast from an emitter through a chain of mirrors. Each firing casts from the
// emitter; the nearest listed mirror or target ends a segment, a mirror whose front faces the
// beam reflects it (directions flattened on one axis) and the cast goes on, up to MaxSegments.
// Segments are drawn with pooled markers. Listed items whose object is struck are solved; items
// struck by the previous firing and missed by this one are unsolved. Fired by name from the
// level data; it can fire itself shortly after a saved scene is restored.
class LaserBeam : public SaveableBehaviour {
 public:
  // Scheduled by name after a restore, on the scaled clock.
  static constexpr const char* kFireMessage = "Fire";
  static constexpr float kRestoreFireDelay = 0.033f;
  // A hit on the mirror the beam has just left, nearer than this, is the ray's own origin.
  static constexpr float kSelfHitDistance = 1e-4f;

  void Start() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  void Fire();
  void ClearBeam();
  void set_FireOnRestore(bool fire) { fire_on_restore_ = fire; }
  bool FireOnRestore() const { return fire_on_restore_; }

  int SegmentCount() const { return segment_count_; }
  const std::vector<engine::Ref<engine::GameObject>>& SegmentMarkers() const {
    return segment_markers_;
  }
  const std::vector<engine::Ref<engine::GameObject>>& SpotMarkers() const { return spot_markers_; }
  const std::vector<engine::Ref<PuzzleItem>>& PreviousHitItems() const {
    return previous_hit_items_;
  }

  void SetEmitter(engine::Transform* emitter) { emitter_ = emitter; }
  void SetSegmentPrefab(engine::GameObject* prefab) { segment_prefab_ = prefab; }
  void SetSpotPrefab(engine::GameObject* prefab) { spot_prefab_ = prefab; }
  void SetMaxSegments(int count) { max_segments_ = count; }
  void SetMaxDistance(float distance) { max_distance_ = distance; }
  void SetMirrors(std::vector<engine::Ref<engine::Collider>> mirrors) {
    mirrors_ = std::move(mirrors);
  }
  void SetTargets(std::vector<engine::Ref<engine::Collider>> targets) {
    targets_ = std::move(targets);
  }
  void SetTargetItems(std::vector<engine::Ref<PuzzleItem>> items) {
    target_items_ = std::move(items);
  }
  void SetSegmentWidth(float width) { segment_width_ = width; }
  void SetSpotScale(float scale) { spot_scale_ = scale; }
  void SetFlattenAxis(int axis) { flatten_axis_ = axis; }

  static void RegisterType(engine::TypeBuilder<LaserBeam>& t);

 private:
  // Pools of MaxSegments markers each, made once (a firing before Start makes them too).
  void EnsurePools();
  // One segment from origin along direction, recursing on a reflection. `left` is the mirror
  // the origin lies on, or null from the emitter.
  void Cast(const engine::Vector3& origin, const engine::Vector3& direction,
            const engine::Collider* left);
  void ShowSegment(const engine::Vector3& start, const engine::Vector3& direction, float length);
  void MarkHit(const engine::Collider* collider);
  void UpdateSolvedStates();
  void HideUnusedMarkers();
  engine::Vector3 Flatten(const engine::Vector3& v) const;
  bool IsMirror(const engine::Collider* collider) const;
  bool IsListed(const engine::Collider* collider) const;

  engine::Ref<engine::Transform> emitter_;
  engine::Ref<engine::GameObject> segment_prefab_;
  engine::Ref<engine::GameObject> spot_prefab_;
  int max_segments_ = 1;
  float max_distance_ = 5.0f;
  std::vector<engine::Ref<engine::Collider>> mirrors_;
  std::vector<engine::Ref<engine::Collider>> targets_;
  std::vector<engine::Ref<PuzzleItem>> target_items_;
  float segment_width_ = 0.1f;
  float spot_scale_ = 1.0f;
  int flatten_axis_ = 2;
  bool fire_on_restore_ = false;

  int segment_count_ = 0;
  bool pools_made_ = false;
  std::vector<engine::Ref<engine::GameObject>> segment_markers_;
  std::vector<engine::Ref<engine::GameObject>> spot_markers_;
  std::vector<engine::Ref<PuzzleItem>> hit_items_;
  std::vector<engine::Ref<PuzzleItem>> previous_hit_items_;
  std::vector<engine::RaycastHit> hits_;
};

}  // namespace cindral
