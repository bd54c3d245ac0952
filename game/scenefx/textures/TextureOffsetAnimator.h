#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Puts an animated offset (and, when asked, scale) on named textures of its renderer's first
// own material, every frame.
class TextureOffsetAnimator : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetTextureNames(std::vector<std::string> names) { texture_names_ = std::move(names); }
  void SetOffset(const engine::Vector2& offset) { offset_ = offset; }
  void SetScale(bool animate, const engine::Vector2& scale) {
    animate_scale_ = animate;
    scale_ = scale;
  }

  static void RegisterType(engine::TypeBuilder<TextureOffsetAnimator>& t);

 private:
  std::vector<std::string> texture_names_;
  engine::Vector2 offset_;
  bool animate_scale_ = false;
  engine::Vector2 scale_{1.0f, 1.0f};
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace cindral
