/*
 * Runs a countdown and, when it has passed zero, moves an idle ripple from its pool to a random
 * spot and plays it on the known surfaces. Start builds the pool and arms the first countdown, so
 * the prefab and pool size must be set before it. Ripples return to the pool by disabling
 * themselves, with no call back to the spawner.
 */
#include "game/scenefx/liquids/GoopRippleSpawner.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

void GoopRippleSpawner::SetPrefab(GoopRipple* prefab, int pool_size) {
  ripple_prefab_ = prefab;
  pool_size_ = pool_size;
}

void GoopRippleSpawner::Start() {
  if (origin_.Get() == nullptr) origin_ = GetTransform();
  GoopRipple::FillPool(this, ripple_prefab_.Get(), pool_size_, ripples_, surfaces_);
  ResetCountdown();
}

void GoopRippleSpawner::ResetCountdown() {
  // The defaults give a wait between 0.4 and 0.6 seconds. The sum replaces the old countdown, so
  // time overrun on the last tick is not carried over.
  countdown_ = interval_ + engine::Random::Range(interval_jitter_.x, interval_jitter_.y);
}

void GoopRippleSpawner::Update() {
  // The frame that takes the countdown below zero only counts; the ripple starts on the following
  // one.
  if (countdown_ >= 0.0f) {
    countdown_ -= engine::Time::DeltaTime();
    return;
  }
  if (GoopRipple* ripple = GoopRipple::FirstIdle(ripples_)) {
    engine::Transform* origin = origin_.Get();
    // The origin is looked up on each tick and may be gone by now; the spawner's own position then
    // stands in.
    engine::Vector3 at = origin != nullptr ? origin->Position() : GetTransform()->Position();
    // Scatters along world x and z only, so the ripple keeps the origin's height, which matters
    // because the ring measures distance in three dimensions.
    at.x += engine::Random::Range(offset_range_x_.x, offset_range_x_.y);
    at.z += engine::Random::Range(offset_range_z_.x, offset_range_z_.y);
    ripple->GetTransform()->SetPosition(at);
    ripple->Play(surfaces_);
  }
  // Also reached when no ripple was idle, so a busy pool skips this tick and waits a full interval
  // rather than trying again every frame.
  ResetCountdown();
}

void GoopRippleSpawner::RegisterType(engine::TypeBuilder<GoopRippleSpawner>& t) {
  t.Base<engine::Behaviour>()
      .Field("surfaces", &GoopRippleSpawner::surfaces_)
      .Field("ripples", &GoopRippleSpawner::ripples_)
      .Field("ripplePrefab", &GoopRippleSpawner::ripple_prefab_)
      .Field("origin", &GoopRippleSpawner::origin_)
      .Field("offsetRangeX", &GoopRippleSpawner::offset_range_x_)
      .Field("offsetRangeZ", &GoopRippleSpawner::offset_range_z_)
      .Field("interval", &GoopRippleSpawner::interval_)
      .Field("intervalJitter", &GoopRippleSpawner::interval_jitter_)
      .Field("poolSize", &GoopRippleSpawner::pool_size_)
      .Message("ResetCountdown", &GoopRippleSpawner::ResetCountdown);
}

}  // namespace cindral
