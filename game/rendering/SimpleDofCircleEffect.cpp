/*
 * Decides when depth of field runs, moves its strength and focus over time, and draws it. The
 * permission setters all end in UpdateEnabled, which turns four flags into the enabled state.
 * While the effect is on, Update moves the amount and the focus values, and Render hands them to
 * the composite material together with a blurred copy it makes from temporary textures. Switching
 * off by fade runs through two flags: ClearFocus drops the request, and Update withdraws the focus
 * permission once the amount has run out. The blur mode is shared by all instances, and Render may
 * change it.
 */
#include "game/rendering/SimpleDofCircleEffect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

namespace {

int g_mode = 1;

struct PropertyIds {
  int focus_distance = engine::Shader::PropertyToID("_FocusDistance");
  int focus_range = engine::Shader::PropertyToID("_FocusRange");
  int near_plane = engine::Shader::PropertyToID("_NearPlane");
  int far_plane = engine::Shader::PropertyToID("_FarPlane");
  int amount = engine::Shader::PropertyToID("_Amount");
  int blurred = engine::Shader::PropertyToID("_BlurTex");
  int offsets = engine::Shader::PropertyToID("_Offsets");
};

// The ids are looked up on the first call and kept. Awake makes that call, so the lookup does not
// fall into the first render.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

std::unique_ptr<engine::Material> MakeMaterial(engine::Shader* shader, const char* name) {
  auto material = std::make_unique<engine::Material>(shader);
  material->SetName(name);
  material->SetHideFlags(engine::kDontSave);
  return material;
}

}  // namespace

int SimpleDofCircleEffect::Mode() { return g_mode; }

void SimpleDofCircleEffect::SetMode(int mode) { g_mode = mode; }

void SimpleDofCircleEffect::Awake() {
  PostFXEffect::Awake();
  Ids();
  // A blur shader that is already assigned wins over the lookup by name. The composite shader has
  // no such fallback; without it Render just copies the image.
  if (!blur_shader_) blur_shader_ = engine::Shader::Find(kBlurShaderName);
}

void SimpleDofCircleEffect::Start() {
  CheckResources();
  UpdateEnabled();
}

// Permission follows the request, so an effect enabled while no focus is requested loses its focus
// permission at the next UpdateEnabled.
void SimpleDofCircleEffect::OnEnable() {
  PostFXEffect::OnEnable();
  focus_allowed_ = focus_requested_;
}

// The amount returns to zero so that the next run fades in from nothing. Copying the request
// settles an interrupted fade-out: if another permission is withdrawn midway, the request is
// already false, the focus permission goes too, and granting the other one again does not bring
// the effect back. With the request still true, it does come back.
void SimpleDofCircleEffect::OnDisable() {
  PostFXEffect::OnDisable();
  amount_ = 0.0f;
  focus_allowed_ = focus_requested_;
}

void SimpleDofCircleEffect::UpdateEnabled() {
  SetEnabled(focus_allowed_ && goggles_allowed_ && quality_allowed_ && own_allowed_);
}

// Passing false switches the effect off at once, without a fade; ClearFocus is the way to fade
// out.
void SimpleDofCircleEffect::SetFocusEnabled(bool enabled) {
  focus_allowed_ = enabled;
  focus_requested_ = enabled;
  UpdateEnabled();
}

void SimpleDofCircleEffect::ClearFocus() {
  if (Enabled()) {
    // The permission stays, so the UpdateEnabled below keeps the effect running and Update can
    // play the fade-out.
    focus_requested_ = false;
  } else {
    focus_requested_ = false;
    focus_allowed_ = false;
  }
  UpdateEnabled();
}

void SimpleDofCircleEffect::SetGogglesAllowed(bool allowed) {
  goggles_allowed_ = allowed;
  UpdateEnabled();
}

void SimpleDofCircleEffect::SetQualityAllowed(bool allowed) {
  quality_allowed_ = allowed;
  UpdateEnabled();
}

void SimpleDofCircleEffect::SetOwnAllowed(bool allowed) {
  own_allowed_ = allowed;
  UpdateEnabled();
}

// Moves the amount by dt / fade_time_ a frame: 0.1 s with a fade time of 0.5 s gives steps of 0.2,
// so five frames for a full fade.
void SimpleDofCircleEffect::Update() {
  float dt = engine::Time::DeltaTime();
  // A fade of no time is a jump (dt / 0 would make the amount NaN on a still frame).
  float step = fade_time_ > 0.0f ? dt / fade_time_ : 1.0f;
  float before = amount_;
  if (focus_requested_) {
    if (amount_ < 1.0f) amount_ += step;
  } else {
    amount_ -= step;
    // Strictly below zero: an amount that lands on exactly 0 stays enabled for one more frame. The
    // test has to come before the clamp, which would hide the negative value.
    if (amount_ < 0.0f) {
      focus_requested_ = false;
      focus_allowed_ = false;
      UpdateEnabled();
    }
  }
  amount_ = engine::Mathf::Clamp01(amount_);
  // Focus eases only if the effect was visible both before and after this step; with dt 0.1 and
  // rate 4 it covers 0.4 of the remaining way. Otherwise it jumps to the target, so that a fade-in
  // does not begin with a focus sweep from an old distance.
  if (before > 0.0f && amount_ > 0.0f) {
    focus_distance_ = engine::Mathf::Lerp(focus_distance_, target_focus_distance_,
                                          dt * focus_ease_rate_);
    focus_range_ = engine::Mathf::Lerp(focus_range_, target_focus_range_, dt * focus_ease_rate_);
  } else {
    focus_distance_ = target_focus_distance_;
    focus_range_ = target_focus_range_;
  }
}

// Called from Start and again from Render, so a shader that arrives late is still picked up. A
// material that exists is kept, even if its shader reference has changed since.
bool SimpleDofCircleEffect::CheckResources() {
  if (composite_shader_ && composite_material_ == nullptr)
    composite_material_ = MakeMaterial(composite_shader_.Get(), "DofComposite");
  if (blur_shader_ && blur_material_ == nullptr)
    blur_material_ = MakeMaterial(blur_shader_.Get(), "DofBlur");
  return composite_material_ != nullptr && blur_material_ != nullptr;
}

void SimpleDofCircleEffect::Render(engine::RenderTexture* source,
                                   engine::RenderTexture* destination, bool& flip) {
  // The plain copy leaves flip as it is, so a later effect can still do the flip.
  if (!CheckResources() || source == nullptr) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // The fallback is written to the shared mode and so lasts for all instances. Modes 0 and 2 are
  // not touched.
  if (!GraphicsQualitySettings::Current().use_metal && g_mode == 1) g_mode = 2;
  const PropertyIds& ids = Ids();
  int shift = g_mode == 0 ? 1 : 2;
  int iterations = g_mode == 0 ? 2 : 1;
  float base_offset = g_mode == 0 ? 2.0f : 4.0f;
  int width = source->Width() >> shift;
  int height = source->Height() >> shift;
  engine::RenderTexture* blurred =
      engine::RenderTexture::GetTemporary(width, height, 0, source->Format());
  if (blurred == nullptr) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Mode 2 uses passes 2 and 3 of the composite material. The blur material takes no part in it,
  // though CheckResources demands it in this mode too.
  if (g_mode == 2) {
    engine::RenderTexture* half = engine::RenderTexture::GetTemporary(width, height, 0,
                                                                      source->Format());
    engine::Graphics::Blit(source, half, composite_material_.get(), 2);
    engine::Graphics::Blit(half, blurred, composite_material_.get(), 3);
    engine::RenderTexture::ReleaseTemporary(half);
  } else {
    // Comes to 1 in both modes: 2 / 2 in mode 0 and 4 / 4 in mode 1. The loop then widens the
    // offset by 1 per iteration, so mode 0 uses 1 and 2, and mode 1 just 1.
    float k = base_offset / static_cast<float>(1 << shift);
    blur_material_->SetVector(ids.offsets, engine::Vector4(k, -k, 0.0f, 0.0f));
    source->SetFilterMode(engine::FilterMode::kBilinear);
    blurred->SetFilterMode(engine::FilterMode::kBilinear);
    engine::Graphics::Blit(source, blurred, blur_material_.get(), 0);
    for (int i = 0; i < iterations; ++i) {
      float offset = k + static_cast<float>(i);
      blur_material_->SetVector(ids.offsets, engine::Vector4(offset, -offset, 0.0f, 0.0f));
      // Two passes per iteration, 3 and 4 or, with blur variant 0, 1 and 2. The old blurred
      // texture goes back once it has been read and a new one takes the result, so one temporary
      // is held after each iteration.
      engine::RenderTexture* across =
          engine::RenderTexture::GetTemporary(width, height, 0, source->Format());
      across->SetFilterMode(engine::FilterMode::kBilinear);
      engine::Graphics::Blit(blurred, across, blur_material_.get(), blur_variant_ != 0 ? 3 : 1);
      engine::RenderTexture::ReleaseTemporary(blurred);
      blurred = engine::RenderTexture::GetTemporary(width, height, 0, source->Format());
      blurred->SetFilterMode(engine::FilterMode::kBilinear);
      engine::Graphics::Blit(across, blurred, blur_material_.get(), blur_variant_ != 0 ? 4 : 2);
      engine::RenderTexture::ReleaseTemporary(across);
    }
  }
  engine::Material* composite = composite_material_.get();
  composite->SetFloat(ids.focus_distance, focus_distance_);
  composite->SetFloat(ids.focus_range, focus_range_);
  // Without a main camera the planes keep their last values.
  if (engine::Camera* camera = MainCamera()) {
    composite->SetFloat(ids.near_plane, camera->NearClipPlane());
    composite->SetFloat(ids.far_plane, camera->FarClipPlane());
  }
  composite->SetFloat(ids.amount, amount_);
  composite->SetTexture(ids.blurred, blurred);
  // Passes 4 and 5 are drawn where flip is set, 0 and 1 where it is not; the odd ones belong to
  // the alternate composite. Clearing flip tells the caller that it has been done.
  int pass = alternate_composite_ ? (flip ? 5 : 1) : (flip ? 4 : 0);
  flip = false;
  engine::Graphics::Blit(source, destination, composite, pass);
  // Unbound before the release, so the material does not keep pointing at a texture the pool may
  // hand out again.
  composite->SetTexture(ids.blurred, nullptr);
  engine::RenderTexture::ReleaseTemporary(blurred);
}

// The permissions, the request, the amount and the materials are not registered; they are run-time
// state.
void SimpleDofCircleEffect::RegisterType(engine::TypeBuilder<SimpleDofCircleEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("CompositeShader", &SimpleDofCircleEffect::composite_shader_)
      .Field("FocusDistance", &SimpleDofCircleEffect::focus_distance_)
      .Field("TargetFocusDistance", &SimpleDofCircleEffect::target_focus_distance_)
      .Field("FocusEaseRate", &SimpleDofCircleEffect::focus_ease_rate_)
      .Field("FocusRange", &SimpleDofCircleEffect::focus_range_)
      .Field("TargetFocusRange", &SimpleDofCircleEffect::target_focus_range_)
      .Field("AlternateComposite", &SimpleDofCircleEffect::alternate_composite_)
      .Field("FadeTime", &SimpleDofCircleEffect::fade_time_)
      .Field("BlurShader", &SimpleDofCircleEffect::blur_shader_)
      .Field("BlurVariant", &SimpleDofCircleEffect::blur_variant_);
}

}  // namespace cindral
