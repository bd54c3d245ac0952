#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableGraph.h"
#include "engine/base/Ref.h"
#include "game/mechanisms/driven/TranslationDrivenBase.h"

namespace cindral {

// Holds a clip played on an animator through a playable graph at the part of its duration
// given by how far its driver has moved (over the max distance).
class TranslationDrivenAnimationPlayable : public TranslationDrivenBase {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void SetAnimator(engine::Animator* animator) { animator_ = animator; }
  void SetClip(engine::AnimationClip* clip) { clip_ = clip; }
  const engine::AnimationClipPlayable& Playable() const { return playable_; }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenAnimationPlayable>& t);

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::AnimationClip> clip_;

  engine::AnimationClipPlayable playable_;
  engine::PlayableGraph graph_;
};

}  // namespace cindral
