#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Scrolls texture offsets of its renderer's own material by rates per full turn of its
// driver, unwrapped over any number of turns.
class RotationDrivenMaterial : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetProperties(std::vector<std::string> names) { properties_ = std::move(names); }
  void SetRates(float horizontal, float vertical) {
    horizontal_rate_ = horizontal;
    vertical_rate_ = vertical;
  }
  engine::Material* TakenMaterial() const { return material_.Get(); }

  static void RegisterType(engine::TypeBuilder<RotationDrivenMaterial>& t);

 private:
  engine::Ref<PuzzleItemRotatable> driver_;
  std::vector<std::string> properties_;
  float horizontal_rate_ = 0.0f;
  float vertical_rate_ = 0.0f;

  engine::Ref<engine::Material> material_;
};

}  // namespace cindral
