/*
 * Renders a camera into a texture on request and blurs the picture over several updates. Capture
 * creates the material and marks a new picture; Update then runs one pair of passes per call,
 * first from the source and afterwards from the previous result.
 */
#include "game/rendering/ProgressiveBlurCapture.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

ProgressiveBlurCapture::ProgressiveBlurCapture() = default;
ProgressiveBlurCapture::~ProgressiveBlurCapture() = default;

engine::Material* ProgressiveBlurCapture::EnsureMaterial() {
  if (!material_) material_ = EffectMaterial::FromShader(shader_);
  return material_.get();
}

void ProgressiveBlurCapture::Capture() {
  engine::Camera* camera = camera_.Get();
  if (EnsureMaterial() == nullptr || camera == nullptr || source_texture_.Get() == nullptr) {
    engine::Log::Error("ProgressiveBlurCapture: needs a blur shader, a camera and a source texture",
                       this);
    return;
  }
  camera->SetTargetTexture(source_texture_.Get());
  camera->Render();
  captured_ = true;
}

// The work texture sits between the two draws, so that the result can be the input without being
// read and written in one draw.
void ProgressiveBlurCapture::PassPair(engine::Texture* from) {
  engine::RenderTexture* work = work_texture_.Get();
  engine::RenderTexture* result = result_texture_.Get();
  if (work == nullptr || result == nullptr || from == nullptr) {
    engine::Log::Error("ProgressiveBlurCapture: a texture is missing; the blur stops", this);
    // Ends the remaining rounds, so the error is not repeated at each update.
    remaining_ = 0;
    return;
  }
  engine::Graphics::Blit(from, work, material_.get(), 2);
  engine::Graphics::Blit(work, result, material_.get(), 3);
}

void ProgressiveBlurCapture::Update() {
  if (material_ == nullptr) return;
  if (captured_) {
    // With 3 iterations this update does the first pair and leaves 2 for later ones. It is set
    // before PassPair, whose failure must be able to zero it.
    remaining_ = iterations_ - 1;
    captured_ = false;
    PassPair(source_texture_.Get());
    return;
  }
  if (remaining_ > 0) {
    PassPair(result_texture_.Get());
    // Checked again because a failed PassPair has already set the count to 0.
    if (remaining_ > 0) --remaining_;
  }
}

void ProgressiveBlurCapture::RegisterType(engine::TypeBuilder<ProgressiveBlurCapture>& t) {
  t.Base<engine::Behaviour>()
      .Field("Camera", &ProgressiveBlurCapture::camera_)
      .Field("SourceTexture", &ProgressiveBlurCapture::source_texture_)
      .Field("WorkTexture", &ProgressiveBlurCapture::work_texture_)
      .Field("ResultTexture", &ProgressiveBlurCapture::result_texture_)
      .Field("Shader", &ProgressiveBlurCapture::shader_)
      .Field("Iterations", &ProgressiveBlurCapture::iterations_)
      .Message("Capture", &ProgressiveBlurCapture::Capture);
}

}  // namespace cindral
