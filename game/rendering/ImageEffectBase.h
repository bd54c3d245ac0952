#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The common frame of a camera image effect drawn through one shader: it owns the shader, makes
// the material on first use (not saved with the scene) and, at start, switches itself off on a
// device without image effects or when its shader is missing or unsupported.
class ImageEffectBase : public engine::Behaviour, public engine::ImageEffect {
 public:
  ImageEffectBase();
  ~ImageEffectBase() override;

  void Start() override;
  void OnDisable() override;

  engine::Shader* GetShader() const { return shader_.Get(); }
  void SetShader(engine::Shader* shader);
  // Made on first use; null without a shader.
  engine::Material* GetMaterial();

  // Whether the device and the shader can run the effect; logs why not.
  bool IsSupported();

  static void RegisterType(engine::TypeBuilder<ImageEffectBase>& t);

 private:
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
};

}  // namespace cindral
