#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Passes the frame through one shader with an offset that follows the image's aspect ratio.
// Whoever uses it switches it on and off.
class FlashFX : public PostFXEffect {
 public:
  static constexpr const char* kOffsetProperty = "_Offset";
  // Scales the authored amounts to the shader's range.
  static constexpr float kOffsetScale = 0.15625f;

  void Start() override;
  void OnDestroy() override;

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  void SetShader(engine::Shader* shader) { shader_ = shader; }
  engine::Material* FlashMaterial() const { return material_.get(); }

  static void RegisterType(engine::TypeBuilder<FlashFX>& t);

 private:
  bool EnsureMaterial();

  float offset_x_ = 0.05f;
  float offset_y_ = 0.05f;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
};

}  // namespace cindral
