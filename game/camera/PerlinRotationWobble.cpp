/*
 * Each frame the noise channels are summed, scaled and clamped to an angle, and the object is
 * turned by it from its starting pose. The face's focus events start a coroutine that fades the
 * scale Update reads. SetFace only stores the face and Start attaches the handlers, so the face
 * has to be set before Start.
 */
#include "game/camera/PerlinRotationWobble.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/MathUtil.h"

namespace cindral {

void PerlinRotationWobble::Start() {
  rest_rotation_ = GetTransform()->LocalRotation();
  if (Face* face = face_.Get()) {
    face->OnFocused.Add(this, &PerlinRotationWobble::OnFocused);
    face->OnUnfocused.Add(this, &PerlinRotationWobble::OnUnfocused);
  }
}

void PerlinRotationWobble::OnDestroy() {
  if (Face* face = face_.Get()) {
    face->OnFocused.Remove(this, &PerlinRotationWobble::OnFocused);
    face->OnUnfocused.Remove(this, &PerlinRotationWobble::OnUnfocused);
  }
}

void PerlinRotationWobble::Update() {
  float v = PerlinScalarChannel::SampleAll(channels_, engine::Time::DeltaTime());
  float amplitude = PerlinScalarChannel::TotalAmplitude(channels_);
  engine::Transform* t = GetTransform();
  // Starting again from the rest pose keeps the turns from adding up; it also overwrites a local
  // rotation set elsewhere.
  t->SetLocalRotation(rest_rotation_);
  // Scaling comes before clamping: a sum of 30 at scale 0.5 is 15, which the default range still
  // cuts to 10.
  float angle = engine::Mathf::Clamp(v * scale_, min_angle_, max_angle_);
  t->Rotate(axis_, angle, engine::Space::kSelf);
  if (Wobbled.HasHandlers()) Wobbled.Invoke(this, PerlinRotationWobbleArgs{angle, amplitude});
}

void PerlinRotationWobble::OnFocused(engine::Object*, const engine::EventArgs&) {
  // A fade still running would pull the scale toward the other target, so it is stopped first.
  StopAllCoroutines();
  StartCoroutine(FadeScale(focused_scale_));
}

void PerlinRotationWobble::OnUnfocused(engine::Object*, const engine::EventArgs&) {
  StopAllCoroutines();
  StartCoroutine(FadeScale(1.0f));
}

engine::Coroutine PerlinRotationWobble::FadeScale(float target) {
  // At rate 0.5 a fade from 1 to 0 runs 0.5, 0.25, 0.125 and so on, ending once the value is close
  // enough rather than exactly on the target.
  while (!MathUtil::ApproxEqual(scale_, target, 0.01f)) {
    co_await engine::NextFrame{};
    scale_ = engine::Mathf::Lerp(scale_, target, fade_rate_);
  }
}

void PerlinRotationWobble::SetFace(Face* face) { face_ = face; }

void PerlinRotationWobble::RegisterType(engine::TypeBuilder<PerlinRotationWobble>& t) {
  using W = PerlinRotationWobble;
  t.Base<engine::Behaviour>()
      .Field("Axis", &W::axis_)
      .Field("MinAngle", &W::min_angle_)
      .Field("MaxAngle", &W::max_angle_)
      .Field("Face", &W::face_)
      .Field("FocusedScale", &W::focused_scale_)
      .Field("FadeRate", &W::fade_rate_)
      .Field("Scale", &W::scale_)
      .Field("Channels", &W::channels_);
}

}  // namespace cindral
