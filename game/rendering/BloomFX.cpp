/*
 * Adds glow and optional lens flares to the camera image. Render shrinks the source to a quarter
 * of its size, keeps what passes the threshold, blurs that, lets the flare branch add to it, and
 * blends the result with the source. The quarter-size textures are reused as scratch space along
 * the way, so the order of the blits matters. The four materials are shared by the helpers too,
 * and an input set for one pass stays set until something overwrites it.
 */
#include "game/rendering/BloomFX.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

using engine::Graphics;
using engine::RenderTexture;
using engine::Vector4;

namespace {

// Shader names used when a scene sets none, and the shader inputs.
constexpr const char* kLensFlareShader = "Hidden/Cindral/BloomLensFlare";
constexpr const char* kScreenBlendShader = "Hidden/Cindral/BloomScreenBlend";
constexpr const char* kBlurAndFlaresShader = "Hidden/Cindral/BloomBlurAndFlares";
constexpr const char* kBrightPassShader = "Hidden/Cindral/BloomBrightPass";

int OffsetsId() {
  static const int id = engine::Shader::PropertyToID("_Offsets");
  return id;
}
int ThresholdId() {
  static const int id = engine::Shader::PropertyToID("_Threshold");
  return id;
}
int TintId() {
  static const int id = engine::Shader::PropertyToID("_TintColor");
  return id;
}
int SaturationId() {
  static const int id = engine::Shader::PropertyToID("_Saturation");
  return id;
}
int StretchWidthId() {
  static const int id = engine::Shader::PropertyToID("_StretchWidth");
  return id;
}
int IntensityId() {
  static const int id = engine::Shader::PropertyToID("_Intensity");
  return id;
}
int ColorBufferId() {
  static const int id = engine::Shader::PropertyToID("_ColorBuffer");
  return id;
}
// The index is not checked; callers must pass 0 to 3.
int FlareTintId(int i) {
  static const int ids[4] = {
      engine::Shader::PropertyToID("_TintA"), engine::Shader::PropertyToID("_TintB"),
      engine::Shader::PropertyToID("_TintC"), engine::Shader::PropertyToID("_TintD")};
  return ids[i];
}

RenderTexture* Temporary(int width, int height) {
  return RenderTexture::GetTemporary(width, height, 0, engine::kRenderTextureDefault);
}

// Leaves the target active and clears its colour only, since the first argument, for depth, is
// false.
void ClearBlack(RenderTexture* target) {
  RenderTexture::SetActive(target);
  engine::GL::Clear(false, true, engine::Color::Black());
}

// An existing material is kept, so this is cheap to call per frame, and a shader that could not be
// found is tried again on the next call.
bool MakeMaterial(engine::Ref<engine::Shader>& shader, const char* fallback,
                  std::unique_ptr<engine::Material>& material) {
  if (!material) material = EffectMaterial::FromShader(shader, fallback);
  return material != nullptr;
}

}  // namespace

BloomFX::BloomFX() = default;
BloomFX::~BloomFX() = default;

// Has no effect on materials already built, because MakeMaterial keeps them. Call it before Start.
void BloomFX::SetShaders(engine::Shader* lens_flare, engine::Shader* screen_blend,
                         engine::Shader* blur, engine::Shader* bright_pass) {
  lens_flare_shader_ = lens_flare;
  screen_blend_shader_ = screen_blend;
  blur_and_flares_shader_ = blur;
  bright_pass_shader_ = bright_pass;
}

void BloomFX::Start() { CheckResources(); }

bool BloomFX::CheckResources() {
  bool ok = MakeMaterial(lens_flare_shader_, kLensFlareShader, lens_flare_material_);
  // Having "ok" on the right means MakeMaterial runs even after an earlier failure, so one missing
  // shader does not keep the others from being built.
  ok = MakeMaterial(screen_blend_shader_, kScreenBlendShader, screen_blend_material_) && ok;
  ok = MakeMaterial(blur_and_flares_shader_, kBlurAndFlaresShader, blur_and_flares_material_) && ok;
  ok = MakeMaterial(bright_pass_shader_, kBrightPassShader, bright_pass_material_) && ok;
  return ok;
}

void BloomFX::Render(RenderTexture* source, RenderTexture* destination, bool&) {
  // Without a source there is nothing to copy, so the destination is left untouched. Both early
  // returns come before any temporary texture is taken.
  if (source == nullptr) {
    engine::Log::Error("BloomFX: no source image", this);
    return;
  }
  if (!CheckResources()) {
    if (!resources_reported_)
      engine::Log::Error("BloomFX: a bloom shader is missing; the image passes unchanged", this);
    resources_reported_ = true;
    Graphics::Blit(source, destination);
    return;
  }
  engine::Material* screen_blend = screen_blend_material_.get();
  engine::Material* blur = blur_and_flares_material_.get();
  engine::Material* bright = bright_pass_material_.get();
  const bool high = quality_ > 0;
  // Integer division rounds down: a width of 1366 gives 683 and 341.
  const int w2 = source->Width() / 2;
  const int h2 = source->Height() / 2;
  const int w4 = source->Width() / 4;
  const int h4 = source->Height() / 4;
  const float aspect = static_cast<float>(source->Width()) / static_cast<float>(source->Height());
  // Blur steps are multiples of this fixed fraction, so they depend on the source's aspect and not
  // on its resolution.
  const float base = 1.0f / 512.0f;

  RenderTexture* quarter = Temporary(w4, h4);
  RenderTexture* half = Temporary(w2, h2);
  // High quality goes through an extra quarter-size texture and uses pass 2 for both reductions;
  // low quality starts with a plain copy. Both end with pass 6 writing to quarter.
  if (high) {
    Graphics::Blit(source, half, screen_blend, 2);
    RenderTexture* second = Temporary(w4, h4);
    Graphics::Blit(half, second, screen_blend, 2);
    Graphics::Blit(second, quarter, screen_blend, 6);
    RenderTexture::ReleaseTemporary(second);
  } else {
    Graphics::Blit(source, half);
    Graphics::Blit(half, quarter, screen_blend, 6);
  }
  RenderTexture::ReleaseTemporary(half);

  RenderTexture* bloom = Temporary(w4, h4);
  bright->SetVector(ThresholdId(), static_cast<Vector4>(threshold_colour_) * threshold_);
  Graphics::Blit(quarter, bloom, bright, 1);

  // The clamped value is written back to the field. At least one round runs, which the high
  // quality path needs: round 0 is where quarter gets its first blurred image.
  blur_iterations_ = std::clamp(blur_iterations_, 1, kMaxBlurIterations);
  for (int i = 0; i < blur_iterations_; ++i) {
    // The spread grows by a quarter per round: with a blur spread of 1, three rounds use 1, 1.25
    // and 1.5.
    float spread = (1.0f + 0.25f * static_cast<float>(i)) * blur_spread_;
    // Vertical first, then horizontal. Dividing by the aspect keeps the two steps equal on screen:
    // at spread 1 and aspect 2 they are 1/512 of the height and 1/1024 of the width.
    for (const Vector4& offsets : {Vector4(0.0f, spread * base, 0.0f, 0.0f),
                                   Vector4(spread / aspect * base, 0.0f, 0.0f, 0.0f)}) {
      blur->SetVector(OffsetsId(), offsets);
      // A texture cannot be read and written in the same blit, so the result goes to a new
      // temporary and the old one is released. After the swap, bloom again owns the newest image.
      RenderTexture* next = Temporary(w4, h4);
      Graphics::Blit(bloom, next, blur, 4);
      RenderTexture::ReleaseTemporary(bloom);
      bloom = next;
    }
    // High quality gathers the rounds in quarter: the first replaces its contents, later ones are
    // drawn over them with pass 10. In low quality only the last blur counts, and it is already in
    // bloom.
    if (!high) continue;
    if (i == 0) {
      ClearBlack(quarter);
      Graphics::Blit(bloom, quarter);
    } else {
      quarter->MarkRestoreExpected();
      Graphics::Blit(bloom, quarter, screen_blend, 10);
    }
  }
  if (high) {
    // The gathered rounds replace the last single round, so from here on bloom holds the full glow
    // in either quality.
    ClearBlack(bloom);
    Graphics::Blit(quarter, bloom, screen_blend, 6);
  }

  // At zero intensity the whole flare branch is skipped, including its texture.
  if (lens_flare_intensity_ > engine::Mathf::Epsilon) {
    RenderTexture* flares = Temporary(w4, h4);
    if (lens_flare_mode_ == 0) {
      float t = lens_flare_threshold_;
      // Overwrites the bloom threshold on the shared material, which is harmless as Render sets
      // that again before its next bright pass.
      bright->SetVector(ThresholdId(), Vector4(t, t, t, t));
      Graphics::Blit(bloom, flares, bright, 0);
      // One vertical and one horizontal blur, 1.5 texels apart, with quarter as scratch. The
      // result ends up back in flares, where the steps below expect it.
      if (high) {
        blur->SetVector(OffsetsId(),
                        Vector4(0.0f, 1.5f / static_cast<float>(quarter->Height()), 0, 0));
        ClearBlack(quarter);
        Graphics::Blit(flares, quarter, blur, 4);
        blur->SetVector(OffsetsId(), Vector4(1.5f / static_cast<float>(quarter->Width()), 0, 0, 0));
        ClearBlack(flares);
        Graphics::Blit(quarter, flares, blur, 4);
      }
      Vignette(flares, flares);
      BlendFlares(flares, bloom);
    } else {
      // The rotation is in radians; 0 gives the direction (1, 0), a horizontal streak.
      float x = std::cos(flare_rotation_);
      float y = std::sin(flare_rotation_);
      float s = flare_stretch_width_ / aspect * base;
      blur->SetVector(OffsetsId(), Vector4(x, y, 0, 0));
      blur->SetVector(ThresholdId(), Vector4(lens_flare_threshold_, 1.0f, 0, 0));
      // The colour is scaled by its own alpha as well as the intensity: alpha 0.5 with intensity 2
      // leaves it unchanged.
      blur->SetVector(TintId(), static_cast<Vector4>(flare_colour_a_) *
                                    (flare_colour_a_.a * lens_flare_intensity_));
      blur->SetFloat(SaturationId(), lens_flare_saturation_);
      quarter->DiscardContents();
      Graphics::Blit(bloom, quarter, blur, 2);
      flares->DiscardContents();
      Graphics::Blit(quarter, flares, blur, 3);
      blur->SetVector(OffsetsId(), Vector4(x * s, y * s, 0, 0));
      float stretch = flare_stretch_width_;
      RenderTexture* from = flares;
      RenderTexture* to = quarter;
      // Three stretches at 1, 2 and 4 times the width, going flares to quarter, back to flares,
      // and to quarter again. The odd count matters: the code below reads the result from quarter.
      for (float factor : {1.0f, 2.0f, 4.0f}) {
        blur->SetFloat(StretchWidthId(), stretch * factor);
        to->DiscardContents();
        Graphics::Blit(from, to, blur, 1);
        std::swap(from, to);
      }
      float s2 = flare_stretch_width_ * 2.0f / aspect * base;
      // Each round goes to flares and back, so the result stays in quarter for any count,
      // including zero.
      for (int i = 0; i < flare_blur_iterations_; ++i) {
        blur->SetVector(OffsetsId(), Vector4(x * s2, y * s2, 0, 0));
        flares->DiscardContents();
        Graphics::Blit(quarter, flares, blur, 4);
        quarter->DiscardContents();
        Graphics::Blit(flares, quarter, blur, 4);
      }
      if (lens_flare_mode_ == 1) {
        AddTo(quarter, bloom, 1.0f);
      } else {
        // Modes other than 0 and 1 turn the streaks into flares as well: the masked copy in flares
        // is blended onto the streaks in quarter, and the sum is then added to bloom.
        Vignette(quarter, flares);
        BlendFlares(flares, quarter);
        AddTo(quarter, bloom, 1.0f);
      }
    }
    RenderTexture::ReleaseTemporary(flares);
  }

  // Must come after the flare branch, because AddTo and Vignette change these same two inputs on
  // the shared material.
  screen_blend->SetFloat(IntensityId(), intensity_);
  screen_blend->SetTexture(ColorBufferId(), source);
  if (high) {
    RenderTexture* composite = Temporary(w2, h2);
    Graphics::Blit(bloom, composite);
    // The blend mode is used directly as the pass number, so its values must match the pass order
    // in the shader.
    Graphics::Blit(composite, destination, screen_blend, screen_blend_mode_);
    RenderTexture::ReleaseTemporary(composite);
  } else {
    Graphics::Blit(bloom, destination, screen_blend, screen_blend_mode_);
  }
  RenderTexture::ReleaseTemporary(quarter);
  RenderTexture::ReleaseTemporary(bloom);
}

// Applies the mask on the way from one texture to the other. Without a mask it is a plain copy, or
// nothing at all when both are the same texture.
void BloomFX::Vignette(RenderTexture* from, RenderTexture* to) {
  engine::Material* screen_blend = screen_blend_material_.get();
  if (engine::Texture* mask = flare_vignette_mask_.Get()) {
    screen_blend->SetTexture(ColorBufferId(), mask);
    to->MarkRestoreExpected();
    if (from == to) {
      // Drawn in place: the target cannot also be the source, so pass 7 gets none and works on
      // what the target already holds.
      Graphics::Blit(nullptr, to, screen_blend, 7);
    } else {
      Graphics::Blit(from, to, screen_blend, 3);
    }
  } else if (from != to) {
    ClearBlack(to);
    Graphics::Blit(from, to);
  }
}

// Draws on top of the target's existing contents. The tints are scaled by the flare intensity
// here, so callers must not scale them again.
void BloomFX::BlendFlares(RenderTexture* from, RenderTexture* to) {
  engine::Material* lens_flare = lens_flare_material_.get();
  const engine::Color* tints[4] = {&flare_colour_a_, &flare_colour_b_, &flare_colour_c_,
                                   &flare_colour_d_};
  for (int i = 0; i < 4; ++i)
    lens_flare->SetVector(FlareTintId(i), static_cast<Vector4>(*tints[i]) * lens_flare_intensity_);
  to->MarkRestoreExpected();
  // Pass -1 runs all passes of the material in turn.
  Graphics::Blit(from, to, lens_flare, -1);
}

// Leaves its intensity set on the shared material, so a later user must set its own.
void BloomFX::AddTo(RenderTexture* from, RenderTexture* to, float intensity) {
  engine::Material* screen_blend = screen_blend_material_.get();
  screen_blend->SetFloat(IntensityId(), intensity);
  to->MarkRestoreExpected();
  Graphics::Blit(from, to, screen_blend, 9);
}

// Exposes the settings and shaders by name; the materials are left out because CheckResources
// builds them from the shaders.
void BloomFX::RegisterType(engine::TypeBuilder<BloomFX>& t) {
  t.Base<PostFXEffect>()
      .Field("ScreenBlendMode", &BloomFX::screen_blend_mode_)
      .Field("BlurSpread", &BloomFX::blur_spread_)
      .Field("Quality", &BloomFX::quality_)
      .Field("Intensity", &BloomFX::intensity_)
      .Field("Threshold", &BloomFX::threshold_)
      .Field("ThresholdColour", &BloomFX::threshold_colour_)
      .Field("BlurIterations", &BloomFX::blur_iterations_)
      .Field("FlareBlurIterations", &BloomFX::flare_blur_iterations_)
      .Field("FlareRotation", &BloomFX::flare_rotation_)
      .Field("LensFlareMode", &BloomFX::lens_flare_mode_)
      .Field("FlareStretchWidth", &BloomFX::flare_stretch_width_)
      .Field("LensFlareIntensity", &BloomFX::lens_flare_intensity_)
      .Field("LensFlareThreshold", &BloomFX::lens_flare_threshold_)
      .Field("LensFlareSaturation", &BloomFX::lens_flare_saturation_)
      .Field("FlareColourA", &BloomFX::flare_colour_a_)
      .Field("FlareColourB", &BloomFX::flare_colour_b_)
      .Field("FlareColourC", &BloomFX::flare_colour_c_)
      .Field("FlareColourD", &BloomFX::flare_colour_d_)
      .Field("FlareVignetteMask", &BloomFX::flare_vignette_mask_)
      .Field("LensFlareShader", &BloomFX::lens_flare_shader_)
      .Field("ScreenBlendShader", &BloomFX::screen_blend_shader_)
      .Field("BlurAndFlaresShader", &BloomFX::blur_and_flares_shader_)
      .Field("BrightPassShader", &BloomFX::bright_pass_shader_);
}

}  // namespace cindral
