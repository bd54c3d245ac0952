/*
 * Keeps a private copy of a fog material moving toward a chosen target and draws it over the frame
 * as one quad. Awake makes the copy, Update blends it and writes the scroll offset, and Render
 * adds the camera's corner rays and position before drawing. The working copy is shared by all
 * these steps, and without it Update does nothing and Render only copies the frame. A pending
 * reset, the quality setting and the eyepiece decide together whether the effect wants to run.
 */
#include "game/scenefx/posteffects/FogFX.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

using engine::Vector3;
using engine::Vector4;

void FogFX::Awake() {
  PostFXEffect::Awake();
  // The default material must be assigned before the component wakes, since the copy is made only
  // here. Blending writes to the copy, so the material asset keeps its values.
  if (engine::Material* fog = default_fog_.Get()) {
    target_ = fog;
    working_ = engine::Material::Copy(*fog);
  }
}

void FogFX::SetQualityEnabled(bool enabled) {
  // Switches the component at once, while the stored flag is what WantsEnabled consults later.
  SetEnabled(enabled);
  quality_enabled_ = enabled;
}

bool FogFX::WantsEnabled() {
  GogglesController* goggles = GogglesController::Instance();
  bool eyepiece_on = goggles != nullptr && goggles->IsActive();
  return working_ != nullptr && quality_enabled_ && !eyepiece_on && !reset_pending_;
}

void FogFX::SetPreset(const std::string& name) {
  // Dropping the old target first is what makes an unknown name fade the fog out. The loop runs on
  // after a match, so the last of several presets with one name wins.
  target_.Reset();
  for (const auto& preset : presets_) {
    if (preset && preset->Name() == name) target_ = preset;
  }
}

void FogFX::ApplyReset() {
  if (!reset_pending_) return;
  if (working_) {
    // Entries 0 and 2 are the density and the height density. The target is untouched, so later
    // updates blend both back toward it.
    working_->SetFloat(kFloatProperties[0], 0.0f);
    working_->SetFloat(kFloatProperties[2], 0.0f);
  }
  reset_pending_ = false;
}

void FogFX::Update() {
  if (!working_) return;
  // The factor depends on the frame time: a rate of 0.5 and a frame of 0.1 s close 5 percent of
  // the remaining gap. Lerp clamps it, so a long frame lands on the target and does not overshoot.
  Blend(blend_rate_ * engine::Time::DeltaTime());
  WriteViewOffset();
}

void FogFX::Blend(float t) {
  engine::Material* target = target_.Get();
  if (target == nullptr) {
    // Only the density moves. The colour and the other floats keep their last values, so the fog
    // thins out without changing its look.
    working_->SetFloat(kFloatProperties[0],
                       engine::Mathf::Lerp(working_->GetFloat(kFloatProperties[0]), 0.0f, t));
    return;
  }
  working_->SetColor(kColorProperty, engine::Color::Lerp(working_->GetColor(kColorProperty),
                                                         target->GetColor(kColorProperty), t));
  for (const char* property : kFloatProperties) {
    working_->SetFloat(property, engine::Mathf::Lerp(working_->GetFloat(property),
                                                     target->GetFloat(property), t));
  }
}

void FogFX::WriteViewOffset() {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return;
  Vector3 euler = GetTransform()->EulerAngles();
  float fov = camera->FieldOfView();
  float width = fov * camera->Aspect();
  // A degenerate view has no offset to scroll.
  if (fov == 0.0f || width == 0.0f) return;
  // Repeat wraps into 0 to 1, negative angles included. With a field of view of 50 and an aspect
  // of 2 the view is 100 wide: a yaw of 250 gives 2.5 and wraps to 0.5, and a pitch of 10 gives
  // 0.2, negated to -0.2.
  float x = engine::Mathf::Repeat(euler.y / width, 1.0f);
  float y = -engine::Mathf::Repeat(euler.x / fov, 1.0f);
  working_->SetVector(kViewOffsetProperty, Vector4(x, y, 0.0f, 0.0f));
}

void FogFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                   bool& flip) {
  engine::Camera* camera = MainCamera();
  if (working_ == nullptr || camera == nullptr) {
    if (working_ != nullptr) engine::Log::Error("Fog: there is no main camera to draw for", this);
    engine::Graphics::Blit(source, destination);
    return;
  }
  auto ray_direction = [camera](float x, float y) {
    Vector3 d = camera->ViewportPointToRay(Vector3(x, y, 0.0f)).Direction();
    return Vector4(d.x, d.y, d.z, 0.0f);
  };
  engine::Matrix4x4 corners;
  // The rows run clockwise from the top left. The quad's z values below rely on this order, so the
  // two must change together.
  corners.SetRow(0, ray_direction(0.0f, 1.0f));
  corners.SetRow(1, ray_direction(1.0f, 1.0f));
  corners.SetRow(2, ray_direction(1.0f, 0.0f));
  corners.SetRow(3, ray_direction(0.0f, 0.0f));
  working_->SetMatrix(kCornersProperty, corners);
  Vector3 eye = camera->GetTransform()->Position();
  working_->SetVector(kCameraProperty, Vector4(eye.x, eye.y, eye.z, 0.0f));

  engine::RenderTexture::SetActive(destination);
  working_->SetTexture(kSourceProperty, source);
  engine::GL::PushMatrix();
  engine::GL::LoadOrtho();
  // The flag is read before it is cleared: this draw takes the flipped pass, and the next effect
  // finds the frame upright.
  int pass = flip ? 1 : 0;
  flip = false;
  working_->SetPass(pass);
  // Each corner's z names its row of the corner matrix, negated.
  engine::GL::Begin(engine::GL::kQuads);
  engine::GL::TexCoord2(0.0f, 0.0f);
  engine::GL::Vertex3(0.0f, 0.0f, -3.0f);
  engine::GL::TexCoord2(1.0f, 0.0f);
  engine::GL::Vertex3(1.0f, 0.0f, -2.0f);
  engine::GL::TexCoord2(1.0f, 1.0f);
  engine::GL::Vertex3(1.0f, 1.0f, -1.0f);
  engine::GL::TexCoord2(0.0f, 1.0f);
  engine::GL::Vertex3(0.0f, 1.0f, 0.0f);
  engine::GL::End();
  engine::GL::PopMatrix();
}

std::unique_ptr<SavedState> FogFX::CreateSavedState() { return std::make_unique<FogFXState>(); }

void FogFX::SaveState(SavedState& state) {
  PostFXEffect::SaveState(state);
  auto* record = dynamic_cast<FogFXState*>(&state);
  if (record == nullptr) return;
  engine::Material* target = target_.Get();
  record->preset = target != nullptr ? target->Name() : std::string();
}

void FogFX::LoadState(const SavedState& state, int version) {
  PostFXEffect::LoadState(state, version);
  // Only the name is restored. The working copy keeps its current values and blends toward the
  // preset over the following updates.
  if (const auto* record = dynamic_cast<const FogFXState*>(&state)) SetPreset(record->preset);
}

void FogFX::RegisterType(engine::TypeBuilder<FogFX>& t) {
  t.Base<PostFXEffect>()
      .Field("defaultFog", &FogFX::default_fog_)
      .Field("blendRate", &FogFX::blend_rate_)
      .Field("presets", &FogFX::presets_)
      .Message("SetPreset", &FogFX::SetPreset)
      .Message("RequestReset", &FogFX::RequestReset)
      .Message("CancelReset", &FogFX::CancelReset)
      .Message("ApplyReset", &FogFX::ApplyReset);
}

}  // namespace cindral
