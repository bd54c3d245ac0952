#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Full-screen brightness: the image through 1 / level, the level kept in a preference. A level
// of 1 is a plain copy.
class GammaEffect : public PostFXEffect {
 public:
  static constexpr const char* kShaderName = "Cindral/PostFX/Gamma";
  static constexpr const char* kLevelKey = "GammaLevel";

  void Awake() override;

  // Takes the stored level, or the given default when none is stored.
  void Reload(float default_level);
  void Save();
  void ResetShader();

  float Level() const { return level_; }
  void SetLevel(float level) { level_ = level; }
  float DefaultLevel() const { return default_level_; }
  engine::Material* GammaMaterial() const { return material_.get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<GammaEffect>& t);

 private:
  engine::Ref<engine::Shader> shader_;
  float level_ = 1.0f;
  float default_level_ = 1.0f;
  std::unique_ptr<engine::Material> material_;
  bool warned_level_ = false;
  bool warned_shader_ = false;
};

}  // namespace cindral
