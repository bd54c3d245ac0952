/*
 * Drives a pooled ring wave whose enabled flag doubles as its busy flag: Play sets it, the end of
 * the lifetime or a refused value clears it, and FirstIdle reads it to find a free ripple. While
 * enabled, Update grows the ring and overwrites the ripple offsets of the surface vertices within
 * it. The surfaces add those offsets to their heights and fade them out, so a finished ripple
 * cleans up nothing itself.
 */
#include "game/scenefx/liquids/GoopRipple.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

// A fresh pool copy has to start disabled, or FirstIdle would take it for a running one.
void GoopRipple::Awake() { SetEnabled(false); }

void GoopRipple::SetShape(float lifetime, float start_radius, float amplitude, float frequency,
                          float speed) {
  lifetime_ = lifetime;
  start_radius_ = start_radius;
  amplitude_ = amplitude;
  frequency_ = frequency;
  speed_ = speed;
}

// Restarts the ring from its first radius with the full lifetime, even if it was still running.
// The surface list is copied, so later changes to the caller's list do not reach this run.
void GoopRipple::Play(const std::vector<engine::Ref<GoopSurface>>& surfaces) {
  surfaces_ = surfaces;
  SetEnabled(true);
  ring_radius_ = start_radius_;
  remaining_ = lifetime_;
}

void GoopRipple::Refuse(const char* why) {
  // The flag is never reset, so a pooled ripple that is played again and again with the same bad
  // value logs one error in all.
  if (!refused_logged_)
    engine::Log::Error(engine::Str("GoopRipple: ", why, "; the ripple adds nothing"), this);
  refused_logged_ = true;
  SetEnabled(false);
}

void GoopRipple::FillPool(engine::Component* owner, GoopRipple* prefab, int pool_size,
                          std::vector<engine::Ref<GoopRipple>>& ripples,
                          std::vector<engine::Ref<GoopSurface>>& surfaces) {
  if (prefab != nullptr) {
    for (int i = 0; i < pool_size; ++i) {
      if (GoopRipple* ripple = engine::Instantiate(prefab, owner->GetTransform()))
        ripples.emplace_back(ripple);
    }
  }
  // The owner's own surface is added at most once; a second entry would make Update compute and
  // write the same offsets twice.
  GoopSurface* own = owner->GetComponent<GoopSurface>();
  if (own == nullptr) return;
  for (const engine::Ref<GoopSurface>& surface : surfaces)
    if (surface.Get() == own) return;
  surfaces.emplace_back(own);
}

GoopRipple* GoopRipple::FirstIdle(const std::vector<engine::Ref<GoopRipple>>& ripples) {
  for (const engine::Ref<GoopRipple>& ref : ripples) {
    GoopRipple* ripple = ref.Get();
    if (ripple != nullptr && !ripple->Enabled()) return ripple;
  }
  return nullptr;
}

void GoopRipple::Update() {
  float dt = engine::Time::DeltaTime();
  remaining_ -= dt;
  // A remainder of exactly 0 still runs one more pass, with a peak of 0, which writes zero offsets
  // inside the ring.
  if (remaining_ < 0.0f) {
    SetEnabled(false);
    return;
  }
  // remaining / lifetime with a lifetime of 0 (and a paused clock) is 0 / 0.
  if (!(lifetime_ > 0.0f) || !std::isfinite(lifetime_)) {
    Refuse("its lifetime must be a positive number");
    return;
  }
  // Falls from 1 to 0 over the lifetime and scales both growth and height. Over a whole run the
  // radius grows by about speed * lifetime / 2: with speed 4 and lifetime 2, by about 4.
  float f = remaining_ / lifetime_;
  ring_radius_ += speed_ * f * dt;
  if (!std::isfinite(ring_radius_) || !std::isfinite(amplitude_) || !std::isfinite(frequency_)) {
    Refuse("its radius, amplitude or frequency is not a number");
    return;
  }
  // Inside the ring (d < radius) needs a positive radius, so the division below is safe; the
  // squared test spares the root for the vertices outside.
  if (!(ring_radius_ > 0.0f)) return;
  engine::Vector3 centre = GetTransform()->Position();
  float peak = f * amplitude_;
  float r2 = ring_radius_ * ring_radius_;
  for (const engine::Ref<GoopSurface>& ref : surfaces_) {
    GoopSurface* surface = ref.Get();
    if (surface == nullptr) continue;
    int n = surface->VertexCount();
    for (int j = 0; j < n; ++j) {
      float d2 = (surface->GetVertexWorldPosition(j) - centre).SqrMagnitude();
      // Written as a negation so that a distance that is not a number is skipped too.
      if (!(d2 < r2)) continue;
      float delta = std::sqrt(d2) - ring_radius_;
      // Rounding in the root can bring a vertex just inside the ring onto its edge.
      if (!(delta < 0.0f)) continue;
      // The sine is 0 at the edge and the last factor is 0 at the centre, so the wave joins the
      // calm surface at both ends. With radius 1.5 and distance 1, delta is -0.5 and the factor
      // 2/3. The offset is set, not added, so where two rings overlap the later writer wins.
      surface->SetRippleOffset(j,
                               peak * std::sin(delta * frequency_) * (delta / ring_radius_ + 1.0f));
    }
  }
}

void GoopRipple::RegisterType(engine::TypeBuilder<GoopRipple>& t) {
  t.Base<engine::Behaviour>()
      .Field("lifetime", &GoopRipple::lifetime_)
      .Field("startRadius", &GoopRipple::start_radius_)
      .Field("amplitude", &GoopRipple::amplitude_)
      .Field("frequency", &GoopRipple::frequency_)
      .Field("speed", &GoopRipple::speed_);
}

}  // namespace cindral
