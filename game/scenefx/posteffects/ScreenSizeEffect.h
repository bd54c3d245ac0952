#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Lays a texture authored for a 16:9 screen over the frame, cropped to the screen's shape.
class ScreenSizeEffect : public PostFXEffect {
 public:
  static constexpr const char* kCropProperty = "_Crop";
  static constexpr const char* kOverlayProperty = "_Overlay";
  static constexpr const char* kValueAProperty = "_ValueA";
  static constexpr const char* kValueBProperty = "_ValueB";
  static constexpr const char* kFadeProperty = "_Fade";
  static constexpr const char* kRectProperty = "_Rect";
  static constexpr float kDesignAspect = 1.7777778f;

  void Start() override;
  void OnDestroy() override;

  // A fresh material each time; the one it replaces goes with it.
  void Show();
  void Hide() { SetEnabled(false); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  // (left, 0, right, 1) of the overlay the screen shows.
  static engine::Vector4 CropRect(int screen_width, int screen_height);

  void SetShader(engine::Shader* shader) { shader_ = shader; }
  void SetOverlay(engine::Texture* overlay) { overlay_ = overlay; }
  engine::Material* OverlayMaterial() const { return material_.get(); }

  static void RegisterType(engine::TypeBuilder<ScreenSizeEffect>& t);

 private:
  float value_a_ = 0.0f;
  float value_b_ = 0.0f;
  engine::Ref<engine::Shader> shader_;
  engine::Ref<engine::Texture> overlay_;
  std::unique_ptr<engine::Material> material_;
};

}  // namespace cindral
