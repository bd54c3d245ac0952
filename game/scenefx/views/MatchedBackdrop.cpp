/*
 * Each frame measures the angle the reference object's height covers from the main camera, then
 * places the quad along the same ray, near the far plane, at the height that covers that angle
 * again.
 */
#include "game/scenefx/views/MatchedBackdrop.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

void MatchedBackdrop::Update() {
  engine::Camera* camera = engine::Camera::Main();
  engine::GameObject* reference = reference_.Get();
  if (camera == nullptr) return;
  if (reference == nullptr) {
    // The flag is never cleared, so a missing reference is logged once and not every frame.
    if (!reported_) engine::Log::Error("The matched backdrop has no reference object", this);
    reported_ = true;
    return;
  }
  const engine::Transform* view = camera->GetTransform();
  engine::Vector3 v = reference->GetTransform()->Position() - view->Position();
  float r = v.Magnitude();
  // A reference at the camera gives no direction: the backdrop keeps last frame's place.
  if (r <= 0.0f) return;
  engine::Vector3 u = v / r;
  // Half the vertical angle, taking the local y scale as the reference's height.
  float a = std::atan(reference->GetTransform()->LocalScale().y * 0.5f / r);
  float far = camera->FarClipPlane();
  float d = far - (far - camera->NearClipPlane()) * far_fraction_;
  engine::Transform* t = GetTransform();
  t->SetRotation(view->Rotation());
  t->SetPosition(view->Position() + u * d);
  // Works out as height * d / r: a reference 2 high at 10 units, with d = 91, gives 18.2. The
  // width follows the camera's aspect, not the reference's width.
  float h = 2.0f * d * std::tan(a);
  t->SetLocalScale(engine::Vector3(h * camera->Aspect(), h, 0.0f));
}

void MatchedBackdrop::RegisterType(engine::TypeBuilder<MatchedBackdrop>& t) {
  t.Base<engine::Behaviour>()
      .Field("FarFraction", &MatchedBackdrop::far_fraction_)
      .Field("Reference", &MatchedBackdrop::reference_);
}

}  // namespace cindral
