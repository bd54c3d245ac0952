/*
 * Adds a spring pull to the base slider while no finger holds it. Each Update picks the limit
 * sound, changes the shared velocity, then lets the base Update run on both. Start has to run
 * first, since it captures the sound used while touched.
 */
#include "game/puzzles/families/PuzzleItemSpringSlider.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Vector3;

void PuzzleItemSpringSlider::Start() {
  PuzzleItemSlider::Start();
  // Kept because Update overwrites the base's limit sound whenever a release sound is set.
  touched_hit_audio_ = LimitHitAudio();
  if (force_spring_to_initial_position_) spring_to_initial_position_ = true;
}

void PuzzleItemSpringSlider::Update() {
  bool touched = IsTouched();
  if (release_hit_audio_.IsValid())
    SetLimitHitAudio(touched ? touched_hit_audio_ : release_hit_audio_);
  // An inert slider has no length to measure the offset by; the base reports it.
  if (!touched && spring_strength_ != 0.0f && !IsInert()) {
    float k = 1.0f;
    if (spring_to_initial_position_) {
      Vector3 rest = StartPosition() + SlideDirection() * (InitialPosition() * Length());
      // Signed share of the length: 0.5 past rest on a length of 1 gives 0.5, and below rest it
      // turns negative, so the pull reverses.
      k = Vector3::Dot(GetTransform()->LocalPosition() - rest, SlideDirection()) / Length();
    }
    MutableVelocity() -= SlideDirection() * (spring_strength_ * engine::Time::DeltaTime() * k);
  }
  PuzzleItemSlider::Update();
}

void PuzzleItemSpringSlider::RegisterType(engine::TypeBuilder<PuzzleItemSpringSlider>& t) {
  using C = PuzzleItemSpringSlider;
  t.Base<PuzzleItemSlider>()
      .Description("A slider than springs back to default position")
      .Field("SpringStrength", &C::spring_strength_)
      .Field("SpringToInitialPosition", &C::spring_to_initial_position_)
      .Field("ForceSpringToInitialPosition", &C::force_spring_to_initial_position_)
      .Field("ReleaseHitAudio", &C::release_hit_audio_);
}

}  // namespace cindral
