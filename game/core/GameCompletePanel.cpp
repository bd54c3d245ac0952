/*
 * Drives the end-of-game panel as a small state machine stepped by its animation clips. Start
 * plays the show clip, reports the end of the game and fills in the play time. Update then waits
 * for the running clip to stop before it opens input or starts the next clip. Next begins the page
 * turn, and Continue asks the game controller to leave. The canvas group's raycast flag is the
 * input gate that these steps share.
 */
#include "game/core/GameCompletePanel.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/Localization.h"
#include "game/platform/AppRating.h"
#include "game/platform/QMFacebook.h"
#include "game/platform/TwitterShare.h"
#include "game/playeraids/HudRoot.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void GameCompletePanel::SetClips(std::string show, std::string page_out, std::string page_in) {
  show_clip_ = std::move(show);
  page_out_clip_ = std::move(page_out);
  page_in_clip_ = std::move(page_in);
}

// Works in whole minutes and drops the seconds: 90359 seconds gives 1505 minutes, shown as "25h
// 05m".
std::string GameCompletePanel::FormatPlayTime(double seconds) {
  // NaN, infinities and negative times become zero. This has to come before the cast, because
  // converting a non-finite double to an integer is undefined.
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  auto total_minutes = static_cast<long long>(seconds / 60.0);
  char text[64];
  std::snprintf(text, sizeof text, "%lldh %02lldm", total_minutes / 60, total_minutes % 60);
  return text;
}

// The canvas group must be looked up before SetBlocksRaycasts, which silently does nothing without
// it, and the animation before PlayClip, which would only log a warning.
void GameCompletePanel::Start() {
  canvas_group_ = GetComponent<engine::CanvasGroup>();
  GetGameObject()->SetActive(true);
  SetBlocksRaycasts(false);
  animation_ = GetComponent<engine::Animation>();
  PlayClip(show_clip_);
  ReportLevelEnd();
  SaveSlotManager* slots = SaveSlotManager::Instance();
  // A missing manager does not stop the panel: the error is logged and the time reads "0h 00m".
  if (slots == nullptr) engine::Log::Error("GameCompletePanel: no save-slot manager", this);
  if (engine::TextBase* text = play_time_text_.Get())
    text->SetText(FormatPlayTime(slots != nullptr ? slots->PlayTime() : 0.0));
  // Either the quality settings or a stored preference of 1 selects the inset layout, which
  // narrows the width to nine tenths.
  if (GraphicsQualitySettings::Current().inset_layout ||
      engine::PlayerPrefs::GetInt(HudRoot::kInsetLayoutPreference, 0) == 1) {
    if (engine::Transform* inset = inset_transform_.Get())
      inset->SetLocalScale(engine::Vector3(0.9f, 1.0f, 1.0f));
    if (engine::GameObject* object = inset_object_.Get()) object->SetActive(true);
  }
}

// Makes at most one transition a call. The two ready states fall to the default and wait for a
// button.
void GameCompletePanel::Update() {
  switch (state_) {
    case kShowing:
      // Without an Animation component ClipPlaying is false, so the panel moves on at once instead
      // of staying closed to input.
      if (ClipPlaying(show_clip_)) return;
      SetBlocksRaycasts(true);
      state_ = kFirstPageReady;
      break;
    case kPageChangingOut:
      if (ClipPlaying(page_out_clip_)) return;
      // The second clip starts in the same call that finds the first one ended, and input stays
      // closed between them.
      PlayClip(page_in_clip_);
      state_ = kPageChangingIn;
      break;
    case kPageChangingIn:
      if (ClipPlaying(page_in_clip_)) return;
      SetBlocksRaycasts(true);
      state_ = kSecondPageReady;
      break;
    default:
      break;
  }
}

bool GameCompletePanel::ClipPlaying(const std::string& clip) {
  engine::Animation* animation = animation_.Get();
  return animation != nullptr && animation->IsPlaying(clip);
}

void GameCompletePanel::PlayClip(const std::string& clip) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || !animation->Play(clip))
    engine::Log::Warning(engine::Str("GameCompletePanel: no clip '", clip, "' to play"), this);
}

void GameCompletePanel::SetBlocksRaycasts(bool blocks) {
  if (engine::CanvasGroup* group = canvas_group_.Get()) group->SetBlocksRaycasts(blocks);
}

// Input stays closed from here until Update sees the end of the page-in clip.
void GameCompletePanel::Next() {
  PlayClip(page_out_clip_);
  state_ = kPageChangingOut;
  SetBlocksRaycasts(false);
}

// Input is closed before the exit is requested, and Update does not open it again from a ready
// state.
void GameCompletePanel::Continue() {
  SetBlocksRaycasts(false);
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("GameCompletePanel: no game controller to leave the game", this);
    return;
  }
  controller->RequestLevelExit();
}

// The asset holds keys, not text; they are looked up at the moment of sharing.
void GameCompletePanel::ShareOnFacebook() {
  GameCompleteShareTexts* texts = share_texts_.Get();
  if (texts == nullptr) {
    engine::Log::Error("GameCompletePanel: no share texts", this);
    return;
  }
  QMFacebook::ShareLink(kStoreLink, Localization::Get(texts->share_title_key),
                        Localization::Get(texts->share_description_key));
}

void GameCompletePanel::ShareOnTwitter() {
  GameCompleteShareTexts* texts = share_texts_.Get();
  if (texts == nullptr) {
    engine::Log::Error("GameCompletePanel: no share texts", this);
    return;
  }
  // The suffix is added after the lookup, so it is the same in whatever language the tweet is
  // written.
  TwitterShare::Share(Localization::Get(texts->tweet_key) + kTweetSuffix, kStoreLink);
}

void GameCompletePanel::RateGame() { AppRating::RateIfIPhone(); }

// Static, so it can be called without a panel; its error therefore names no object.
void GameCompletePanel::ReportLevelEnd() {
  SceneLoader* loader = SceneLoader::Instance();
  if (loader == nullptr) {
    engine::Log::Error("GameCompletePanel: no scene loader to report the end of the game to");
    return;
  }
  loader->ReportLevelEnd();
}

// The quoted names are separate from the C++ names, so renaming a member leaves the registered
// name as it was.
void GameCompletePanel::RegisterType(engine::TypeBuilder<GameCompletePanel>& t) {
  using P = GameCompletePanel;
  t.Base<engine::Behaviour>()
      .Field("shareTexts", &P::share_texts_)
      .Field("showClip", &P::show_clip_)
      .Field("pageOutClip", &P::page_out_clip_)
      .Field("pageInClip", &P::page_in_clip_)
      .Field("playTimeText", &P::play_time_text_)
      .Field("insetTransform", &P::inset_transform_)
      .Field("insetObject", &P::inset_object_)
      .Message("Next", &P::Next)
      .Message("Continue", &P::Continue)
      .Message("ShareOnFacebook", &P::ShareOnFacebook)
      .Message("ShareOnTwitter", &P::ShareOnTwitter)
      .Message("RateGame", &P::RateGame);
}

}  // namespace cindral
