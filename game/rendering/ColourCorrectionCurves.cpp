/*
 * Corrects an image's colours with curves baked into small lookup textures, then optionally runs a
 * second, selective pass. CreateResources() makes whatever is missing and runs before each bake
 * and each render, so the materials may be dropped in between. UpdateParameters() samples the
 * curves into the textures; Render() calls it only while the bake flag is set, so a curve changed
 * later needs another bake to show. Render() picks one material from the mode and the depth
 * setting and copies the image unchanged if it has none.
 */
#include "game/rendering/ColourCorrectionCurves.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {
// Names MaterialFor() searches for when no shader has been assigned.
constexpr const char* kSimpleShader = "Hidden/Cindral/ColourCorrectionCurvesSimple";
constexpr const char* kDepthShader = "Hidden/Cindral/ColourCorrectionCurvesDepth";
constexpr const char* kAdvancedShader = "Hidden/Cindral/ColourCorrectionCurves";
constexpr const char* kSelectiveShader = "Hidden/Cindral/ColourCorrectionSelective";
}  // namespace

ColourCorrectionCurves::ColourCorrectionCurves() = default;
ColourCorrectionCurves::~ColourCorrectionCurves() = default;

// Materials already made are not touched here; the next CreateResources() sees that their shader
// differs and replaces them.
void ColourCorrectionCurves::SetShaders(engine::Shader* simple, engine::Shader* depth,
                                        engine::Shader* advanced, engine::Shader* selective) {
  simple_shader_ = simple;
  depth_shader_ = depth;
  advanced_shader_ = advanced;
  selective_shader_ = selective;
}

void ColourCorrectionCurves::Start() { CreateResources(); }

// Only the materials go. The curve textures keep their baked content, so enabling the effect again
// needs no new bake.
void ColourCorrectionCurves::OnDisable() {
  PostFXEffect::OnDisable();
  simple_material_.reset();
  advanced_material_.reset();
  depth_material_.reset();
  selective_material_.reset();
}

// Takes over the current material and hands back either that one or a replacement, so the caller
// has to store the result. On both failure paths the old material is destroyed and null returned.
// A missing shader also disables the effect, while an unsupported one is only logged.
std::unique_ptr<engine::Material> ColourCorrectionCurves::MaterialFor(
    engine::Ref<engine::Shader>& shader, const char* fallback,
    std::unique_ptr<engine::Material> current) {
  // The reference is the caller's own field, so a shader found by name is kept and not searched
  // for again.
  if (shader.Get() == nullptr) shader = engine::Shader::Find(fallback);
  engine::Shader* s = shader.Get();
  if (s == nullptr) {
    Log::Info(Str("Missing shader in ", GetGameObject()->Name()), this);
    SetEnabled(false);
    return nullptr;
  }
  if (!s->IsSupported()) {
    Log::Info(Str("The shader ", s->Name(), " on effect ", GetGameObject()->Name(),
                  " is not supported on this platform"),
              this);
    return nullptr;
  }
  // Keeping the same object also keeps the properties set on it, and avoids a new material each
  // frame.
  if (current && current->GetShader() == s) return current;
  auto material = std::make_unique<engine::Material>(s);
  material->SetHideFlags(engine::kDontSave);
  return material;
}

// One row per curve and one column per sample.
std::unique_ptr<engine::Texture2D> ColourCorrectionCurves::CurveTexture(int height,
                                                                        const char* name) {
  auto texture = std::make_unique<engine::Texture2D>(kCurveColumns, height,
                                                     engine::TextureFormat::kRGBA32, false, true);
  texture->SetName(name);
  return texture;
}

void ColourCorrectionCurves::CreateResources() {
  // Made in every mode, because Render() falls back on it when the others are not available.
  simple_material_ = MaterialFor(simple_shader_, kSimpleShader, std::move(simple_material_));
  if (mode_ != 1) return;
  advanced_material_ =
      MaterialFor(advanced_shader_, kAdvancedShader, std::move(advanced_material_));
  depth_material_ = MaterialFor(depth_shader_, kDepthShader, std::move(depth_material_));
  selective_material_ =
      MaterialFor(selective_shader_, kSelectiveShader, std::move(selective_material_));
  // The textures are made once and then kept, since a new one would lose the baked curves. The two
  // colour tables are four rows high, of which the bake fills rows 0 to 2.
  if (!rgb_texture_) rgb_texture_ = CurveTexture(4, "RgbCurves");
  if (!rgb_depth_texture_) rgb_depth_texture_ = CurveTexture(4, "RgbDepthCurves");
  if (!depth_curve_texture_) depth_curve_texture_ = CurveTexture(1, "DepthCurve");
  for (engine::Texture2D* texture :
       {rgb_texture_.get(), rgb_depth_texture_.get(), depth_curve_texture_.get()}) {
    texture->SetHideFlags(engine::kDontSave);
    texture->SetWrapMode(engine::TextureWrapMode::kClamp);
  }
}

void ColourCorrectionCurves::UpdateParameters() {
  CreateResources();
  // Only advanced mode uses the tables. Checking one texture is enough, as CreateResources() makes
  // all three together.
  if (mode_ != 1 || !rgb_texture_) return;
  // A curve can swing outside 0 to 1 between its keys, so the sample is clamped: 1.2 is stored as
  // 1. The value goes into red, green and blue alike.
  auto value = [](const engine::AnimationCurve& curve, float t) {
    float v = engine::Mathf::Clamp01(curve.Evaluate(t));
    return engine::Color(v, v, v, 1.0f);
  };
  // A fixed count of single-precision steps, as the curve tables always had, so the last
  // column is written however the additions round.
  float t = 0.0f;
  for (int step = 0; step < kCurveColumns; ++step) {
    // At t = 0.5 this gives floor(127.5), column 127. The min keeps a t that has crept past 1 from
    // writing beyond the last column.
    int x = std::min(static_cast<int>(std::floor(t * 255.0f)), kCurveColumns - 1);
    // Rows 0, 1 and 2 are red, green and blue, and the depth table below uses the same order.
    rgb_texture_->SetPixel(x, 0, value(red_curve_, t));
    rgb_texture_->SetPixel(x, 1, value(green_curve_, t));
    rgb_texture_->SetPixel(x, 2, value(blue_curve_, t));
    depth_curve_texture_->SetPixel(x, 0, value(depth_curve_, t));
    rgb_depth_texture_->SetPixel(x, 0, value(depth_red_curve_, t));
    rgb_depth_texture_->SetPixel(x, 1, value(depth_green_curve_, t));
    rgb_depth_texture_->SetPixel(x, 2, value(depth_blue_curve_, t));
    t += kBakeStep;
  }
  // Applied once, after the loop has written every column.
  rgb_texture_->Apply();
  rgb_depth_texture_->Apply();
  depth_curve_texture_->Apply();
}

void ColourCorrectionCurves::Render(engine::RenderTexture* source,
                                    engine::RenderTexture* destination, bool&) {
  if (source == nullptr) {
    Log::Error("ColourCorrectionCurves: no source image", this);
    return;
  }
  // Has to come before the bake and the choice of material. If a shader is missing, this call can
  // disable the effect in the middle of a render, which is why the materials are tested for null
  // below.
  CreateResources();
  if (bake_on_next_render_) {
    UpdateParameters();
    bake_on_next_render_ = false;
  }
  if (use_depth_correction_) {
    // Adds the depth flag to those already set, so modes requested by other effects on the main
    // camera survive.
    if (engine::Camera* camera = engine::Camera::Main())
      camera->SetDepthTextureMode(camera->DepthTextureMode() | engine::kDepthTextureDepth);
  }
  // Depth and selective correction have their materials only in advanced mode; in simple mode
  // they are left out.
  engine::Material* material = simple_material_.get();
  // Depth correction wins over the plain advanced material. If the chosen one could not be made,
  // the simple material stays in place.
  if (use_depth_correction_ && depth_material_) {
    material = depth_material_.get();
    material->SetTexture(kRgbProperty, rgb_texture_.get());
    material->SetTexture(kDepthCurveProperty, depth_curve_texture_.get());
    material->SetTexture(kRgbDepthProperty, rgb_depth_texture_.get());
  } else if (mode_ == 1 && advanced_material_) {
    material = advanced_material_.get();
    material->SetTexture(kRgbProperty, rgb_texture_.get());
  }
  if (material == nullptr) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  bool selective = selective_correction_ && selective_material_ != nullptr;
  // The selective pass reads the result of the first, so that result needs a texture of its own at
  // full size. Without it the first pass draws straight into the destination.
  engine::RenderTexture* target =
      selective ? engine::RenderTexture::GetTemporary(source->Width(), source->Height())
                : destination;
  material->SetFloat(kSaturationProperty, saturation_);
  engine::Graphics::Blit(source, target, material, -1);
  if (selective) {
    selective_material_->SetColor(kKeyColourProperty, selective_from_colour_);
    selective_material_->SetColor(kTargetColourProperty, selective_to_colour_);
    engine::Graphics::Blit(target, destination, selective_material_.get(), -1);
    // Given back only after the second blit has read it.
    engine::RenderTexture::ReleaseTemporary(target);
  }
}

void ColourCorrectionCurves::RegisterType(engine::TypeBuilder<ColourCorrectionCurves>& t) {
  // Registers the settings and shaders but no materials or textures, which CreateResources() can
  // make again from them.
  t.Base<PostFXEffect>()
      .Field("RedCurve", &ColourCorrectionCurves::red_curve_)
      .Field("GreenCurve", &ColourCorrectionCurves::green_curve_)
      .Field("BlueCurve", &ColourCorrectionCurves::blue_curve_)
      .Field("UseDepthCorrection", &ColourCorrectionCurves::use_depth_correction_)
      .Field("DepthCurve", &ColourCorrectionCurves::depth_curve_)
      .Field("DepthRedCurve", &ColourCorrectionCurves::depth_red_curve_)
      .Field("DepthGreenCurve", &ColourCorrectionCurves::depth_green_curve_)
      .Field("DepthBlueCurve", &ColourCorrectionCurves::depth_blue_curve_)
      .Field("Saturation", &ColourCorrectionCurves::saturation_)
      .Field("SelectiveCorrection", &ColourCorrectionCurves::selective_correction_)
      .Field("SelectiveFromColour", &ColourCorrectionCurves::selective_from_colour_)
      .Field("SelectiveToColour", &ColourCorrectionCurves::selective_to_colour_)
      .Field("Mode", &ColourCorrectionCurves::mode_)
      .Field("SimpleShader", &ColourCorrectionCurves::simple_shader_)
      .Field("DepthShader", &ColourCorrectionCurves::depth_shader_)
      .Field("AdvancedShader", &ColourCorrectionCurves::advanced_shader_)
      .Field("SelectiveShader", &ColourCorrectionCurves::selective_shader_)
      .Field("BakeOnNextRender", &ColourCorrectionCurves::bake_on_next_render_);
}

}  // namespace cindral
