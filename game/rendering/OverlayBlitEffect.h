#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace cindral {

// A full-screen overlay texture drawn over a camera, with a 4:3 and a wide variant chosen at
// start by the screen's shape. A face view may carry one; the camera driver copies it onto the
// game camera while that face is current.
class OverlayBlitEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  // The second texture's resource path is the first one's with this appended; the shader
  // takes it under the property of the same name.
  static constexpr const char* kSecondTextureSuffix = "_Mask";
  static constexpr float kWideAspect = 1.5f;
  static constexpr float kStandardAspect = 1.3333334f;

  void Start() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  void SetShader(engine::Shader* shader) { shader_ = shader; }
  const std::string& StandardTextureName() const { return standard_texture_name_; }
  void SetStandardTextureName(std::string name) { standard_texture_name_ = std::move(name); }
  const std::string& WideTextureName() const { return wide_texture_name_; }
  void SetWideTextureName(std::string name) { wide_texture_name_ = std::move(name); }
  bool StartDisabled() const { return start_disabled_; }
  void SetStartDisabled(bool disabled) { start_disabled_ = disabled; }
  float DesignAspect() const { return design_aspect_; }
  engine::Texture* OverlayTexture() const { return overlay_.Get(); }
  engine::Material* OverlayMaterial() const { return material_.get(); }

  // Destroys every overlay on the object at once.
  static void RemoveFrom(engine::GameObject* object);
  // Adds an overlay to the object with the source's shader and textures, not start-disabled.
  static OverlayBlitEffect* CopyTo(const OverlayBlitEffect& source, engine::GameObject* object);

  static void RegisterType(engine::TypeBuilder<OverlayBlitEffect>& t);

 private:
  engine::Ref<engine::Shader> shader_;
  std::string standard_texture_name_;
  std::string wide_texture_name_;
  bool start_disabled_ = true;
  float design_aspect_ = kStandardAspect;
  engine::Ref<engine::Texture> overlay_;
  engine::Ref<engine::Texture> second_;
  std::unique_ptr<engine::Material> material_;
  bool warned_ = false;
};

}  // namespace cindral
