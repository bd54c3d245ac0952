#pragma once

#include <string>

#include "game/rendering/PostFXEffect.h"

namespace engine {
class GameObject;
}

namespace cindral {

// A full-screen overlay texture drawn over a camera, with a 4:3 and a wide variant. A face
// view may carry one; the camera driver copies it onto the game camera while that face is
// current.
class OverlayBlitEffect : public PostFXEffect {
 public:
  const std::string& ShaderName() const { return shader_name_; }
  void SetShaderName(std::string name) { shader_name_ = std::move(name); }
  const std::string& TextureName() const { return texture_name_; }
  void SetTextureName(std::string name) { texture_name_ = std::move(name); }
  const std::string& WideTextureName() const { return wide_texture_name_; }
  void SetWideTextureName(std::string name) { wide_texture_name_ = std::move(name); }
  bool StartDisabled() const { return start_disabled_; }
  void SetStartDisabled(bool disabled) { start_disabled_ = disabled; }

  // Destroys every overlay on the object at once.
  static void RemoveFrom(engine::GameObject* object);
  // Adds an overlay to the object with the source's shader and textures, not start-disabled.
  static OverlayBlitEffect* CopyTo(const OverlayBlitEffect& source, engine::GameObject* object);

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<OverlayBlitEffect>& t);

 private:
  std::string shader_name_;
  std::string texture_name_;
  std::string wide_texture_name_;
  bool start_disabled_ = false;
};

}  // namespace cindral
