/*
 * Runs a two-state clock over one material: state 0 holds offset 0 until the start delay has
 * passed, state 1 adds a step per frame time until the offset passes 1.
 */
#include "game/scenefx/textures/SteppedTextureOffset.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

void SteppedTextureOffset::Start() {
  // Written as a negated comparison so that NaN is refused too. Returning leaves material_ empty,
  // which keeps Update idle.
  if (frame_count_ <= 0 || !(frame_rate_ > 0.0f)) {
    engine::Log::Error(engine::Str("Texture steps: ", frame_count_, " frames at ", frame_rate_,
                                   " a second cannot be stepped"),
                       this);
    return;
  }
  step_ = 1.0f / static_cast<float>(frame_count_);
  if (auto* renderer = GetComponent<engine::Renderer>()) material_ = renderer->Material();
}

void SteppedTextureOffset::Update() {
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  elapsed_ += engine::Time::DeltaTime();
  if (state_ == 0) {
    offset_ = 0.0f;
    if (elapsed_ > start_delay_) {
      offset_ = step_;
      // The time beyond the delay counts towards the first frame, so passes do not drift.
      elapsed_ -= start_delay_;
      state_ = 1;
    }
  } else {
    float frame_time = 1.0f / frame_rate_;
    if (elapsed_ > frame_time) {
      offset_ += step_;
      elapsed_ -= frame_time;
    }
    // With 2 frames a pass shows 0.5 and 1.0; the next step, 1.5, resets to 0 and begins the delay
    // again.
    if (offset_ > 1.0f) {
      offset_ = 0.0f;
      state_ = 0;
    }
  }
  material->SetTextureOffset(property_, engine::Vector2(offset_, 0.0f));
}

void SteppedTextureOffset::RegisterType(engine::TypeBuilder<SteppedTextureOffset>& t) {
  using C = SteppedTextureOffset;
  t.Base<engine::Behaviour>()
      .Field("property", &C::property_)
      .Field("frameRate", &C::frame_rate_)
      .Field("startDelay", &C::start_delay_)
      .Field("frameCount", &C::frame_count_);
}

}  // namespace cindral
