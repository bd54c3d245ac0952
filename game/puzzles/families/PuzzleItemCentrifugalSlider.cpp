/*
 * Pushes a spring slider along its axis in proportion to the spin of a linked item, and chooses
 * the spring strength anew each frame. Update first adds to the velocity, then sets the spring,
 * then runs the base update with both, and last sets the glow from the resulting position.
 */
#include "game/puzzles/families/PuzzleItemCentrifugalSlider.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Vector3;

void PuzzleItemCentrifugalSlider::Start() {
  PuzzleItemSpringSlider::Start();
  // Saved because Update overwrites the spring strength every frame. A strength set from outside
  // after this point lasts only until the next Update.
  authored_spring_strength_ = SpringStrength();
  if (rotating_puzzle_.Get() == nullptr)
    engine::Log::Error("PuzzleItemCentrifugalSlider: no RotatingPuzzle; nothing pushes it out",
                       this);
}

void PuzzleItemCentrifugalSlider::Update() {
  const float dt = engine::Time::DeltaTime();
  const PuzzleItemSlider* gate = gate_slider_.Get();
  if (gate == nullptr || gate->NormalisedPosition() > gate_threshold_) {
    float spin = 0.0f;
    if (const PuzzleItemRotatable* rotatable = rotating_puzzle_.Get())
      spin = std::fabs(rotatable->AngularVelocity());
    // The sign of the spin is already gone, so both directions push outwards. With a full speed of
    // 360, a spin of 180 gives 0.5 and 1000 is capped at 1; a full speed of zero or less gives no
    // push and avoids the division.
    float share = full_speed_ > 0.0f ? engine::Mathf::Clamp01(spin / full_speed_) : 0.0f;
    Vector3& velocity = MutableVelocity();
    velocity += SlideDirection() * (dt * outward_force_ * share);
    if (use_gravity_) {
      Vector3 d = WorldDirection().Normalized();
      // Only the part of gravity along the slide counts: all of it when the slide points straight
      // down, none when level, and a pull inwards when it points up.
      velocity +=
          SlideDirection() * (Vector3::Dot(d, Vector3::Down()) * 9.81f * gravity_scale_ * dt);
    }
  }
  // Forcing out is tested first, so it wins over the hold slider. The negative strength turns the
  // pull towards rest into a push away from it.
  if (forced_out_) {
    SetSpringStrength(-force_out_strength_);
  } else if (const PuzzleItemSlider* hold = hold_slider_.Get()) {
    SetSpringStrength(hold->NormalisedPosition() > 0.05f ? 0.0f : authored_spring_strength_);
  } else {
    SetSpringStrength(authored_spring_strength_);
  }
  PuzzleItemSpringSlider::Update();
  UpdateGlow();
}

void PuzzleItemCentrifugalSlider::UpdateGlow() {
  auto* renderer = GetComponent<engine::Renderer>();
  engine::Material* shared = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
  // The shared material: every object using it glows alike.
  if (shared != nullptr)
    shared->SetFloat(kGlowProperty,
                     engine::Mathf::Lerp(glow_min_, glow_max_, NormalisedPosition()));
}

void PuzzleItemCentrifugalSlider::RegisterType(
    engine::TypeBuilder<PuzzleItemCentrifugalSlider>& t) {
  using C = PuzzleItemCentrifugalSlider;
  t.Base<PuzzleItemSpringSlider>()
      .Description("Move out the slider depending on the speed of the RotatingPuzzle")
      .Field("RotatingPuzzle", &C::rotating_puzzle_)
      .Field("GateSlider", &C::gate_slider_)
      .Field("GateThreshold", &C::gate_threshold_)
      .Field("OutwardForce", &C::outward_force_)
      .Field("UseGravity", &C::use_gravity_)
      .Field("GravityScale", &C::gravity_scale_)
      .Field("FullSpeed", &C::full_speed_)
      .Field("HoldSlider", &C::hold_slider_)
      .Field("ForceOutStrength", &C::force_out_strength_)
      .Field("GlowMin", &C::glow_min_)
      .Field("GlowMax", &C::glow_max_)
      .Message("SetForcedOut", &C::SetForcedOut);
}

}  // namespace cindral
