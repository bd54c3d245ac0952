/*
 * Gives an object a planar shadow by drawing its mesh a second time on a companion object. Start
 * builds the companion and a private copy of the shadow material; Update then moves the companion
 * along and hands the projection, the camera matrices and the plane normal to the shader. A
 * wobble, if set, drives the copy's alpha through OnWobble. Without a shadow material Start makes
 * no companion, and the other callbacks then find nothing to work on.
 */
#include "game/scenefx/meshes/GameObjectSpawner.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace cindral {

GameObjectSpawner::GameObjectSpawner() = default;
GameObjectSpawner::~GameObjectSpawner() = default;

void GameObjectSpawner::Start() {
  engine::Material* shadow = shadow_material_.Get();
  if (shadow == nullptr) {
    engine::Log::Warning("GameObjectSpawner: there is no shadow material; no shadow is made", this);
    return;
  }
  engine::GameObject* companion =
      engine::GameObject::Create(GetGameObject()->Name() + kCompanionSuffix, GetTransform());
  int layer = engine::LayerMask::NameToLayer(kShadowLayer);
  // A negative index means the layer is not defined; the companion then stays on the layer it was
  // created with.
  if (layer >= 0) companion->SetLayer(layer);
  companion_ = companion;
  auto* filter = companion->AddComponent<engine::MeshFilter>();
  if (auto* own = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(own->SharedMesh());
  auto* renderer = companion->AddComponent<engine::MeshRenderer>();
  // The copy lets OnWobble and Update change the alpha and plane vector without touching the
  // shared material. This component owns it, while the renderer gets plain pointers.
  copy_ = engine::Material::Copy(*shadow);
  auto* own_renderer = GetComponent<engine::Renderer>();
  // Each material slot of the object gets the same copy, so a mesh with 3 materials is shadowed in
  // all 3 parts; an object without a renderer gets one slot.
  int count = own_renderer != nullptr ? own_renderer->MaterialCount() : 1;
  renderer->SetSharedMaterials(
      std::vector<engine::Material*>(static_cast<size_t>(count), copy_.get()));
  if (PerlinWobble* wobble = wobble_.Get()) {
    // The alpha is read before subscribing because OnWobble multiplies this stored value.
    base_alpha_ = copy_->Color().a;
    wobble_subscription_ = wobble->Wobbled.Add(this, &GameObjectSpawner::OnWobble);
  }
}

// For a point p the product is light * (n.p - b) + d * p, divided by w = n.p - a. With the light
// at (0, 3, 0) and the ground at y = 0, n is (0, -1, 0), a = -3, b = 0 and d = 3. The point (1, 1,
// 0) gives (3, 0, 0) with w = 2, so its shadow is (1.5, 0, 0). A point on the plane has n.p = b
// and maps to itself. At the light's own height w is 0, so such a point has no finite shadow.
engine::Matrix4x4 GameObjectSpawner::PlanarProjection(const engine::Vector3& light,
                                                      const engine::Vector3& plane_point,
                                                      const engine::Vector3& plane_up) {
  engine::Vector3 n = plane_up * -1.0f;
  float a = engine::Vector3::Dot(light, n);
  float b = engine::Vector3::Dot(plane_point, n);
  float d = b - a;
  const float l[3] = {light.x, light.y, light.z};
  const float nv[3] = {n.x, n.y, n.z};
  // The loops and the last row together write all 16 elements, so the initial contents of the
  // matrix do not matter.
  engine::Matrix4x4 s;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) s(i, j) = l[i] * nv[j] + (i == j ? d : 0.0f);
    s(i, 3) = -l[i] * b;
  }
  s(3, 0) = n.x;
  s(3, 1) = n.y;
  s(3, 2) = n.z;
  s(3, 3) = -a;
  return s;
}

void GameObjectSpawner::Update() {
  engine::GameObject* companion = companion_.Get();
  engine::Transform* light = light_source_.Get();
  engine::Transform* ground = ground_plane_.Get();
  // A live companion also means that Start has made copy_, which is used below without a check.
  if (companion == nullptr || light == nullptr || ground == nullptr) return;
  engine::Transform* shadow = companion->GetTransform();
  shadow->SetPosition(GetTransform()->Position());
  shadow->SetRotation(GetTransform()->Rotation());
  shadow->SetLocalScale(GetTransform()->LocalScale());
  engine::Vector3 up = ground->Up();
  engine::Shader::SetGlobalMatrix(kProjectionMatrix,
                                  PlanarProjection(light->Position(), ground->Position(), up));
  if (engine::Camera* camera = engine::Camera::Main()) {
    engine::Shader::SetGlobalMatrix(kCameraToWorldMatrix, camera->CameraToWorldMatrix());
    engine::Shader::SetGlobalMatrix(kWorldToCameraMatrix, camera->WorldToCameraMatrix());
  }
  copy_->SetVector(kPlaneVector, engine::Vector4(up.x, up.y, up.z, 0.0f));
}

void GameObjectSpawner::OnEnable() {
  if (engine::GameObject* companion = companion_.Get()) companion->SetActive(true);
}

void GameObjectSpawner::OnDisable() {
  if (engine::GameObject* companion = companion_.Get()) companion->SetActive(false);
}

// Ends the callback, so that the wobble does not call into a destroyed component.
void GameObjectSpawner::OnDestroy() { wobble_subscription_.Remove(); }

float GameObjectSpawner::OpacityScale(const engine::Vector3& offset,
                                      const engine::Vector3& max_offset) const {
  float largest = max_offset.Magnitude();
  // A wobble that cannot move gives the faintest shadow rather than a division by zero.
  if (largest <= 0.0f) return min_opacity_scale_;
  return engine::Mathf::Lerp(min_opacity_scale_, max_opacity_scale_, offset.Magnitude() / largest);
}

void GameObjectSpawner::OnWobble(engine::Object*, const PerlinWobbleArgs& args) {
  if (copy_ == nullptr) return;
  engine::Color colour = copy_->Color();
  // Scaling the stored alpha rather than the current one keeps repeated wobbles from compounding.
  // With a base of 0.6 and the default limits, half the reach gives 0.6 * 1.0 and the full reach
  // 0.6 * 1.5 = 0.9.
  colour.a = base_alpha_ * OpacityScale(args.offset, args.amplitude);
  copy_->SetColor(colour);
}

void GameObjectSpawner::RegisterType(engine::TypeBuilder<GameObjectSpawner>& t) {
  using C = GameObjectSpawner;
  t.Base<engine::Behaviour>()
      .Field("shadowMaterial", &C::shadow_material_)
      .Field("lightSource", &C::light_source_)
      .Field("groundPlane", &C::ground_plane_)
      .Field("wobble", &C::wobble_)
      .Field("minOpacityScale", &C::min_opacity_scale_)
      .Field("maxOpacityScale", &C::max_opacity_scale_);
}

}  // namespace cindral
