#pragma once

#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AreaAchievement.h"
#include "game/frontend/LocalizeText.h"

namespace cindral {

// The full-screen panel shown when the player completes an area: three texts named after the
// area, the area's achievement granted, sharing on Facebook and Twitter, a rating button while
// a rating is due, and a way back into the game or out to the front end.
//
// Input is blocked once from the hidden-to-open change until the screen closes: opening an
// open screen again restarts its animation and shows the new area without a second block.
class AreaCompleteScreen : public engine::Behaviour {
 public:
  static constexpr const char* kTitlePrefix = "AREA_COMPLETE_TITLE_";
  static constexpr const char* kSubtitlePrefix = "AREA_COMPLETE_";
  static constexpr const char* kBodySuffix = "_BODY";
  static constexpr const char* kShareTextSuffix = " #cindral";

  // The screen of the scene, or null.
  static AreaCompleteScreen* Instance();
  // The link that both shares carry.
  static const char* ShareLink();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Open(std::string area_name);
  // The panel's buttons.
  void Continue();
  void ReturnToFrontEnd();
  void Rate();
  void ShareOnFacebook();
  void ShareOnTwitter();

  bool IsOpen() const { return open_; }
  const std::string& AreaName() const { return area_name_; }
  const std::optional<AreaAchievement>& Achievement() const { return achievement_; }
  engine::CanvasGroup* Group() const { return canvas_group_.Get(); }
  engine::GameObject* PanelObject() const;

  void SetPanel(engine::Component* panel) { panel_ = panel; }
  void SetRateButton(engine::GameObject* button) { rate_button_ = button; }
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetClips(engine::AnimationClip* open, engine::AnimationClip* close) {
    open_clip_ = open;
    close_clip_ = close;
  }
  void SetTexts(LocalizeText* title, LocalizeText* subtitle, LocalizeText* body) {
    title_text_ = title;
    subtitle_text_ = subtitle;
    body_text_ = body;
  }

  static void RegisterType(engine::TypeBuilder<AreaCompleteScreen>& t);

 private:
  using Done = void (AreaCompleteScreen::*)();

  engine::Coroutine PanelAnimation(engine::Ref<engine::AnimationClip> clip, Done done);
  void OnOpened();
  void Close();
  void SetBlocksRaycasts(bool blocks);
  static void ShowKey(LocalizeText* text, const std::string& key);

  engine::Ref<engine::Component> panel_;
  engine::Ref<engine::GameObject> rate_button_;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::AnimationClip> open_clip_;
  engine::Ref<engine::AnimationClip> close_clip_;
  engine::Ref<LocalizeText> title_text_;
  engine::Ref<LocalizeText> subtitle_text_;
  engine::Ref<LocalizeText> body_text_;

  engine::Ref<engine::CanvasGroup> canvas_group_;
  std::string area_name_;
  std::optional<AreaAchievement> achievement_;
  bool open_ = false;
  // The controller's input block this screen holds.
  bool holds_block_ = false;
};

}  // namespace cindral
