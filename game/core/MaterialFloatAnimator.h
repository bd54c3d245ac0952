#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Draws a region of a texture with its own material, after setting one float of that
// material (animated on the component by clips). Screen overlays hand it their rectangle and
// colour; the region's size in pixels is also what they size their rectangle by.
class MaterialFloatAnimator : public engine::Behaviour {
 public:
  // Sets the float, then draws the texture's region into the screen rectangle with the colour.
  // Without a material the region is drawn plain (logged once).
  void Apply(engine::Texture* texture, float x, float y, float width, float height, float r,
             float g, float b, float a);

  // The region's size in pixels.
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetRegion(float x, float y, float width, float height);
  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }
  void SetMaterial(engine::Material* material) { material_ = material; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<MaterialFloatAnimator>& t);

 private:
  engine::Ref<engine::Material> material_;
  std::string property_name_;
  float value_ = 0.0f;
  // The region of the texture, in pixels from its bottom left.
  float source_x_ = 0.0f;
  float source_y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  bool reported_ = false;
};

}  // namespace cindral
