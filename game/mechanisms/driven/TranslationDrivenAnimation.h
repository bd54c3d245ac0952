#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "game/mechanisms/driven/TranslationDrivenBase.h"

namespace cindral {

// Holds a legacy clip at the normalised time given by how far its driver has moved (over the
// max distance) and poses it at once.
class TranslationDrivenAnimation : public TranslationDrivenBase {
 public:
  void Start() override;
  void Update() override;

  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetClipName(const std::string& name) { clip_name_ = name; }
  engine::AnimationState* State() const { return state_.Get(); }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenAnimation>& t);

 private:
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;

  engine::Ref<engine::AnimationState> state_;
};

}  // namespace cindral
