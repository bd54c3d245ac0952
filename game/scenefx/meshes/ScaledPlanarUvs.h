#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Keeps a texture's density on an object stretched along z: each vertex (x, y, z) of its own
// mesh gets the uv (s x, s z), s being the source's local z scale, recomputed only when s moves.
class ScaledPlanarUvs : public engine::Behaviour {
 public:
  // Changes of the scale smaller than this leave the uvs alone.
  static constexpr float kTolerance = 0.0001f;

  void Awake() override;
  void Update() override;

  void SetSource(engine::Transform* source) { source_ = source; }

  static void RegisterType(engine::TypeBuilder<ScaledPlanarUvs>& t);

 private:
  engine::Ref<engine::Transform> source_;
  engine::Ref<engine::Mesh> mesh_;
  float last_scale_ = 0.0f;
  bool missing_logged_ = false;
};

}  // namespace cindral
