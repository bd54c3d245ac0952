/*
 * Sets one material float from the component's current value and draws a texture region with that
 * material in the same call. The value, the region and the material are registered as fields as
 * well as having setters, so Apply reads them afresh each time.
 */
#include "game/core/MaterialFloatAnimator.h"

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"

namespace cindral {

void MaterialFloatAnimator::SetRegion(float x, float y, float width, float height) {
  source_x_ = x;
  source_y_ = y;
  width_ = width;
  height_ = height;
}

void MaterialFloatAnimator::Apply(engine::Texture* texture, float x, float y, float width,
                                  float height, float r, float g, float b, float a) {
  engine::Material* material = material_.Get();
  if (material != nullptr) {
    // Must come before the draw for it to show the current value. With no property name the
    // material is used as it is.
    if (!property_name_.empty()) material->SetFloat(property_name_, value_);
  } else if (!reported_) {
    // Apply may run every frame, so the flag limits the error to one per component.
    reported_ = true;
    engine::Log::Error("MaterialFloatAnimator has no material; its region is drawn plain", this);
  }
  // The region as a fraction of the texture; a texture of no size shows whole.
  engine::Rect source(0.0f, 0.0f, 1.0f, 1.0f);
  // The size check also keeps the divisions below from dividing by zero.
  if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    // Pixels become fractions: in a texture 256 wide, a region at x = 32 and 64 wide gives 0.125
    // and 0.25.
    source = engine::Rect(source_x_ / w, source_y_ / h, width_ / w, height_ / h);
  }
  engine::Graphics::DrawTexture(engine::Rect(x, y, width, height), texture, source, 0, 0, 0, 0,
                                engine::Color(r, g, b, a), material);
}

void MaterialFloatAnimator::RegisterType(engine::TypeBuilder<MaterialFloatAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("material", &MaterialFloatAnimator::material_)
      .Field("propertyName", &MaterialFloatAnimator::property_name_)
      .Field("value", &MaterialFloatAnimator::value_)
      .Field("sourceX", &MaterialFloatAnimator::source_x_)
      .Field("sourceY", &MaterialFloatAnimator::source_y_)
      .Field("width", &MaterialFloatAnimator::width_)
      .Field("height", &MaterialFloatAnimator::height_);
}

}  // namespace cindral
