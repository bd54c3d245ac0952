/*
 * Runs the area-complete screen from Open through the opening animation, Continue and the closing
 * animation to Close. Two flags carry the state: open_ lets the shown and closed steps run once
 * per opening, and holds_block_ records that the controller was told, so that either Close or
 * OnDestroy gives the block back, not both. Each animation is a coroutine that ends by calling a
 * member function, so the running one is stopped before another starts; otherwise its ending would
 * still be carried out.
 */
#include "game/mechanisms/scene/AreaCompleteScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/audio/AudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameCompletePanel.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/Localization.h"
#include "game/platform/AchievementService.h"
#include "game/platform/AppRating.h"
#include "game/platform/QMFacebook.h"
#include "game/platform/TwitterShare.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

namespace {

// Set in Awake, so the screen that woke last is the one Instance returns.
engine::Ref<AreaCompleteScreen> g_area_complete_screen;

// The unsigned char parameter is needed because toupper is undefined for negative char values.
// "Garden" becomes "GARDEN".
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

AreaCompleteScreen* AreaCompleteScreen::Instance() { return g_area_complete_screen.Get(); }

const char* AreaCompleteScreen::ShareLink() { return GameCompletePanel::kStoreLink; }

// The panel must be assigned before this runs, or it is not hidden here.
void AreaCompleteScreen::Awake() {
  g_area_complete_screen = this;
  if (engine::GameObject* panel = PanelObject()) panel->SetActive(false);
}

void AreaCompleteScreen::Start() {
  if (engine::GameObject* panel = PanelObject())
    canvas_group_ = panel->GetComponent<engine::CanvasGroup>();
}

void AreaCompleteScreen::OnDestroy() {
  // A screen that goes while open does not leave the game's input blocked.
  if (holds_block_) {
    holds_block_ = false;
    if (CindralController* controller = CindralController::Instance()) controller->UnblockInput();
  }
  // Only the current instance clears the reference, so an older screen destroyed later does not
  // unset its successor.
  if (g_area_complete_screen.Get() == this) g_area_complete_screen.Reset();
}

engine::GameObject* AreaCompleteScreen::PanelObject() const {
  engine::Component* panel = panel_.Get();
  return panel != nullptr ? panel->GetGameObject() : nullptr;
}

// A call while the screen is already open does not notify the controller again, but it does load
// the new area's achievement and texts and restarts the opening animation.
void AreaCompleteScreen::Open(std::string area_name) {
  CindralController* controller = CindralController::Instance();
  if (!open_) {
    open_ = true;
    if (controller != nullptr) {
      controller->NotifyAreaCompleteShown(area_name);
      // Set only when a controller was told, so that a screen opened without one does not later
      // release a block it never took.
      holds_block_ = true;
    } else {
      engine::Log::Error(
          engine::Str("The area-complete screen opens for '", area_name,
                      "' with no game controller: input is not blocked"),
          this);
    }
  }
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(false);
  achievement_ = controller != nullptr ? controller->GetAreaAchievement(area_name) : std::nullopt;
  engine::GameObject* panel = PanelObject();
  if (panel != nullptr) {
    panel->SetActive(true);
  } else {
    engine::Log::Error("The area-complete screen has no panel to show", this);
  }
  // Open can run before Start has looked up the group, so it is fetched here when still unset.
  if (canvas_group_.Get() == nullptr && panel != nullptr)
    canvas_group_ = panel->GetComponent<engine::CanvasGroup>();

  // The text keys use the upper-case name: for "Garden" the title key is kTitlePrefix followed by
  // "GARDEN", and the body key is the subtitle key with kBodySuffix added.
  std::string upper = Upper(area_name);
  ShowKey(title_text_.Get(), kTitlePrefix + upper);
  ShowKey(subtitle_text_.Get(), kSubtitlePrefix + upper);
  ShowKey(body_text_.Get(), kSubtitlePrefix + upper + kBodySuffix);

  // Open may arrive during the closing animation. Without this stop, that animation would end in
  // Close and hide the panel just shown for the new area.
  StopAllCoroutines();
  StartCoroutine(PanelAnimation(open_clip_, &AreaCompleteScreen::OnOpened));
  area_name_ = area_name;
  if (engine::GameObject* rate = rate_button_.Get()) rate->SetActive(AppRating::ShouldPrompt());
  // An achievement without an identifier is not unlocked, yet it still supplies the texts for
  // sharing.
  if (achievement_.has_value() && !achievement_->identifier.empty())
    AchievementService::UnlockAchievement(achievement_->identifier);
}

void AreaCompleteScreen::ShowKey(LocalizeText* text, const std::string& key) {
  if (text == nullptr) return;
  text->SetKey(key);
  text->Refresh();
}

// Runs as the ending of the opening animation, so the panel starts to take clicks only after it;
// Continue switches them off again.
void AreaCompleteScreen::OnOpened() { SetBlocksRaycasts(true); }

void AreaCompleteScreen::SetBlocksRaycasts(bool blocks) {
  if (engine::CanvasGroup* group = canvas_group_.Get()) group->SetBlocksRaycasts(blocks);
}

// Only begins the closing: open_ stays true until the animation ends in Close. If the opening
// animation is still running it is cut short, and OnOpened is not called.
void AreaCompleteScreen::Continue() {
  if (!open_) return;
  StopAllCoroutines();
  SetBlocksRaycasts(false);
  StartCoroutine(PanelAnimation(close_clip_, &AreaCompleteScreen::Close));
  CindralController* controller = CindralController::Instance();
  AudioEventReference sound =
      controller != nullptr ? controller->GetSubLevelAudio(area_name_) : AudioEventReference();
  // The sound belongs to the area being closed, looked up by the name stored in Open; an area
  // without a valid one closes silently.
  if (sound.IsValid()) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAttached(sound, nullptr);
  }
}

// Reached at the end of the closing animation or directly from ReturnToFrontEnd; the open_ check
// makes a second call do nothing.
void AreaCompleteScreen::Close() {
  if (!open_) return;
  open_ = false;
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(true);
  if (engine::GameObject* panel = PanelObject()) panel->SetActive(false);
  if (holds_block_) {
    // Lowered before the controller is notified, so if a handler destroys this screen, OnDestroy
    // does not release the block a second time.
    holds_block_ = false;
    if (CindralController* controller = CindralController::Instance())
      controller->NotifyAreaCompleteClosed(area_name_);
  }
}

// Skips the closing animation and closes at once, so the controller hears of the closing before
// the loader is asked to leave. Without a loader the screen still closes.
void AreaCompleteScreen::ReturnToFrontEnd() {
  StopAllCoroutines();
  SetBlocksRaycasts(false);
  Close();
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->ReturnToFrontEnd();
  } else {
    engine::Log::Error("The area-complete screen has no scene loader to return to the front end",
                       this);
  }
}

void AreaCompleteScreen::Rate() { AppRating::RateIfIPhone(); }

void AreaCompleteScreen::ShareOnFacebook() {
  // An area without an achievement has no title or description to share, so the call does nothing.
  if (!achievement_.has_value()) return;
  QMFacebook::ShareLink(ShareLink(), Localization::Get(achievement_->title_key),
                        Localization::Get(achievement_->description_key));
}

void AreaCompleteScreen::ShareOnTwitter() {
  if (!achievement_.has_value()) return;
  TwitterShare::Share(Localization::Get(achievement_->share_text_key) + kShareTextSuffix,
                      ShareLink());
}

// Plays the clip, waits for it to finish and then calls done. Without an animation component or a
// clip it goes straight to done, so a screen with no clips still opens and closes.
engine::Coroutine AreaCompleteScreen::PanelAnimation(engine::Ref<engine::AnimationClip> clip,
                                                     Done done) {
  engine::Animation* animation = animation_.Get();
  if (animation != nullptr && clip.Get() != nullptr) {
    animation->SetClip(clip.Get());
    animation->Play();
    // The reference is read again after each frame, since the component may be destroyed during
    // the wait; the loop then ends and done is still called.
    while (animation_.Get() != nullptr && animation_.Get()->IsPlaying())
      co_await engine::NextFrame{};
  }
  (this->*done)();
}

void AreaCompleteScreen::RegisterType(engine::TypeBuilder<AreaCompleteScreen>& t) {
  using T = AreaCompleteScreen;
  // Close is not among the messages: by message, the screen is left through Continue or
  // ReturnToFrontEnd.
  t.Base<engine::Behaviour>()
      .Field("Panel", &T::panel_)
      .Field("RateButton", &T::rate_button_)
      .Field("Animation", &T::animation_)
      .Field("OpenClip", &T::open_clip_)
      .Field("CloseClip", &T::close_clip_)
      .Field("TitleText", &T::title_text_)
      .Field("SubtitleText", &T::subtitle_text_)
      .Field("BodyText", &T::body_text_)
      .Message("Open", &T::Open)
      .Message("Continue", &T::Continue)
      .Message("ReturnToFrontEnd", &T::ReturnToFrontEnd)
      .Message("Rate", &T::Rate)
      .Message("ShareOnFacebook", &T::ShareOnFacebook)
      .Message("ShareOnTwitter", &T::ShareOnTwitter);
}

}  // namespace cindral
