/*
 * Follows a beam from its origin through mirrors and relays, draws it with a pool of segment
 * objects, and solves the puzzle targets it strikes. Start builds the pool and applies a restored
 * state; SetBeamActive then switches the component on or off and starts a fade. While it is
 * enabled, each Update traces the whole path anew: Trace counts segments in segment_index_ and
 * collects targets in hit_this_frame_, after which UpdateTargets and HideUnusedSegments work from
 * those results, so they must come last. Switching off leaves the segments in place until the fade
 * ends in Deactivate.
 */
#include "game/scenefx/beams/BeamTracer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/scenefx/beams/BeamReflector.h"
#include "game/scenefx/beams/BeamRelay.h"
#include "game/scenefx/materials/RotationShaderVector.h"

namespace cindral {

using engine::GameObject;
using engine::Vector3;

namespace {
// Compares by pointer. A null item would match an entry whose object has gone, so callers check
// for null first.
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
  for (const auto& entry : list)
    if (entry.Get() == item) return true;
  return false;
}
}  // namespace

// The remainder makes 1 and 4 both clear y, and whatever leaves neither 0 nor 1 clears z. The
// result is not rescaled, so Trace normalizes it before reflecting.
Vector3 BeamTracer::Flatten(Vector3 v, int axis) {
  switch (axis % 3) {
    case 0:
      v.x = 0.0f;
      break;
    case 1:
      v.y = 0.0f;
      break;
    default:
      v.z = 0.0f;
      break;
  }
  return v;
}

void BeamTracer::SetHum(AudioEventSource* hum) { hum_ = hum; }

// Runs once. segments_ gets max_segments_ entries even without a prefab, as null ones, so tracing
// and targets still work when nothing can be drawn.
void BeamTracer::MakeParts() {
  if (parts_made_) return;
  parts_made_ = true;
  if (max_segments_ < 1) {
    engine::Log::Warning(engine::Str("BeamTracer on ", GetGameObject()->Name(), ": max segments ",
                                     max_segments_, " is below 1; using 1"),
                         this);
    // Written back because Trace ends the beam by the same limit.
    max_segments_ = 1;
  }
  GameObject* prefab = segment_prefab_.Get();
  if (prefab == nullptr)
    engine::Log::Error("BeamTracer: no segment prefab; the beam is not drawn", this);
  segments_.clear();
  for (int i = 0; i < max_segments_; ++i) {
    GameObject* segment = prefab != nullptr ? engine::Instantiate(prefab, GetTransform()) : nullptr;
    if (segment != nullptr) segment->SetActive(false);
    segments_.emplace_back(segment);
  }
  if (GameObject* end = end_prefab_.Get()) {
    GameObject* marker = engine::Instantiate(end, GetTransform());
    if (marker != nullptr) marker->SetActive(false);
    end_marker_ = marker;
  }
}

void BeamTracer::Start() {
  MakeParts();
  // Gathers the path followers that carry mirrors and relays, so that TouchItemDragged can tell
  // when one is being moved. Two parts on one follower list it twice, which merely repeats a
  // check.
  touch_items_.clear();
  auto collect = [this](const engine::Component* part) {
    if (part == nullptr) return;
    if (PathFollower* follower = part->GetComponentInParent<PathFollower>())
      touch_items_.emplace_back(follower);
  };
  for (const auto& reflector : reflectors_) collect(reflector.Get());
  for (const auto& relay : relays_) collect(relay.Get());
  // Must be set before the call below, which otherwise just records the state and returns.
  started_ = true;
  // A save restored before the first frame has already chosen the state.
  SetBeamActive(restored_ && active_);
}

void BeamTracer::SetBeamActive(bool on) {
  active_ = on;
  if (!started_) return;  // Start applies it
  SetEnabled(on);
  if (on) {
    if (AudioEventSource* hum = hum_.Get()) hum->Play();
    // Traced at once, so the segments are in place when the fade begins and not a frame later.
    Update();
  }
  // Stops an opposite fade still under way. A fade-out left running would end in Deactivate and
  // hide a beam that had been switched on again.
  StopAllCoroutines();
  StartCoroutine(FadeBeam(on));
}

void BeamTracer::Update() {
  // If no origin is set this stays 0, so all segments and the end marker are hidden and targets
  // hit last frame are let go.
  segment_index_ = 0;
  bool passed_relay = false;
  if (engine::Transform* origin = origin_.Get()) {
    Trace(passed_relay, origin->Position(), Flatten(origin->Forward(), flatten_axis_));
  } else if (!origin_logged_) {
    engine::Log::Error("BeamTracer: no origin; nothing is traced", this);
    origin_logged_ = true;
  }
  // passed_relay is one flag for the whole beam, so the first two relays in the list light and dim
  // together, whichever of them it went through.
  for (size_t i = 0; i < 2 && i < relays_.size(); ++i)
    if (BeamRelay* relay = relays_[i].Get()) relay->SetLit(passed_relay);
  UpdateTargets();
  HideUnusedSegments();
}

// Picks the closest hit whose collider belongs to a listed reflector, relay or blocker; the beam
// goes straight through others, even a target's. The hits may come in any order. With a mirror at
// 4, an unlisted collider at 2 and a blocker at 3, the blocker wins and reflector is set back to
// null. The result points into hits_, so it holds until the next raycast refills that list.
const engine::RaycastHit* BeamTracer::NearestConsidered(BeamReflector*& reflector,
                                                        BeamRelay*& relay) {
  const engine::RaycastHit* best = nullptr;
  reflector = nullptr;
  relay = nullptr;
  for (const engine::RaycastHit& hit : hits_) {
    const engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) continue;
    // Comes before the list searches to spare them for hits that are no closer; on a tie the
    // earlier hit stays.
    if (best != nullptr && !(hit.distance < best->distance)) continue;
    BeamReflector* hit_reflector = nullptr;
    BeamRelay* hit_relay = nullptr;
    for (const auto& entry : reflectors_)
      if (entry.Get() != nullptr && entry.Get()->Collider() == collider) {
        hit_reflector = entry.Get();
        break;
      }
    if (hit_reflector == nullptr)
      for (const auto& entry : relays_)
        if (entry.Get() != nullptr && entry.Get()->Collider() == collider) {
          hit_relay = entry.Get();
          break;
        }
    if (hit_reflector == nullptr && hit_relay == nullptr && !Holds(blockers_, collider)) continue;
    best = &hit;
    reflector = hit_reflector;
    relay = hit_relay;
  }
  return best;
}

// Each pass casts one ray and draws one segment. The path ends on a miss, at the segment limit, at
// a blocker, at the back of a mirror or relay, or at a relay with no exit to go on from.
void BeamTracer::Trace(bool& passed_relay, const Vector3& start, const Vector3& heading) {
  // One segment a pass; a reflection or a relay goes round again.
  Vector3 origin = start;
  Vector3 direction = heading;
  while (true) {
    ++segment_index_;
    engine::Physics::RaycastAll(engine::Ray(origin, direction), hits_, max_distance_);
    BeamReflector* reflector = nullptr;
    BeamRelay* relay = nullptr;
    const engine::RaycastHit* hit = NearestConsidered(reflector, relay);
    if (hit == nullptr) {
      PlaceSegment(origin, direction, max_distance_);
      PlaceEnd(origin, direction, max_distance_);
      return;
    }
    const float distance = hit->distance;
    const Vector3 point = hit->point;
    engine::Transform* hit_transform = hit->Transform();
    if (hit_transform == nullptr) return;
    // While a mirror or relay is being dragged no target is hit, so a passing beam solves nothing,
    // and targets lit last frame are unsolved where allowed.
    if (!TouchItemDragged()) HitTargets(hit_transform->GetGameObject(), point - origin);
    PlaceSegment(origin, direction, distance);
    // Checked after drawing, so with a limit of 3 the third segment still shows and can hit a
    // target. It also ends the otherwise endless path between two facing mirrors.
    if (segment_index_ >= max_segments_) return;

    const Vector3 facing_axis = hit_transform->Forward();
    // Negative when the beam runs against the part's forward, so it strikes the front: direction
    // (0, 0, 1) on forward (0, 0, -1) gives -1. From behind, mirrors and relays act as blockers.
    const float facing = Vector3::Dot(facing_axis, direction);
    if (reflector != nullptr && facing < 0.0f) {
      const int axis = reflector->FlattenAxis();
      // Flattening both vectors keeps the reflected beam in the plane even if the mirror is
      // tilted. With axis 1, a beam along (1, 0, 0) on a normal of (-0.71, 0, 0.71) leaves along
      // (0, 0, 1).
      Vector3 in = Flatten(direction, axis).Normalized();
      Vector3 normal = Flatten(facing_axis, axis).Normalized();
      origin = point;
      direction = Vector3::Reflect(in, normal);
      continue;
    }
    if (relay != nullptr && facing < 0.0f) {
      engine::Transform* exit = relay->Exit();
      if (exit == nullptr || exit == relay->GetTransform()) return;
      // Set after the exit check, so a relay that ends the beam does not count as passed.
      passed_relay = true;
      origin = exit->Position();
      direction = exit->Forward();
      continue;
    }
    PlaceEnd(origin, direction, distance);
    return;
  }
}

void BeamTracer::PlaceSegment(const Vector3& origin, const Vector3& direction, float length) {
  // segment_index_ counts from 1 during a trace, so the first segment uses slot 0.
  const int index = segment_index_ - 1;
  if (index < 0 || index >= static_cast<int>(segments_.size())) return;
  RotationShaderVector::ShowMarker(segments_[static_cast<size_t>(index)].Get(), origin, direction,
                                   length, segment_width_);
}

void BeamTracer::PlaceEnd(const Vector3& origin, const Vector3& direction, float length) {
  RotationShaderVector::ShowMarkerScaled(end_marker_.Get(), origin, direction, length,
                                         segment_width_, end_marker_scale_);
}

bool BeamTracer::TouchItemDragged() const {
  for (const auto& entry : touch_items_) {
    const PathFollower* follower = entry.Get();
    if (follower == nullptr) continue;
    const TouchInterface* receiver = follower->GetTouchInterface();
    if (receiver != nullptr && receiver->TouchCount() > 0) return true;
  }
  return false;
}

// Solves targets on the struck object at once, while unsolving waits until the whole path is
// known. A beam 45 degrees off head-on gives about -0.71 and counts; one 70 degrees off gives
// about -0.34 and does not.
void BeamTracer::HitTargets(const GameObject* hit_object, const Vector3& vector) {
  const Vector3 arrival = vector.Normalized();
  for (const auto& entry : targets_) {
    PuzzleItemSolveRelay* target = entry.Get();
    if (target == nullptr || target->GetGameObject() != hit_object) continue;
    // Within 60 degrees of head-on.
    if (Vector3::Dot(target->GetTransform()->Forward(), arrival) > -0.5f) continue;
    if (!target->IsSolved()) target->SolveIfUnsolved();
    // Noted even if it was solved already, since being on this list is what keeps it from being
    // unsolved. The check avoids a double entry when the beam meets it twice.
    if (!Holds(hit_this_frame_, target)) hit_this_frame_.emplace_back(target);
  }
}

// Unsolves targets that were hit last frame but not in this one. After the swap a lost target is
// on neither list, so it is let go once and not every frame.
void BeamTracer::UpdateTargets() {
  for (const auto& entry : hit_last_frame_) {
    PuzzleItemSolveRelay* target = entry.Get();
    if (target == nullptr || Holds(hit_this_frame_, target)) continue;
    if (target->IsSolved()) target->UnsolveIfAllowed();
  }
  hit_last_frame_.swap(hit_this_frame_);
  hit_this_frame_.clear();
}

void BeamTracer::HideUnusedSegments() {
  // The first segment_index_ slots are in use: with 2 of 5 drawn, slots 2 to 4 are hidden.
  for (int i = std::max(segment_index_, 0); i < static_cast<int>(segments_.size()); ++i) {
    GameObject* segment = segments_[static_cast<size_t>(i)].Get();
    if (segment != nullptr && segment->ActiveSelf()) segment->SetActive(false);
  }
  if (segment_index_ == 0)
    if (GameObject* end = end_marker_.Get()) end->SetActive(false);
}

// The zero count makes HideUnusedSegments hide every segment and the end marker. As FadeBeam calls
// this at its end, the hum lasts through the fade-out.
void BeamTracer::Deactivate() {
  if (AudioEventSource* hum = hum_.Get()) hum->Stop();
  segment_index_ = 0;
  HideUnusedSegments();
}

// Fades the glow of all segments and the end marker's light together, starting from the full or
// zero value and not from wherever an interrupted fade had got to.
engine::Coroutine BeamTracer::FadeBeam(bool on) {
  const float glow_target = on ? glow_on_value_ : 0.0f;
  const float light_target = on ? light_on_intensity_ : 0.0f;
  const float start_glow = on ? 0.0f : glow_on_value_;
  fade_materials_.clear();
  for (const auto& entry : segments_) {
    GameObject* segment = entry.Get();
    if (segment == nullptr) continue;
    // The search includes inactive objects, so unused segments fade too and have the right glow
    // when the beam grows longer.
    engine::Renderer* renderer = segment->GetComponentInChildren<engine::Renderer>(true);
    engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
    if (material == nullptr) continue;
    material->SetFloat(glow_property_, start_glow);
    fade_materials_.emplace_back(material);
  }
  // Without an end marker (or its light) only the glow fades.
  GameObject* end = end_marker_.Get();
  engine::Ref<engine::Light> light(end != nullptr ? end->GetComponentInChildren<engine::Light>(true)
                                                  : nullptr);
  if (engine::Light* l = light.Get()) l->SetIntensity(on ? 0.0f : light_on_intensity_);
  // Holds the glow nearest to the target so far. With no materials it starts at the target,
  // leaving just the light to wait for.
  float closest = fade_materials_.empty() ? glow_target : start_glow;
  while (true) {
    engine::Light* l = light.Get();
    // A missing light, or one destroyed during the fade, counts as done. Both glow and light may
    // stop up to 0.01 short of their targets.
    const bool light_done = l == nullptr || std::fabs(l->Intensity() - light_target) <= 0.01f;
    if (std::fabs(closest - glow_target) <= 0.01f && light_done) break;
    const float dt = engine::Time::DeltaTime();
    for (const auto& entry : fade_materials_) {
      engine::Material* material = entry.Get();
      if (material == nullptr) continue;
      float glow =
          engine::Mathf::Lerp(material->GetFloat(glow_property_), glow_target, fade_speed_ * dt);
      material->SetFloat(glow_property_, glow);
      if (std::fabs(glow - glow_target) < std::fabs(closest - glow_target)) closest = glow;
    }
    if (fade_materials_.empty()) closest = glow_target;
    if (l != nullptr)
      l->SetIntensity(engine::Mathf::Lerp(l->Intensity(), light_target, fade_speed_ * 25.0f * dt));
    co_await engine::NextFrame{};
  }
  if (!on) Deactivate();
}

// The parts are separate objects, so removing this component alone would otherwise leave them
// behind.
void BeamTracer::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  for (const auto& entry : segments_)
    if (GameObject* segment = entry.Get()) engine::Destroy(segment);
  if (GameObject* end = end_marker_.Get()) engine::Destroy(end);
  segments_.clear();
}

std::unique_ptr<SavedState> BeamTracer::CreateSavedState() {
  return std::make_unique<BeamTracerState>();
}

void BeamTracer::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<BeamTracerState*>(&state)) record->active = active_;
}

void BeamTracer::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const BeamTracerState*>(&state);
  if (record == nullptr) {
    engine::Log::Error("BeamTracer: the saved record is not a beam state; left as it is", this);
    return;
  }
  // Set first because a load may come before Start: SetBeamActive then just stores the state, and
  // Start applies it because of this flag. After Start, the loaded state takes effect at once,
  // with a fade.
  restored_ = true;
  SetBeamActive(record->active);
}

// The fields are registered as they are; a segment limit below 1 is corrected later, in MakeParts.
void BeamTracer::RegisterType(engine::TypeBuilder<BeamTracer>& t) {
  t.Base<SaveableBehaviour>()
      .Field("origin", &BeamTracer::origin_)
      .Field("segmentPrefab", &BeamTracer::segment_prefab_)
      .Field("endPrefab", &BeamTracer::end_prefab_)
      .Field("maxSegments", &BeamTracer::max_segments_)
      .Field("maxDistance", &BeamTracer::max_distance_)
      .Field("reflectors", &BeamTracer::reflectors_)
      .Field("blockers", &BeamTracer::blockers_)
      .Field("relays", &BeamTracer::relays_)
      .Field("targets", &BeamTracer::targets_)
      .Field("segmentWidth", &BeamTracer::segment_width_)
      .Field("endMarkerScale", &BeamTracer::end_marker_scale_)
      .Field("flattenAxis", &BeamTracer::flatten_axis_)
      .Field("hum", &BeamTracer::hum_)
      .Field("fadeSpeed", &BeamTracer::fade_speed_)
      .Field("lightOnIntensity", &BeamTracer::light_on_intensity_)
      .Field("glowOnValue", &BeamTracer::glow_on_value_)
      .Field("glowProperty", &BeamTracer::glow_property_)
      .Message("SetBeamActive", &BeamTracer::SetBeamActive)
      .Message("Deactivate", &BeamTracer::Deactivate);
}

}  // namespace cindral
