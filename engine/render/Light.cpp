/*
 * Checks the light settings that can be refused and registers the type's fields. A refused value
 * is logged as an error and the old one stays.
 */
#include "engine/render/Light.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void Light::SetRange(float range) {
  // NaN is not less than 0, so the sign test alone would let it in.
  if (!std::isfinite(range) || range < 0.0f) {
    Log::Error(Str("Light: range ", range, " must be a number of at least 0; ignored"), this);
    return;
  }
  range_ = range;
}

void Light::SetRenderMode(LightRenderMode mode) {
  int value = static_cast<int>(mode);
  if (value < 0 || value > 2) {
    Log::Error(Str("Light: render mode ", value, " is not one of 0, 1, 2; ignored"), this);
    return;
  }
  render_mode_ = mode;
}

void Light::RegisterType(TypeBuilder<Light>& t) {
  // Range and render mode are registered with their setters, so values set that way are checked
  // too.
  t.Base<Behaviour>()
      .Field("color", &Light::color_)
      .Field("intensity", &Light::intensity_)
      .Field("cullingMask", &Light::culling_mask_)
      .Field("type", &Light::type_)
      .Property("range", &Light::Range, &Light::SetRange)
      .Field("spotAngle", &Light::spot_angle_)
      .Property("renderMode", &Light::RenderMode, &Light::SetRenderMode);
}

}  // namespace engine
