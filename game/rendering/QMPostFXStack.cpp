/*
 * Draws bloom, saturation, vignetting, fisheye and chromatic aberration over a source image with
 * one material. SetFeatures and the toggles keep each flag and its shader keyword in step; Render
 * then reads the flags to decide which values to upload and whether to build a blurred bloom
 * texture first. The material is made on demand and dropped in OnDisable, so Render asks for it
 * again on each call. Bloom textures are borrowed from the temporary pool and are all handed back
 * before Render returns.
 */
#include "game/rendering/QMPostFXStack.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace cindral {

namespace {

// The strings must match the property names in the stack's shader.
struct PropertyIds {
  int bloom = engine::Shader::PropertyToID("_BloomParams");
  int bloom_texture = engine::Shader::PropertyToID("_BloomTex");
  int chromatic_aberration = engine::Shader::PropertyToID("_ChromaticAberration");
  int vignetting = engine::Shader::PropertyToID("_Vignetting");
  int saturation = engine::Shader::PropertyToID("_Saturation");
  int fisheye = engine::Shader::PropertyToID("_Fisheye");
};

// The ids are looked up on the first call, not during static initialisation, and the same set then
// serves each stack.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

// A keyword is global while the flags belong to one component, so the last stack to write a
// keyword decides it for all of them.
void SetKeyword(const char* keyword, bool on) {
  if (on) {
    engine::Shader::EnableKeyword(keyword);
  } else {
    engine::Shader::DisableKeyword(keyword);
  }
}

}  // namespace

void QMPostFXStack::Start() { EnsureMaterial(); }

// The base class is enabled first, then the component switches itself off when its object has no
// scene or sits in one with another name.
void QMPostFXStack::OnEnable() {
  PostFXEffect::OnEnable();
  engine::Scene* scene = GetGameObject()->GetScene();
  if (scene == nullptr || scene->Name() != kSceneName) SetEnabled(false);
}

// After this StackMaterial() returns null until EnsureMaterial runs again.
void QMPostFXStack::OnDisable() {
  PostFXEffect::OnDisable();
  material_.reset();
}

// Does nothing when a material exists. The shader is read only at creation, so one set later is
// picked up only after OnDisable has dropped the material.
void QMPostFXStack::EnsureMaterial() {
  if (material_ != nullptr) return;
  material_ = std::make_unique<engine::Material>(shader_.Get());
  material_->SetName("QMPostFXStack");
}

// Writes all five keywords, even where a flag did not change, which also corrects a keyword that
// another stack left behind. Unlike Toggle it logs nothing.
void QMPostFXStack::SetFeatures(bool bloom, bool saturation, bool vignetting, bool fisheye,
                                bool chromatic_aberration) {
  bloom_on_ = bloom;
  saturation_on_ = saturation;
  vignetting_on_ = vignetting;
  fisheye_on_ = fisheye;
  chromatic_aberration_on_ = chromatic_aberration;
  SetKeyword(kBloomKeyword, bloom);
  SetKeyword(kSaturationKeyword, saturation);
  SetKeyword(kVignettingKeyword, vignetting);
  SetKeyword(kFisheyeKeyword, fisheye);
  SetKeyword(kChromaticAberrationKeyword, chromatic_aberration);
}

// The flag is a reference to the member, so it is flipped in place; the log line and the keyword
// both use the new value.
void QMPostFXStack::Toggle(bool& flag, const char* keyword, const char* feature) {
  flag = !flag;
  engine::Log::Info(engine::Str("PostFX stack: ", feature, flag ? " on" : " off"), this);
  SetKeyword(keyword, flag);
}

void QMPostFXStack::ToggleBloom() { Toggle(bloom_on_, kBloomKeyword, "bloom"); }
void QMPostFXStack::ToggleSaturation() {
  Toggle(saturation_on_, kSaturationKeyword, "saturation");
}
void QMPostFXStack::ToggleVignetting() {
  Toggle(vignetting_on_, kVignettingKeyword, "vignetting");
}
void QMPostFXStack::ToggleFisheye() { Toggle(fisheye_on_, kFisheyeKeyword, "fisheye"); }
void QMPostFXStack::ToggleChromaticAberration() {
  Toggle(chromatic_aberration_on_, kChromaticAberrationKeyword, "chromatic aberration");
}

void QMPostFXStack::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                           bool& /*flip*/) {
  // The destination is left untouched, and the error is logged on each such call.
  if (source == nullptr) {
    engine::Log::Error("PostFX stack: there is no source image", this);
    return;
  }
  // The picture still reaches the destination, uneffected. warned_ is not reset, so one component
  // logs this once in its life.
  if (!shader_) {
    if (!warned_) engine::Log::Error("PostFX stack: there is no shader; the image is copied", this);
    warned_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Render may come before Start or after OnDisable, when there is no material yet.
  EnsureMaterial();
  const PropertyIds& ids = Ids();
  engine::Material* material = material_.get();
  engine::RenderTexture* bloom = nullptr;
  if (bloom_on_) {
    bool high = resolution_ == QMBloomResolution::kHigh;
    float spread = blur_size_ * (high ? 1.0f : 0.5f);
    // A 64x32 source gives a 32x16 bloom texture at kHigh and 16x8 at kLow; with blur_size_ 1 the
    // spread is 1.0 or 0.5.
    int divider = high ? 2 : 4;
    material->SetVector(ids.bloom, engine::Vector4(spread, 0.0f, threshold_, intensity_));
    source->SetFilterMode(engine::FilterMode::kBilinear);
    int w = source->Width() / divider;
    int h = source->Height() / divider;
    bloom = engine::RenderTexture::GetTemporary(w, h, 0, source->Format());
    bloom->SetFilterMode(engine::FilterMode::kBilinear);
    engine::Graphics::Blit(source, bloom, material, 1);
    bool sgx = blur_type_ == QMBlurType::kSgx;
    // Each round blurs bloom into across and back into a fresh bloom, since a texture cannot be
    // read and written in one blit. Releasing the old one at once keeps at most two held. The
    // spread grows by 1 a round: 0.5, then 1.5 at kLow with blur_size_ 1. With zero iterations the
    // reduced image from pass 1 is used unblurred.
    for (int i = 0; i < blur_iterations_; ++i) {
      material->SetVector(ids.bloom, engine::Vector4(spread + static_cast<float>(i), 0.0f,
                                                     threshold_, intensity_));
      engine::RenderTexture* across = engine::RenderTexture::GetTemporary(w, h, 0, source->Format());
      across->SetFilterMode(engine::FilterMode::kBilinear);
      engine::Graphics::Blit(bloom, across, material, sgx ? 4 : 2);
      engine::RenderTexture::ReleaseTemporary(bloom);
      bloom = engine::RenderTexture::GetTemporary(w, h, 0, source->Format());
      bloom->SetFilterMode(engine::FilterMode::kBilinear);
      engine::Graphics::Blit(across, bloom, material, sgx ? 5 : 3);
      engine::RenderTexture::ReleaseTemporary(across);
    }
    material->SetTexture(ids.bloom_texture, bloom);
  }
  if (chromatic_aberration_on_) {
    material->SetFloat(ids.chromatic_aberration, chromatic_aberration_);
    // Reads shifted past an edge then repeat the edge pixel instead of wrapping to the opposite
    // side. The mode stays set on the source afterwards.
    source->SetWrapMode(engine::TextureWrapMode::kClamp);
  }
  if (vignetting_on_) material->SetFloat(ids.vignetting, vignetting_);
  if (saturation_on_) material->SetFloat(ids.saturation, saturation_);
  if (fisheye_on_) {
    // Widens the x strength by the image's shape: at 64x32 the aspect is 2, so strengths 0.1 and
    // 0.2 both come out as 0.03125. A height of zero falls back to 1 rather than dividing by it.
    float aspect = source->Height() > 0 ? static_cast<float>(source->Width()) /
                                              static_cast<float>(source->Height())
                                        : 1.0f;
    // 80 / 512 of the strength.
    float sx = fisheye_strength_x_ * aspect * 0.15625f;
    float sy = fisheye_strength_y_ * 0.15625f;
    material->SetVector(ids.fisheye, engine::Vector4(sx, sy, sx, sy));
  }
  engine::Graphics::Blit(source, destination, material, 0);
  // The material lets go of the texture before it returns to the pool, where the next borrower may
  // draw into it.
  if (bloom != nullptr) {
    material->SetTexture(ids.bloom_texture, nullptr);
    engine::RenderTexture::ReleaseTemporary(bloom);
  }
}

void QMPostFXStack::RegisterType(engine::TypeBuilder<QMPostFXStack>& t) {
  t.Base<PostFXEffect>()
      .Field("threshold", &QMPostFXStack::threshold_)
      .Field("intensity", &QMPostFXStack::intensity_)
      .Field("blurSize", &QMPostFXStack::blur_size_)
      .Field("resolution", &QMPostFXStack::resolution_)
      .Field("blurIterations", &QMPostFXStack::blur_iterations_)
      .Field("blurType", &QMPostFXStack::blur_type_)
      .Field("chromaticAberration", &QMPostFXStack::chromatic_aberration_)
      .Field("vignetting", &QMPostFXStack::vignetting_)
      .Field("fisheyeStrengthX", &QMPostFXStack::fisheye_strength_x_)
      .Field("fisheyeStrengthY", &QMPostFXStack::fisheye_strength_y_)
      .Field("saturation", &QMPostFXStack::saturation_)
      .Field("shader", &QMPostFXStack::shader_)
      .Field("bloomOn", &QMPostFXStack::bloom_on_)
      .Field("saturationOn", &QMPostFXStack::saturation_on_)
      .Field("vignettingOn", &QMPostFXStack::vignetting_on_)
      .Field("fisheyeOn", &QMPostFXStack::fisheye_on_)
      .Field("chromaticAberrationOn", &QMPostFXStack::chromatic_aberration_on_);
}

}  // namespace cindral
