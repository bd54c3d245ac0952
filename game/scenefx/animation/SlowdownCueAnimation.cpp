/*
 * Slows a playing clip near chosen frames, flashes a material value just after each one and plays
 * a sound as it is passed. The face's focus events switch the component on and off, so Update
 * works only while the face is focused. Each update wraps the clip's time into one cycle, sets the
 * glow of each cue while finding the nearest, compares that signed distance with the previous one,
 * and finally sets the speed through SpeedAt.
 */
#include "game/scenefx/animation/SlowdownCueAnimation.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void SlowdownCue::RegisterStruct(engine::StructBuilder<SlowdownCue>& s) {
  s.Field("frame", &SlowdownCue::frame)
      .Field("renderer", &SlowdownCue::renderer)
      .Field("property", &SlowdownCue::property)
      .Field("glowTime", &SlowdownCue::glow_time)
      .Field("clip", &SlowdownCue::clip);
}

void SlowdownCueAnimation::Start() {
  if (Face* face = face_.Get()) {
    focused_ = face->OnFocused.Add(this, &SlowdownCueAnimation::OnFaceFocused);
    unfocused_ = face->OnUnfocused.Add(this, &SlowdownCueAnimation::OnFaceUnfocused);
  } else {
    engine::Log::Error("Slow-down cues: there is no face to watch", this);
  }
  // The subscriptions outlive the disabling, so a later focus can enable the component again.
  SetEnabled(false);
  previous_distance_ = kNoDistance;
}

void SlowdownCueAnimation::OnDestroy() {
  focused_.Reset();
  unfocused_.Reset();
}

void SlowdownCueAnimation::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
}

void SlowdownCueAnimation::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(false);
}

float SlowdownCueAnimation::SpeedAt(float t) const {
  float speed = 1.0f;
  // The window and the cue positions are given in frames; dividing by the frame rate puts them in
  // seconds like t.
  float window = window_ / kCueFrameRate;
  for (const SlowdownCue& cue : cues_) {
    // Distance counts the same before and after a cue. Inside the window, 0.25 seconds away gives
    // a speed a quarter of the way from the minimum to 1, and the slowest of overlapping cues
    // wins.
    float v = std::fabs(t - cue.frame / kCueFrameRate);
    // The slowing ramps over one second, whatever the window.
    if (v < window)
      speed = std::min(speed, engine::Mathf::Lerp(minimum_speed_, 1.0f, engine::Mathf::Clamp01(v)));
  }
  return speed;
}

void SlowdownCueAnimation::Update() {
  auto* animation = GetComponent<engine::Animation>();
  if (animation == nullptr || !animation->IsPlaying(clip_name_)) return;
  engine::AnimationState* state = animation->GetState(clip_name_);
  if (state == nullptr) return;
  float length = state->Length();
  // Written so that NaN fails too; a zero or NaN length would make the remainder below NaN.
  if (!(length > 0.0f) || !std::isfinite(length)) {
    if (!length_logged_) {
      length_logged_ = true;
      engine::Log::Error(
          engine::Str("Slow-down cues: the clip '", clip_name_, "' has no length to cycle"), this);
    }
    return;
  }
  // A looping state's time keeps growing, so 23.5 seconds in a 10 second clip becomes 3.5.
  float t = std::fmod(state->Time(), length);
  float nearest = std::numeric_limits<float>::max();
  int nearest_index = -1;
  for (size_t i = 0; i < cues_.size(); ++i) {
    const SlowdownCue& cue = cues_[i];
    float v = t - cue.frame / kCueFrameRate;
    // Full just after the cue, then fading in a straight line: 0.5 seconds into a glow time of 2
    // gives 0.75. A glow time of zero fails the range test, so it never divides.
    float glow = v > 0.0f && v < cue.glow_time ? 1.0f - v / cue.glow_time : 0.0f;
    if (engine::Renderer* renderer = cue.renderer.Get()) {
      if (engine::Material* material = renderer->Material()) material->SetFloat(cue.property, glow);
    }
    // Compared by size but stored with its sign, which tells whether the cue lies ahead (negative)
    // or behind (positive). On a tie the earlier entry stays.
    if (std::fabs(v) < std::fabs(nearest)) {
      nearest = v;
      nearest_index = static_cast<int>(i);
    }
  }
  // Going from negative to positive, say -0.01 to 0.02, means a cue was just passed. Moving from a
  // passed cue to the next one goes the other way and stays silent.
  if (nearest > 0.0f && nearest_index >= 0 && previous_distance_ < 0.0f) {
    std::optional<std::string> lens;
    GogglesController* goggles = GogglesController::Instance();
    // The sound needs an active lens, though which lens it is makes no difference; glow and
    // slowing do not depend on it.
    if (goggles != nullptr && goggles->TryGetActiveLens(lens)) {
      if (engine::AudioClip* clip = cues_[nearest_index].clip.Get()) {
        GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(),
                                 GetTransform()->Position(), 1.0f);
      }
    }
  }
  // Stored after the comparison, so the next update sees this frame's sign.
  previous_distance_ = nearest;
  state->SetSpeed(SpeedAt(t));
}

void SlowdownCueAnimation::RegisterType(engine::TypeBuilder<SlowdownCueAnimation>& t) {
  using C = SlowdownCueAnimation;
  t.Base<engine::Behaviour>()
      .Field("cues", &C::cues_)
      .Field("minimumSpeed", &C::minimum_speed_)
      .Field("window", &C::window_)
      .Field("clipName", &C::clip_name_)
      .Field("face", &C::face_);
}

}  // namespace cindral
