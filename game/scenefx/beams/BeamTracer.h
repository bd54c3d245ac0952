#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class AudioEventSource;
class BeamReflector;
class BeamRelay;
class PathFollower;
class PuzzleItemSolveRelay;

struct BeamTracerState : SavedState {
  bool active = false;

  static void RegisterFields(SavedStateBuilder<BeamTracerState>& b) {
    b.Base<SavedState>().Field("active", &BeamTracerState::active);
  }
};

// A light beam cast from an origin through the scene: it bounces off reflectors struck from
// the front, passes through relays, stops at blockers, and solves the targets it strikes
// within 60 degrees of their facing. While on it is traced again every frame, so a dragged
// reflector re-routes it at once; while a reflector or relay is being dragged no target is
// struck. Segments are pooled objects made at start; switching fades their glow and the end
// marker's light. Whether it is on is saved.
class BeamTracer : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultGlowProperty = "_GlowAmount";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetBeamActive(bool on);
  bool IsBeamActive() const { return active_; }
  // Stops the hum and hides every segment and the end marker.
  void Deactivate();

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Segments drawn by the last trace.
  int SegmentIndex() const { return segment_index_; }
  const std::vector<engine::Ref<engine::GameObject>>& Segments() const { return segments_; }
  engine::GameObject* EndMarker() const { return end_marker_.Get(); }
  int MaxSegments() const { return max_segments_; }

  void SetOrigin(engine::Transform* origin) { origin_ = origin; }
  void SetSegmentPrefab(engine::GameObject* prefab) { segment_prefab_ = prefab; }
  void SetEndPrefab(engine::GameObject* prefab) { end_prefab_ = prefab; }
  void SetMaxSegments(int count) { max_segments_ = count; }
  void SetMaxDistance(float distance) { max_distance_ = distance; }
  void SetReflectors(std::vector<engine::Ref<BeamReflector>> reflectors) {
    reflectors_ = std::move(reflectors);
  }
  void SetBlockers(std::vector<engine::Ref<engine::Collider>> blockers) {
    blockers_ = std::move(blockers);
  }
  void SetRelays(std::vector<engine::Ref<BeamRelay>> relays) { relays_ = std::move(relays); }
  void SetTargets(std::vector<engine::Ref<PuzzleItemSolveRelay>> targets) {
    targets_ = std::move(targets);
  }
  void SetFlattenAxis(int axis) { flatten_axis_ = axis; }
  void SetHum(AudioEventSource* hum);
  void SetFadeSpeed(float speed) { fade_speed_ = speed; }
  void SetGlowProperty(const std::string& name) { glow_property_ = name; }
  float GlowOnValue() const { return glow_on_value_; }
  float LightOnIntensity() const { return light_on_intensity_; }

  // The vector with the component of the axis (0/3 x, 1/4 y, 2/5 z) zeroed.
  static engine::Vector3 Flatten(engine::Vector3 v, int axis);

  static void RegisterType(engine::TypeBuilder<BeamTracer>& t);

 private:
  // The pooled segments and end marker, made once.
  void MakeParts();
  void Trace(bool& passed_relay, const engine::Vector3& origin, const engine::Vector3& direction);
  // The nearest hit on a blocker, reflector or relay, or null.
  const engine::RaycastHit* NearestConsidered(BeamReflector*& reflector, BeamRelay*& relay);
  void PlaceSegment(const engine::Vector3& origin, const engine::Vector3& direction, float length);
  void PlaceEnd(const engine::Vector3& origin, const engine::Vector3& direction, float length);
  void HitTargets(const engine::GameObject* hit_object, const engine::Vector3& vector);
  void UpdateTargets();
  void HideUnusedSegments();
  bool TouchItemDragged() const;
  engine::Coroutine FadeBeam(bool on);

  engine::Ref<engine::Transform> origin_;
  engine::Ref<engine::GameObject> segment_prefab_;
  engine::Ref<engine::GameObject> end_prefab_;
  int max_segments_ = 1;
  float max_distance_ = 5.0f;
  std::vector<engine::Ref<BeamReflector>> reflectors_;
  std::vector<engine::Ref<engine::Collider>> blockers_;
  std::vector<engine::Ref<BeamRelay>> relays_;
  std::vector<engine::Ref<PuzzleItemSolveRelay>> targets_;
  float segment_width_ = 0.1f;
  float end_marker_scale_ = 1.0f;
  int flatten_axis_ = 2;
  engine::Ref<AudioEventSource> hum_;
  float fade_speed_ = 2.0f;
  float light_on_intensity_ = 3.0f;
  float glow_on_value_ = 1.0f;
  std::string glow_property_ = kDefaultGlowProperty;

  std::vector<engine::Ref<PathFollower>> touch_items_;
  int segment_index_ = 0;
  std::vector<engine::Ref<engine::GameObject>> segments_;
  engine::Ref<engine::GameObject> end_marker_;
  std::vector<engine::Ref<PuzzleItemSolveRelay>> hit_this_frame_;
  std::vector<engine::Ref<PuzzleItemSolveRelay>> hit_last_frame_;
  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Ref<engine::Material>> fade_materials_;
  bool active_ = false;
  bool parts_made_ = false;
  bool started_ = false;
  bool restored_ = false;
  bool origin_logged_ = false;
};

}  // namespace cindral
