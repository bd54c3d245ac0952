#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace cindral {

// Sets one animated colour (or only its alpha) on the interface graphics of its object, and of
// its children present at start, every frame.
class GraphicColourAnimator : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetColour(const engine::Color& colour) { colour_ = colour; }
  void SetIncludeChildren(bool include) { include_children_ = include; }
  void SetOnlyAlpha(bool only_alpha) { only_alpha_ = only_alpha; }

  static void RegisterType(engine::TypeBuilder<GraphicColourAnimator>& t);

 private:
  bool include_children_ = false;
  bool only_alpha_ = false;
  engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<engine::Ref<engine::Graphic>> graphics_;
};

}  // namespace cindral
