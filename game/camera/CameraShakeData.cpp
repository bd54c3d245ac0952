/*
 * Registers both shake curves as named fields so that the type registry knows them.
 */
#include "game/camera/CameraShakeData.h"

namespace cindral {

void CameraShakeData::RegisterType(engine::TypeBuilder<CameraShakeData>& t) {
  t.Field("MagnitudeCurve", &CameraShakeData::magnitude_curve)
      .Field("SpeedCurve", &CameraShakeData::speed_curve);
}

}  // namespace cindral
