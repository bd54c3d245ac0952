#include "engine/render/Light.h"

namespace engine {

void Light::RegisterType(TypeBuilder<Light>& t) {
  t.Base<Behaviour>()
      .Field("color", &Light::color_)
      .Field("intensity", &Light::intensity_)
      .Field("cullingMask", &Light::culling_mask_);
}

}  // namespace engine
