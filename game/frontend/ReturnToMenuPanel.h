#pragma once

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

// A panel shown and hidden by animation clips; it takes input only once its show clip has
// finished, and its button returns to the front end.
class ReturnToMenuPanel : public engine::Behaviour {
 public:
  void Show();
  void Hide();
  void ReturnToMenu();

  bool Accepting() const;
  void SetParts(engine::Component* panel, engine::Animation* animation,
                engine::AnimationClip* show_clip, engine::AnimationClip* hide_clip);

  static void RegisterType(engine::TypeBuilder<ReturnToMenuPanel>& t);

 private:
  enum class Done { kShown, kHidden };

  engine::Coroutine PlayClip(engine::Ref<engine::AnimationClip> clip, Done done);
  void SetBlocksRaycasts(bool blocks);

  engine::Ref<engine::Component> panel_;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::AnimationClip> show_clip_;
  engine::Ref<engine::AnimationClip> hide_clip_;
  engine::Ref<engine::CanvasGroup> canvas_group_;
};

}  // namespace cindral
