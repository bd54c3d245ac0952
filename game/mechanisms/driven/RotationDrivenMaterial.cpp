/*
 * Scrolls a set of texture offsets in step with a driver's total angle. Start takes the renderer's
 * material once, and Update writes the same offset to each named property; without a material or a
 * driver it writes nothing.
 */
#include "game/mechanisms/driven/RotationDrivenMaterial.h"

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenMaterial::Start() {
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
    material_ = renderer->Material();
  }
}

void RotationDrivenMaterial::Update() {
  engine::Material* material = material_.Get();
  PuzzleItemRotatable* driver = driver_.Get();
  if (material == nullptr || driver == nullptr) return;
  // The offset is worked out afresh from the total angle, not added up per frame, so no error
  // builds up: 1260 degrees are 3.5 turns, and a rate of 0.5 gives 1.75.
  float turns = driver->TotalAngle() / 360.0f;
  engine::Vector2 offset(horizontal_rate_ * turns, vertical_rate_ * turns);
  for (const std::string& name : properties_) material->SetTextureOffset(name, offset);
}

void RotationDrivenMaterial::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }

void RotationDrivenMaterial::RegisterType(engine::TypeBuilder<RotationDrivenMaterial>& t) {
  using C = RotationDrivenMaterial;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("TexturePropertyNames", &C::properties_)
      .Field("HorizontalRate", &C::horizontal_rate_)
      .Field("VerticalRate", &C::vertical_rate_);
}

}  // namespace cindral
