#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Light beams from a set of emitters: each casts a ray along its forward, a beam copy is
// stretched from the emitter over the measured length and an optional end copy sits at its
// end. The copies are made on wake, which leaves the component disabled; scene logic enables
// it while the beams are to show. The length is measured from StartOffset in front of the
// emitter, so a beam drawn from the emitter stops that much short of the hit.
class RayBeamMarkers : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetBeamPrefab(engine::GameObject* prefab) { beam_prefab_ = prefab; }
  void SetEndPrefab(engine::GameObject* prefab) { end_prefab_ = prefab; }
  void SetEmitters(std::vector<engine::Ref<engine::Transform>> emitters) {
    emitters_ = std::move(emitters);
  }
  void SetMaxDistance(float distance) { max_distance_ = distance; }
  void SetBeamWidth(float width) { beam_width_ = width; }
  void SetEndScale(float scale) { end_scale_ = scale; }
  void SetStartOffset(float offset) { start_offset_ = offset; }

  // Index-aligned with the emitters; null where none was made.
  const std::vector<engine::Ref<engine::GameObject>>& Beams() const { return beams_; }
  const std::vector<engine::Ref<engine::GameObject>>& Ends() const { return ends_; }

  static void RegisterType(engine::TypeBuilder<RayBeamMarkers>& t);

 private:
  engine::Ref<engine::GameObject> beam_prefab_;
  engine::Ref<engine::GameObject> end_prefab_;
  std::vector<engine::Ref<engine::Transform>> emitters_;
  float max_distance_ = 1.0f;
  float beam_width_ = 0.1f;
  float end_scale_ = 0.1f;
  float start_offset_ = 0.1f;

  std::vector<engine::Ref<engine::GameObject>> beams_;
  std::vector<engine::Ref<engine::GameObject>> ends_;
};

}  // namespace cindral
