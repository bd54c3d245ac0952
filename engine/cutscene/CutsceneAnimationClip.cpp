#include "engine/cutscene/CutsceneAnimationClip.h"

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
  ++play_count_;
  sampled_time_ = reverse_ ? Length() : 0.0f;
  AnimationClipPlayedArgs args;
  args.target = actor->GetTransform();
  args.clip = clip_;
  args.record = record_;
  args.forward = !reverse_;
  args.sound = sound_;
  Played().Invoke(this, args);
}

void CutsceneAnimationClip::OnUpdate(float time, float) {
  sampled_time_ = reverse_ ? Length() - time : time;
}

std::string CutsceneAnimationClip::Info() const {
  return Str("Animation ", clip_, reverse_ ? " (reversed)" : "");
}

void CutsceneAnimationClip::RegisterType(TypeBuilder<CutsceneAnimationClip>& t) {
  t.Base<CutsceneClip>()
      .Field("clip", &CutsceneAnimationClip::clip_)
      .Field("reverse", &CutsceneAnimationClip::reverse_)
      .Field("record", &CutsceneAnimationClip::record_)
      .Field("sound", &CutsceneAnimationClip::sound_);
}

}  // namespace engine
