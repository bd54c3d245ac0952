/*
 * Stretches a marker copy along the ray cast from each emitter, and places an optional second copy
 * at its end, on every frame the component is enabled. Awake fills beams_ and ends_ in step with
 * emitters_, and Update relies on that shared index to find the copies it moves. Placing and
 * scaling are left to RotationShaderVector.
 */
#include "game/scenefx/beams/RayBeamMarkers.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/World.h"
#include "game/scenefx/materials/RotationShaderVector.h"

namespace cindral {

void RayBeamMarkers::Awake() {
  engine::GameObject* beam = beam_prefab_.Get();
  engine::GameObject* end = end_prefab_.Get();
  if (beam == nullptr)
    engine::Log::Error("Ray beam markers have no beam prefab; no beams are drawn", this);
  beams_.clear();
  ends_.clear();
  // Both lists gain one entry per emitter, null if the emitter or prefab is missing, so a gap
  // never shifts the entries after it.
  for (const auto& emitter : emitters_) {
    bool usable = emitter.Get() != nullptr;
    beams_.emplace_back(usable && beam != nullptr ? engine::Instantiate(beam, GetTransform())
                                                  : nullptr);
    ends_.emplace_back(usable && end != nullptr ? engine::Instantiate(end, GetTransform())
                                                : nullptr);
  }
  SetEnabled(false);
}

void RayBeamMarkers::Update() {
  // The second bound skips emitters listed after Awake, which have no copies.
  for (size_t i = 0; i < emitters_.size() && i < beams_.size(); ++i) {
    engine::Transform* emitter = emitters_[i].Get();
    if (emitter == nullptr) continue;
    engine::Vector3 origin = emitter->Position();
    engine::Vector3 forward = emitter->Forward();
    engine::RaycastHit hit;
    // A miss leaves this at zero, not at the maximum distance. With an offset of 0.1, a surface
    // 0.6 from the emitter gives 0.5.
    float length = 0.0f;
    if (engine::Physics::Raycast(origin + forward * start_offset_, forward, hit, max_distance_))
      length = hit.distance;
    RotationShaderVector::ShowMarker(beams_[i].Get(), origin, forward, length, beam_width_);
    if (engine::GameObject* end = ends_[i].Get())
      RotationShaderVector::ShowMarkerScaled(end, origin, forward, length, beam_width_, end_scale_);
  }
}

void RayBeamMarkers::RegisterType(engine::TypeBuilder<RayBeamMarkers>& t) {
  t.Base<engine::Behaviour>()
      .Field("BeamPrefab", &RayBeamMarkers::beam_prefab_)
      .Field("EndPrefab", &RayBeamMarkers::end_prefab_)
      .Field("Emitters", &RayBeamMarkers::emitters_)
      .Field("MaxDistance", &RayBeamMarkers::max_distance_)
      .Field("BeamWidth", &RayBeamMarkers::beam_width_)
      .Field("EndScale", &RayBeamMarkers::end_scale_)
      .Field("StartOffset", &RayBeamMarkers::start_offset_);
}

}  // namespace cindral
