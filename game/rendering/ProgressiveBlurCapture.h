/*
 * Declares a component that keeps the inputs of a capture (camera, three textures, shader and pass
 * count) beside its progress, which callers read through Remaining() and Captured(). The inputs
 * come in through plain setters that only store what they get.
 */
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Renders its camera once into a texture, then blurs the picture by one more pass pair each
// frame until Iterations pass pairs are done.
class ProgressiveBlurCapture : public engine::Behaviour {
 public:
  ProgressiveBlurCapture();
  ~ProgressiveBlurCapture() override;

  void Update() override;
  void Capture();

  int Remaining() const { return remaining_; }
  bool Captured() const { return captured_; }
  void SetCamera(engine::Camera* camera) { camera_ = camera; }
  void SetTextures(engine::RenderTexture* source, engine::RenderTexture* work,
                   engine::RenderTexture* result) {
    source_texture_ = source;
    work_texture_ = work;
    result_texture_ = result;
  }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  // Stores the count only; remaining_ is a separate field, so a call here leaves the progress
  // reported by Remaining() as it was.
  void SetIterations(int iterations) { iterations_ = iterations; }

  static void RegisterType(engine::TypeBuilder<ProgressiveBlurCapture>& t);

 private:
  engine::Material* EnsureMaterial();
  void PassPair(engine::Texture* from);

  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::RenderTexture> source_texture_;
  engine::Ref<engine::RenderTexture> work_texture_;
  engine::Ref<engine::RenderTexture> result_texture_;
  engine::Ref<engine::Shader> shader_;
  int iterations_ = 10;
  int remaining_ = 0;
  // Owned by this component and freed with it, unlike the camera, textures and shader, which are
  // handed in from outside.
  std::unique_ptr<engine::Material> material_;
  bool captured_ = false;
};

}  // namespace cindral
