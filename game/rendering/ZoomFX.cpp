/*
 * Ramps a zoom strength up and down and blits the image with it. ZoomTo and Release only change
 * the request; Update moves the strength, switches the effect off near zero and writes the centre,
 * and Render passes the strength to the shader. The material is shared by Update and Render and is
 * made by CheckResources once a shader is set.
 */
#include "game/rendering/ZoomFX.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/HideFlags.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
int AmountId() {
  static const int id = engine::Shader::PropertyToID("_Amount");
  return id;
}
int CentreId() {
  static const int id = engine::Shader::PropertyToID("_Center");
  return id;
}
}  // namespace

void ZoomFX::Awake() {
  PostFXEffect::Awake();
  SetEnabled(false);
}

void ZoomFX::Start() { CheckResources(); }

bool ZoomFX::CheckResources() {
  if (material_ == nullptr && shader_) {
    material_ = std::make_unique<engine::Material>(shader_.Get());
    material_->SetName("ZoomFX");
    material_->SetHideFlags(engine::kDontSave);
  }
  return material_ != nullptr;
}

void ZoomFX::SetQualityEnabled(bool allowed) {
  // Permission alone starts no zoom: with a strength of 0 and no request, the next Update switches
  // the effect off again.
  SetEnabled(allowed);
  quality_enabled_ = allowed;
}

void ZoomFX::ZoomTo(float time) {
  if (!quality_enabled_) return;
  requested_ = true;
  SetEnabled(true);
  zoom_in_time_ = time;
}

void ZoomFX::Release() { requested_ = false; }

void ZoomFX::Update() {
  float target = requested_ ? max_amount_ : 0.0f;
  float time = requested_ ? zoom_in_time_ : release_time_;
  // A ramp of no time is a jump (and MaxAmount / 0 would never settle).
  if (time <= 0.0f || !std::isfinite(time)) {
    amount_ = target;
  } else {
    // The rate comes from the full range, so a partial ramp takes less time. With MaxAmount 0.6
    // and 3 s, a 0.1 s frame adds 0.02; releasing from 0.3 takes 0.2 s at 1.5 per second.
    amount_ = engine::Mathf::MoveTowards(amount_, target,
                                         max_amount_ / time * engine::Time::DeltaTime());
  }
  // The negated comparison also switches the effect off for a NaN strength.
  if (!(amount_ >= kOffAmount)) {
    SetEnabled(false);
    return;
  }
  engine::Vector4 centre(0.5f, 0.5f, 0.0f, 0.0f);
  engine::Camera* camera = MainCamera();
  if (target_ && camera != nullptr) {
    engine::Vector3 point = camera->WorldToViewportPoint(target_->Position());
    centre = engine::Vector4(point.x, point.y, 0.0f, 0.0f);
  }
  if (material_ != nullptr) material_->SetVector(CentreId(), centre);
}

void ZoomFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                    bool& flip) {
  // A plain copy leaves the flip flag set for the next effect.
  if (!Enabled() || !CheckResources()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  material_->SetFloat(AmountId(), amount_);
  // Pass 1 is the flipped variant. The flag is read before it is cleared, so later effects draw
  // upright.
  int pass = flip ? 1 : 0;
  flip = false;
  engine::Graphics::Blit(source, destination, material_.get(), pass);
}

void ZoomFX::RegisterType(engine::TypeBuilder<ZoomFX>& t) {
  t.Base<PostFXEffect>()
      .Field("Shader", &ZoomFX::shader_)
      .Field("MaxAmount", &ZoomFX::max_amount_)
      .Field("Target", &ZoomFX::target_);
}

}  // namespace cindral
