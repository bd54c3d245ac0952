#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A colour that machines write directly (glows, lamps) and that the renderer on the object
// shows as its material's main colour once per frame.
class ColourHolder : public engine::Behaviour {
 public:
  engine::Color colour = engine::Color(1, 1, 1, 1);

  void Start() override;
  void LateUpdate() override;

  static void RegisterType(engine::TypeBuilder<ColourHolder>& t);

 private:
  void Show();

  engine::Ref<engine::Renderer> renderer_;
  bool shown_once_ = false;
  engine::Color shown_;
};

}  // namespace cindral
