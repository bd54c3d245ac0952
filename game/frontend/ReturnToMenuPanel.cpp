/*
 * Plays a panel in and out through one coroutine, PlayClip, which Show and Hide each start after
 * stopping whatever run came before. The raycast flag on the panel's canvas group doubles as the
 * input state: it goes off before a clip starts and comes on only after a show clip has ended, and
 * Accepting reads that same flag. ReturnToMenu closes input first and then hands over to the scene
 * loader.
 */
#include "game/frontend/ReturnToMenuPanel.h"

#include "engine/base/Log.h"
#include "game/core/SceneLoader.h"

namespace cindral {

void ReturnToMenuPanel::SetParts(engine::Component* panel, engine::Animation* animation,
                                 engine::AnimationClip* show_clip,
                                 engine::AnimationClip* hide_clip) {
  panel_ = panel;
  animation_ = animation;
  show_clip_ = show_clip;
  hide_clip_ = hide_clip;
}

void ReturnToMenuPanel::Show() {
  engine::Component* panel = panel_.Get();
  if (panel == nullptr) {
    engine::Log::Error("ReturnToMenuPanel: no panel to show", this);
    return;
  }
  // Looked up on every Show; until the first one there is no group, so Accepting is false and
  // SetBlocksRaycasts does nothing.
  canvas_group_ = panel->GetComponent<engine::CanvasGroup>();
  // Zeroed before activation, so the panel cannot appear at its old opacity ahead of the clip.
  if (engine::CanvasGroup* group = canvas_group_.Get()) group->SetAlpha(0.0f);
  // No input until the show clip has finished.
  SetBlocksRaycasts(false);
  panel->GetGameObject()->SetActive(true);
  // A hide run still waiting on its clip would otherwise deactivate the panel that was just shown.
  StopAllCoroutines();
  StartCoroutine(PlayClip(show_clip_, Done::kShown));
}

void ReturnToMenuPanel::Hide() {
  // A show run left waiting would switch input back on during the hide.
  StopAllCoroutines();
  SetBlocksRaycasts(false);
  StartCoroutine(PlayClip(hide_clip_, Done::kHidden));
}

void ReturnToMenuPanel::ReturnToMenu() {
  StopAllCoroutines();
  SetBlocksRaycasts(false);
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->ReturnToFrontEnd();
  } else {
    engine::Log::Error("ReturnToMenuPanel: no scene loader to return to the front end", this);
  }
}

bool ReturnToMenuPanel::Accepting() const {
  const engine::CanvasGroup* group = canvas_group_.Get();
  return group != nullptr && group->BlocksRaycasts();
}

engine::Coroutine ReturnToMenuPanel::PlayClip(engine::Ref<engine::AnimationClip> clip, Done done) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) {
    engine::Log::Error("ReturnToMenuPanel: no animation to play its clips", this);
  } else {
    animation->SetClip(clip.Get());
    animation->Play();
  }
  while (animation_ && animation_->IsPlaying()) co_await engine::NextFrame{};
  // Without an animation the wait ends at once, so the panel still reaches its final state, only
  // without the motion.
  if (done == Done::kShown) {
    SetBlocksRaycasts(true);
  } else if (engine::Component* panel = panel_.Get()) {
    panel->GetGameObject()->SetActive(false);
  }
}

void ReturnToMenuPanel::SetBlocksRaycasts(bool blocks) {
  if (engine::CanvasGroup* group = canvas_group_.Get()) group->SetBlocksRaycasts(blocks);
}

void ReturnToMenuPanel::RegisterType(engine::TypeBuilder<ReturnToMenuPanel>& t) {
  t.Base<engine::Behaviour>()
      .Field("panel", &ReturnToMenuPanel::panel_)
      .Field("animation", &ReturnToMenuPanel::animation_)
      .Field("showClip", &ReturnToMenuPanel::show_clip_)
      .Field("hideClip", &ReturnToMenuPanel::hide_clip_)
      .Message("Show", &ReturnToMenuPanel::Show)
      .Message("Hide", &ReturnToMenuPanel::Hide)
      .Message("ReturnToMenu", &ReturnToMenuPanel::ReturnToMenu);
}

}  // namespace cindral
