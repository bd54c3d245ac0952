/*
 * Moves an object by the summed offset of its noise channels. Each Update starts again from the
 * position stored in Start, so offsets do not build up from frame to frame.
 */
#include "game/camera/PerlinWobble.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void PerlinWobble::Start() { rest_position_ = GetTransform()->LocalPosition(); }

void PerlinWobble::Update() {
  engine::Vector3 offset = PerlinChannel::SampleAll(channels_, engine::Time::DeltaTime());
  GetTransform()->SetLocalPosition(rest_position_ + offset);
  // The amplitude total is worked out just when somebody listens.
  if (Wobbled.HasHandlers())
    Wobbled.Invoke(this, PerlinWobbleArgs{offset, PerlinChannel::TotalAmplitude(channels_)});
}

void PerlinWobble::RegisterType(engine::TypeBuilder<PerlinWobble>& t) {
  t.Base<engine::Behaviour>().Field("Channels", &PerlinWobble::channels_);
}

}  // namespace cindral
