/*
 * Instantiates a marker under this object's transform and hands it to
 * RotationShaderVector::ShowMarker again on each update, so it follows the source as that moves or
 * turns. Start must have made the copy before Place has any effect.
 */
#include "game/scenefx/beams/DirectionMarker.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/scenefx/materials/RotationShaderVector.h"

namespace cindral {

void DirectionMarker::Start() {
  engine::GameObject* prefab = marker_prefab_.Get();
  if (prefab == nullptr) {
    engine::Log::Error("A direction marker has no marker prefab; nothing is shown", this);
    return;
  }
  marker_ = engine::Instantiate(prefab, GetTransform());
  Place(0.0f);
  just_started_ = true;
}

void DirectionMarker::Update() {
  // The frame of the start shows the marker at length 0.
  if (just_started_) {
    just_started_ = false;
    return;
  }
  Place(length_);
}

void DirectionMarker::Place(float length) {
  engine::GameObject* marker = marker_.Get();
  engine::Transform* source = source_.Get();
  // With no prefab, marker_ stays empty and each Update ends here, so the error is logged once by
  // Start. An empty source leaves the marker as it was last placed.
  if (marker == nullptr || source == nullptr) return;
  RotationShaderVector::ShowMarker(marker, source->Position(), source->Forward(), length, width_);
}

void DirectionMarker::RegisterType(engine::TypeBuilder<DirectionMarker>& t) {
  t.Base<engine::Behaviour>()
      .Field("markerPrefab", &DirectionMarker::marker_prefab_)
      .Field("source", &DirectionMarker::source_)
      .Field("length", &DirectionMarker::length_)
      .Field("width", &DirectionMarker::width_);
}

}  // namespace cindral
