/*
 * Poses an actor from one of its animation clips while the playhead is inside this cutscene clip.
 * OnEnter finds the animation by name, binds its curves once and announces the start through
 * Played. OnUpdate then turns the local time into a sample time, mirrored when reversed, and Pose
 * samples the bound curves there.
 */
#include "engine/cutscene/CutsceneAnimationClip.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/CutsceneSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

CutsceneAnimationClip::CutsceneAnimationClip() = default;
CutsceneAnimationClip::~CutsceneAnimationClip() = default;

Event<AnimationClipPlayedArgs>& CutsceneAnimationClip::Played() {
  CutsceneSystem* system = CutsceneSystem::Current();
  // Without a World there is nothing to raise it; handlers added then go nowhere.
  static Event<AnimationClipPlayedArgs> detached;
  return system != nullptr ? system->animation_clip_played : detached;
}

void CutsceneAnimationClip::OnEnter() {
  GameObject* actor = Actor();
  if (actor == nullptr) {
    std::string name = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    Log::Warning(Str("Animation clip '", name, "' (", clip_, ") has no actor to play on"), this);
    return;
  }
  // Counts only entries that found an actor, whether or not the animation is found below.
  ++play_count_;
  // The same value OnUpdate computes for time 0, so sampled_time_ is already right before the
  // first update.
  sampled_time_ = reverse_ ? Length() : 0.0f;
  // Cleared before the lookup so that, if it fails, Pose does nothing instead of using the clip
  // and bindings of an earlier entry.
  posed_ = nullptr;
  bindings_.clear();
  auto* animation = actor->GetComponent<Animation>();
  AnimationClip* clip = animation != nullptr ? animation->GetClip(clip_) : nullptr;
  if (clip == nullptr) {
    Log::Warning(Str("Animation clip '", GetGameObject()->Name(), "': the actor '", actor->Name(),
                     "' has no animation clip '", clip_, "' to pose"),
                 this);
  } else {
    posed_ = clip;
    clip->BindCurves(actor, bindings_);
  }
  // Raised even when the actor has no such animation, so a listener cannot take it as a sign that
  // poses follow.
  AnimationClipPlayedArgs args;
  args.target = actor->GetTransform();
  args.clip = clip_;
  args.record = record_;
  args.forward = !reverse_;
  args.sound = sound_;
  Played().Invoke(this, args);
}

void CutsceneAnimationClip::OnUpdate(float time, float) {
  // Reversed, a clip of length 2 at local time 0.5 samples 1.5 and reaches 0 at its end.
  sampled_time_ = reverse_ ? Length() - time : time;
  Pose(sampled_time_);
}

void CutsceneAnimationClip::Pose(float time) {
  const AnimationClip* clip = posed_.Get();
  if (clip == nullptr) return;
  // The pose lives for this one sample, and Finish comes after SampleBound has worked on it.
  AnimationPose pose;
  clip->SampleBound(bindings_, time, pose);
  pose.Finish();
}

std::string CutsceneAnimationClip::Info() const {
  return Str("Animation ", clip_, reverse_ ? " (reversed)" : "");
}

void CutsceneAnimationClip::RegisterType(TypeBuilder<CutsceneAnimationClip>& t) {
  t.Base<CutsceneClip>()
      .Category("Animation")
      .Description("Plays an animation clip of the actor")
      .Field("clip", &CutsceneAnimationClip::clip_)
      .Field("reverse", &CutsceneAnimationClip::reverse_)
      .Field("record", &CutsceneAnimationClip::record_)
      .Field("sound", &CutsceneAnimationClip::sound_);
}

}  // namespace engine
