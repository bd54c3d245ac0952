/*
 * Registers the two pitch bounds as named fields on top of the outward base type.
 */
#include "game/camera/CameraLimitsOutwardPitch.h"

namespace cindral {

void CameraLimitsOutwardPitch::RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitch>& t) {
  t.Base<CameraLimitsOutward>()
      .Field("PitchMin", &CameraLimitsOutwardPitch::pitch_min_)
      .Field("PitchMax", &CameraLimitsOutwardPitch::pitch_max_);
}

}  // namespace cindral
