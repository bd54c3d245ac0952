#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/PerlinWobble.h"

namespace cindral {

// A cheap planar shadow: a companion wearing the object's mesh with a shadow material, which
// the shader flattens onto a ground plane along rays from a point light. A wobble makes the
// shadow's opacity follow its size.
class GameObjectSpawner : public engine::Behaviour {
 public:
  static constexpr const char* kCompanionSuffix = " Shadow";
  static constexpr const char* kShadowLayer = "Shadow";
  static constexpr const char* kProjectionMatrix = "_ShadowProjection";
  static constexpr const char* kCameraToWorldMatrix = "_ShadowCameraToWorld";
  static constexpr const char* kWorldToCameraMatrix = "_ShadowWorldToCamera";
  static constexpr const char* kPlaneVector = "_ShadowPlaneNormal";

  GameObjectSpawner();
  ~GameObjectSpawner() override;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Projects points along rays from the light onto the plane, in homogeneous coordinates.
  static engine::Matrix4x4 PlanarProjection(const engine::Vector3& light,
                                            const engine::Vector3& plane_point,
                                            const engine::Vector3& plane_up);
  // The opacity factor for a wobble offset against its largest offset.
  float OpacityScale(const engine::Vector3& offset, const engine::Vector3& max_offset) const;

  void Configure(engine::Material* shadow_material, engine::Transform* light,
                 engine::Transform* ground) {
    shadow_material_ = shadow_material;
    light_source_ = light;
    ground_plane_ = ground;
  }
  void SetWobble(PerlinWobble* wobble) { wobble_ = wobble; }
  engine::GameObject* Companion() const { return companion_.Get(); }
  engine::Material* ShadowCopy() const { return copy_.get(); }

  static void RegisterType(engine::TypeBuilder<GameObjectSpawner>& t);

 private:
  void OnWobble(engine::Object* sender, const PerlinWobbleArgs& args);

  engine::Ref<engine::Material> shadow_material_;
  engine::Ref<engine::Transform> light_source_;
  engine::Ref<engine::Transform> ground_plane_;
  engine::Ref<PerlinWobble> wobble_;
  float min_opacity_scale_ = 0.5f;
  float max_opacity_scale_ = 1.5f;

  std::unique_ptr<engine::Material> copy_;
  engine::Ref<engine::GameObject> companion_;
  float base_alpha_ = 1.0f;
  engine::Subscription wobble_subscription_;
};

}  // namespace cindral
