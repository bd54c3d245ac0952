/*
 * Traces a beam from an emitter on request, bouncing it off mirrors and solving the puzzle items
 * it strikes. Fire runs the whole shot in order: Cast recurses once per segment, drawing pooled
 * markers and collecting struck items, then items lost since the previous shot are unsolved and
 * leftover markers hidden. The segment count ties these steps together, as it limits the
 * recursion, picks the marker to place and tells which ones to hide.
 */
#include "game/scenefx/beams/LaserBeam.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/scenefx/materials/RotationShaderVector.h"

namespace cindral {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

namespace {

// A null item is never contained; without that test it would match any empty reference in the
// list.
template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
  return item != nullptr && std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) {
           return r.Get() == item;
         });
}

void Deactivate(const engine::Ref<GameObject>& marker) {
  if (GameObject* m = marker.Get(); m != nullptr && m->ActiveSelf()) m->SetActive(false);
}

}  // namespace

void LaserBeam::Start() {
  EnsurePools();
  SetEnabled(false);
}

// Called from both Start and Fire, so a shot fired before Start still has its markers; the flag
// keeps the second call from filling the pools twice. The limit is raised to 1 before filling
// because the pool size and the recursion both depend on it.
void LaserBeam::EnsurePools() {
  if (pools_made_) return;
  pools_made_ = true;
  if (max_segments_ < 1) {
    engine::Log::Error("LaserBeam: maxSegments below 1 is taken as 1", this);
    max_segments_ = 1;
  }
  auto fill = [this](const engine::Ref<GameObject>& prefab,
                     std::vector<engine::Ref<GameObject>>& pool) {
    GameObject* original = prefab.Get();
    if (original == nullptr) return;
    for (int i = 0; i < max_segments_; ++i) {
      GameObject* copy = engine::Instantiate(original, GetTransform());
      if (copy == nullptr) continue;
      copy->SetActive(false);
      pool.emplace_back(copy);
    }
  };
  if (segment_prefab_.Get() == nullptr)
    engine::Log::Warning("LaserBeam: no segmentPrefab; the beam is not drawn", this);
  fill(segment_prefab_, segment_markers_);
  fill(spot_prefab_, spot_markers_);
}

void LaserBeam::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  for (auto* pool : {&segment_markers_, &spot_markers_}) {
    for (const engine::Ref<GameObject>& marker : *pool)
      if (GameObject* m = marker.Get()) engine::Destroy(m);
    // The made flag stays set, so a later Fire does not build new markers.
    pool->clear();
  }
}

void LaserBeam::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // The shot is scheduled by message name, after a delay, instead of being fired inside the load.
  if (fire_on_restore_) Invoke(kFireMessage, kRestoreFireDelay);
}

// An axis outside 0 to 5 turns flattening off and returns the vector unchanged.
Vector3 LaserBeam::Flatten(const Vector3& v) const {
  if (flatten_axis_ < 0 || flatten_axis_ > 5) return v;
  return MathUtil::FlattenOnAxis(static_cast<SignedAxis>(flatten_axis_), v);
}

bool LaserBeam::IsMirror(const Collider* collider) const { return Contains(mirrors_, collider); }

bool LaserBeam::IsListed(const Collider* collider) const {
  return Contains(targets_, collider) || IsMirror(collider);
}

void LaserBeam::Fire() {
  segment_count_ = 0;
  engine::Transform* emitter = emitter_.Get();
  if (emitter == nullptr) {
    engine::Log::Error("LaserBeam: no emitter; nothing is fired", this);
    return;
  }
  EnsurePools();
  Cast(emitter->Position(), Flatten(emitter->Forward()), nullptr);
  UpdateSolvedStates();
  HideUnusedMarkers();
}

// Handles one segment and calls itself for the next, with the mirror just left passed along.
// Counting first makes the number right for ShowSegment and for the limit: with a limit of 3, the
// third call still marks its hit and draws, then stops.
void LaserBeam::Cast(const Vector3& origin, const Vector3& direction, const Collider* left) {
  ++segment_count_;
  engine::Physics::RaycastAll(engine::Ray(origin, direction), hits_, max_distance_,
                              engine::Physics::kAllLayers);
  const engine::RaycastHit* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  for (const engine::RaycastHit& hit : hits_) {
    const Collider* collider = hit.collider.Get();
    // Colliders in neither list are passed through. A listed target that is no mirror ends the
    // beam.
    if (!IsListed(collider)) continue;
    // The ray starts on the mirror it left: a touch at its origin is no new hit.
    if (collider == left && hit.distance < kSelfHitDistance) continue;
    // The whole list is searched for the smallest distance, so the order of the hits does not
    // matter.
    if (hit.distance < best_distance) {
      best_distance = hit.distance;
      best = &hit;
    }
  }
  if (best == nullptr) {
    ShowSegment(origin, direction, max_distance_);
    return;
  }
  // Copied: the recursion below reuses the hit list.
  const engine::RaycastHit hit = *best;
  const Collider* collider = hit.collider.Get();
  // Marked before the limit and mirror tests, so the last permitted segment can still solve an
  // item.
  MarkHit(collider);
  ShowSegment(origin, direction, hit.distance);
  if (segment_count_ >= max_segments_ || !IsMirror(collider)) return;
  engine::Transform* surface = hit.Transform();
  if (surface == nullptr) return;
  Vector3 normal = surface->Forward();
  // Written as a negated comparison so that a beam grazing at exactly 90 degrees, or a NaN, also
  // ends here.
  if (!(Vector3::Dot(normal, direction) < 0.0f)) return;  // struck from behind
  Vector3 v = Flatten(direction);
  Vector3 n = Flatten(normal);
  // Mirrors v about n. For v = (1, 0, 0) and n = (-0.707, 0.707, 0) the dot product is -0.707, so
  // n times 1.414 is added and the beam leaves along (0, 1, 0).
  Vector3 reflected = v - n * (2.0f * Vector3::Dot(v, n));
  Cast(hit.point, reflected, collider);
}

// Segment number 1 uses marker 0. Each pool is checked separately because either may be empty when
// its prefab is not set.
void LaserBeam::ShowSegment(const Vector3& start, const Vector3& direction, float length) {
  const size_t k = static_cast<size_t>(segment_count_ - 1);
  if (k < segment_markers_.size())
    RotationShaderVector::ShowMarker(segment_markers_[k].Get(), start, direction, length,
                                     segment_width_);
  if (k < spot_markers_.size())
    RotationShaderVector::ShowMarkerScaled(spot_markers_[k].Get(), start, direction, length,
                                           segment_width_, spot_scale_);
}

// Finds items by the game object they share with the collider. Each item is recorded once per
// shot, even if several segments strike it.
void LaserBeam::MarkHit(const Collider* collider) {
  if (collider == nullptr) return;
  const GameObject* object = collider->GetGameObject();
  for (const engine::Ref<PuzzleItem>& ref : target_items_) {
    PuzzleItem* item = ref.Get();
    if (item == nullptr || item->GetGameObject() != object) continue;
    if (!item->IsSolved()) item->ItemSolved();
    if (!Contains(hit_items_, item)) hit_items_.emplace_back(item);
  }
}

// Compares this shot with the last one. If A and B were struck before and B and C now, only A is
// unsolved; C was already solved by MarkHit. The current list then becomes the previous one and is
// emptied for the next shot.
void LaserBeam::UpdateSolvedStates() {
  for (const engine::Ref<PuzzleItem>& ref : previous_hit_items_) {
    PuzzleItem* item = ref.Get();
    if (item == nullptr || Contains(hit_items_, item) || !item->IsSolved()) continue;
    // Items that must stay solved once solved keep their flag.
    if (auto* relay = dynamic_cast<PuzzleItemSolveRelay*>(item))
      relay->UnsolveIfAllowed();
    else
      item->Unsolve();
  }
  previous_hit_items_ = hit_items_;
  hit_items_.clear();
}

// With 2 segments drawn and a limit of 4, markers 2 and 3 are switched off.
void LaserBeam::HideUnusedMarkers() {
  for (size_t k = static_cast<size_t>(std::max(segment_count_, 0));
       k < static_cast<size_t>(max_segments_); ++k) {
    if (k < segment_markers_.size()) Deactivate(segment_markers_[k]);
    if (k < spot_markers_.size()) Deactivate(spot_markers_[k]);
  }
}

// Only the markers are hidden. Struck items stay solved and remembered, so the next Fire still
// unsolves those it misses.
void LaserBeam::ClearBeam() {
  segment_count_ = 0;
  HideUnusedMarkers();
}

// The fire message has to stay bound to Fire, since LoadState reaches it by that name.
void LaserBeam::RegisterType(engine::TypeBuilder<LaserBeam>& t) {
  using C = LaserBeam;
  t.Base<SaveableBehaviour>()
      .Field("emitter", &C::emitter_)
      .Field("segmentPrefab", &C::segment_prefab_)
      .Field("spotPrefab", &C::spot_prefab_)
      .Field("maxSegments", &C::max_segments_)
      .Field("maxDistance", &C::max_distance_)
      .Field("mirrors", &C::mirrors_)
      .Field("targets", &C::targets_)
      .Field("targetItems", &C::target_items_)
      .Field("segmentWidth", &C::segment_width_)
      .Field("spotScale", &C::spot_scale_)
      .Field("flattenAxis", &C::flatten_axis_)
      .SaveField("fireOnRestore", &C::fire_on_restore_)
      .Message(kFireMessage, &C::Fire)
      .Message("ClearBeam", &C::ClearBeam)
      .Message("set_FireOnRestore", &C::set_FireOnRestore);
}

}  // namespace cindral
