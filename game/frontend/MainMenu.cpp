/*
 * Runs the front end as a small state machine stepped from Update. Awake and Start prepare a black
 * screen with no panel; once the fade manager is idle, the entry reason picks the first panel.
 * SetState then either swaps panels at once or starts a fade that AdvanceFade carries on frame by
 * frame: phase 1 takes the old panel out, phase 2 brings the new one in, phase 0 means no fade.
 * The title animation can hold phase 2 back. Buttons and the cloud alert reach the methods by the
 * names bound in RegisterType.
 */
#include "game/frontend/MainMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/CanvasGroupTween.h"
#include "game/frontend/CreateSlotScreen.h"
#include "game/frontend/Credits.h"
#include "game/frontend/DeviceInfoPanel.h"
#include "game/frontend/OptionsScreen.h"
#include "game/frontend/SelectGameScreen.h"
#include "game/frontend/SelectSlotScreen.h"
#include "game/platform/SlotOptionsScreen.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/screen/FrontEndStartPanel.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {

namespace {

// Lives outside the menu object, so a front-end scene opened again in the same process plays the
// short show clip in place of the intro.
bool g_intro_played = false;

const engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

}  // namespace

bool MainMenu::IntroPlayed() { return g_intro_played; }

void MainMenu::SetIntroPlayed(bool played) { g_intro_played = played; }

// Sets up the managers that the later steps look up through Instance, and covers the screen until
// StartFrontEnd fades it in. The scene loader comes from its prefab only if none exists yet.
void MainMenu::Awake() {
  if (SceneLoader::Instance() == nullptr) {
    if (engine::GameObject* prefab = scene_loader_prefab_.Get()) {
      engine::Instantiate(prefab);
    } else {
      engine::Log::Error("MainMenu: no scene loader and no prefab to make one", this);
    }
  }
  if (FadeManager* fade = FadeManager::EnsureInstance()) fade->SetCovered(kBlack);
  AmbientAudioManager::EnsureInstance(ambience_prefab_.Get());
  if (!loading_screen_resource_.empty()) LoadingScreen::EnsureInstance(loading_screen_resource_);
  title_shown_ = false;
  // Makes Update hold the first panel back while the fade manager is still busy.
  wait_for_fade_manager_ = true;
}

void MainMenu::Start() {
  // Written as a negated comparison so that NaN is caught too, since NaN > 0 is false; isfinite
  // then turns infinity away.
  if (!(fade_time_ > 0.0f) || !std::isfinite(fade_time_)) {
    // A fade that never ends would keep every control of the menu from taking input.
    engine::Log::Warning(engine::Str("MainMenu: the fade time ", fade_time_,
                                     " is not a positive time; ", kDefaultFadeTime, " s is used"),
                         this);
    fade_time_ = kDefaultFadeTime;
  }
  if (GraphicsQualitySettings::Current().inset_layout ||
      engine::PlayerPrefs::GetInt(kInsetLayoutKey, 0) == 1) {
    engine::Log::Info("MainMenu: the inset layout is on", this);
    if (engine::GameObject* inset = inset_layout_object_.Get()) inset->SetActive(true);
  }
  // These loops rely on the panel states running without a gap from kSlotSelect to just before
  // kNoPanel.
  for (int state = kSlotSelect; state < kNoPanel; ++state) HidePanel(state);
  if (engine::GameObject* title = title_object_.Get()) title->SetActive(false);
  for (int state = kSlotSelect; state < kNoPanel; ++state) {
    if (engine::CanvasGroup* group = GetPanelGroup(state)) group->SetAlpha(0.0f);
  }
  // With no current panel, the first SetState skips the fade-out, and the back key on a slot list
  // opened first finds no previous panel and quits.
  previous_state_ = current_state_ = kNoPanel;
  // Input stays off until the first panel has fully appeared; the end of its fade, or a SetState
  // without a fade, turns it on.
  SetRootBlocksRaycasts(false);
  ambience_timer_ = ambience_delay_;
  if (SceneLoader* loader = SceneLoader::Instance()) loader->PreloadGameScene();
  cloud_check_timer_ = kCloudCheckInterval;
}

void MainMenu::Update() {
  // Fires once: when the timer reaches zero or less, the outer test keeps later frames out.
  if (ambience_timer_ > 0.0f) {
    ambience_timer_ -= engine::Time::DeltaTime();
    if (ambience_timer_ <= 0.0f) {
      if (AmbientAudioManager* ambience = AmbientAudioManager::Instance())
        ambience->UseBaseAmbience();
    }
  }
  OnEscape();
  // Comes before the fade step below, so a first panel that fades gets its first step in the same
  // frame.
  if (wait_for_fade_manager_) {
    FadeManager* fade = FadeManager::Instance();
    if (fade == nullptr || !fade->IsFading()) {
      wait_for_fade_manager_ = false;
      BeginFrontEnd();
    }
  }
  // The cloud timer stands still during a fade, so its question is not raised while panels change.
  if (fade_phase_ != 0) {
    AdvanceFade();
  } else {
    AdvanceCloudCheck();
  }
}

// Covers the screen again, as the fade manager may have finished another fade meanwhile. The
// backdrop object is switched on last, after StartFrontEnd has had its chance to give it a target.
void MainMenu::BeginFrontEnd() {
  if (FadeManager* fade = FadeManager::EnsureInstance()) fade->SetCovered(kBlack);
  StartFrontEnd();
  if (CanvasGroupTween* backdrop = backdrop_fader_.Get())
    backdrop->GetGameObject()->SetActive(true);
}

// Picks the first panel from the loader's entry reason. Without a loader there is no reason to go
// by, so no panel opens.
void MainMenu::StartFrontEnd() {
  if (FadeManager* fade = FadeManager::Instance()) fade->FadeIn(kFrontEndFadeIn);
  title_shown_ = false;
  SceneLoader* loader = SceneLoader::Instance();
  if (loader == nullptr) {
    engine::Log::Error("MainMenu: no scene loader tells why the front end opened", this);
    return;
  }
  switch (loader->EntryReason()) {
    case SceneLoader::kGameFinished:
    case SceneLoader::kQuitGame:
      SetState(kSelectGame, true);
      break;
    case SceneLoader::kCloudReload:
      SetState(kSlotSelect, true);
      break;
    case SceneLoader::kFirstLaunch: {
      SaveSlotManager* slots = SaveSlotManager::Instance();
      if (slots != nullptr) slots->PollCloudRefresh();
      // Going straight to the select-game panel takes exactly one slot, and a usable one. Two
      // slots need a choice, and a single slot that is not usable must be seen in the list. The
      // cloud poll runs before these counts are read.
      if (slots != nullptr && slots->SlotsReady() && slots->SlotCount() == 1 &&
          slots->CountUsableSlots() == 1) {
        SelectSlot(slots->GetSortedSlotNames().front());
      } else {
        SetState(kSlotSelect, false);  // at once, under the fade from black
      }
      break;
    }
    default:
      engine::Log::Warning(
          engine::Str("MainMenu: unknown entry reason ", loader->EntryReason(), "; no panel"),
          this);
      break;
  }
}

// Takes one of three routes. A fade with no current panel goes straight to phase 2; a fade from a
// panel starts phase 1 and leaves the swap to AdvanceFade; without a fade the swap happens here.
// The state kNoPanel is accepted and leaves nothing shown. PreviousState changes at the swap, not
// at the request.
void MainMenu::SetState(int state, bool fade) {
  if (state < kSlotSelect || state > kNoPanel) {
    engine::Log::Error(engine::Str("MainMenu: there is no state ", state), this);
    return;
  }
  if (CanvasGroupTween* backdrop = backdrop_fader_.Get()) {
    // The outgoing group is passed along as well, except for the first panel, which has none.
    if (current_state_ != kNoPanel) {
      backdrop->SetTarget(GetPanelGroup(state), GetPanelGroup(current_state_), fade);
      if (state == kSelectGame && !g_intro_played) backdrop->SetAlphaImmediate(kIntroBackdropFade);
    } else {
      backdrop->SetTarget(GetPanelGroup(state), nullptr, fade);
    }
  }
  if (fade && current_state_ == kNoPanel) {
    ShowPanel(state);
    previous_state_ = kNoPanel;
    current_state_ = state;
    pending_state_ = kNoPanel;
    fade_phase_ = 2;
    // Set after ShowPanel, so the fade starts from nothing whatever the alpha was before.
    if (engine::CanvasGroup* group = GetPanelGroup(state)) group->SetAlpha(0.0f);
    UpdateTitle(state, 2);
  } else if (fade) {
    // A new request during a fade only changes the target: alpha is not reset, so the current
    // panel goes on fading from where it is. With a fade time of 0.25 s, a panel at alpha 0.4
    // needs another 0.1 s to go. Repeated requests for the same panel therefore do no harm.
    pending_state_ = state;
    fade_phase_ = 1;
    SetRootBlocksRaycasts(false);
    UpdateTitle(current_state_, 1);
  } else {
    // With no current panel this does nothing, because kNoPanel has no object.
    HidePanel(current_state_);
    ShowPanel(state);
    previous_state_ = current_state_;
    current_state_ = state;
    if (engine::CanvasGroup* group = GetPanelGroup(state)) group->SetAlpha(1.0f);
    SetRootBlocksRaycasts(true);
  }
}

// Does one frame of the running fade; Update calls it only in phase 1 or 2. With a fade time of
// 0.25 s, a frame of 0.05 s moves alpha by 0.2. A panel without a canvas group counts as finished
// at once, so it cannot keep the menu locked.
void MainMenu::AdvanceFade() {
  engine::CanvasGroup* group = GetPanelGroup(current_state_);
  float dt = engine::Time::DeltaTime();
  if (fade_phase_ == 1) {
    float alpha = group != nullptr ? group->Alpha() - dt / fade_time_ : 0.0f;
    if (group != nullptr) group->SetAlpha(std::max(alpha, 0.0f));
    if (alpha > 0.0f) return;
    // The swap is made in the frame in which the old panel reaches zero. The new one starts to
    // fade in a frame later.
    HidePanel(current_state_);
    ShowPanel(pending_state_);
    previous_state_ = current_state_;
    current_state_ = pending_state_;
    pending_state_ = kNoPanel;
    fade_phase_ = 2;
    UpdateTitle(current_state_, 2);
    return;
  }
  // Holds the new panel back while a title clip plays, until the clip passes the wait time or
  // stops. That also applies after leaving the select-game panel, where the next panel waits for
  // the hide clip.
  if (wait_for_title_) {
    engine::GameObject* title = title_object_.Get();
    engine::Animation* animation =
        title != nullptr ? title->GetComponent<engine::Animation>() : nullptr;
    if (animation != nullptr && animation->IsPlaying()) {
      engine::AnimationClip* clip = animation->Clip();
      engine::AnimationState* state = clip != nullptr ? animation->GetState(clip->Name()) : nullptr;
      // A playing clip without a state counts as time 0, so the wait then lasts until the clip
      // stops.
      float time = state != nullptr ? state->Time() : 0.0f;
      if (time <= title_wait_time_) return;
    }
    wait_for_title_ = false;
    g_intro_played = true;
  }
  float duration = fade_time_;
  // The select-game screen may replace the duration for its own panel; other panels use the menu's
  // fade time.
  if (current_state_ == kSelectGame) {
    if (SelectGameScreen* screen = select_game_screen_.Get()) screen->GetFadeTime(duration);
  }
  // A duration of zero or less ends the fade in this frame and avoids the division.
  float alpha = group != nullptr && duration > 0.0f ? group->Alpha() + dt / duration : 1.0f;
  if (group != nullptr) group->SetAlpha(std::min(alpha, 1.0f));
  if (alpha < 1.0f) return;
  fade_phase_ = 0;
  SetRootBlocksRaycasts(true);
}

// Starts the title clip that goes with the select-game panel: hide as it leaves (phase 1), intro
// or show as it enters (phase 2). The shown flag keeps a repeated request from starting the same
// clip again.
void MainMenu::UpdateTitle(int state, int phase) {
  if (state != kSelectGame) return;
  // Set before the title is looked up. If it is missing, AdvanceFade finds no animation to wait
  // for and clears the flag.
  wait_for_title_ = true;
  engine::GameObject* title = title_object_.Get();
  if (title == nullptr) {
    engine::Log::Error("MainMenu: no title object", this);
    return;
  }
  title->SetActive(true);
  auto* animation = title->GetComponent<engine::Animation>();
  if (phase == 1 && title_shown_) {
    title_shown_ = false;
    if (animation != nullptr) animation->Play(kHideClip);
  } else if (phase == 2 && !title_shown_) {
    title_shown_ = true;
    if (animation != nullptr) animation->Play(g_intro_played ? kShowClip : kIntroClip);
  }
}

void MainMenu::OnEscape() {
  // The state kNoPanel lies above kDeviceInfo, so the key does nothing before the first panel. It
  // acts on the current panel, not on a pending one.
  if (!engine::Input::GetKeyDown(kBackKey) || current_state_ > kDeviceInfo) return;
  switch (current_state_) {
    case kSlotSelect:
      // What the key does on the slot list depends on how the list was reached. Opened first or
      // from the start panel, it quits; from the slot options it returns there if the list's
      // OnBack agrees; from elsewhere it is ignored.
      if (previous_state_ == kNoPanel || previous_state_ == kStartPanel) {
        engine::Application::Quit();
      } else if (previous_state_ == kSlotOptions) {
        SelectSlotScreen* list = slot_select_screen_.Get();
        if (list != nullptr && list->OnBack()) SetState(kSlotOptions, true);
      }
      break;
    case kCreateSlot:
      SetState(kSlotSelect, true);
      break;
    case kSlotOptions:
      SetState(kSelectGame, true);
      break;
    case kSelectGame:
      engine::Application::Quit();
      break;
    case kCredits:
    case kInfoPageA:
    case kInfoPageB:
    case kDeviceInfo:
      SetState(kOptions, true);
      break;
    case kSlotConfirm:
      SetState(kSlotOptions, true);
      break;
    case kOptions:
      // Goes through CloseOptions rather than SetState alone, so that the options screen's Close
      // runs as well.
      CloseOptions();
      break;
    default:
      break;  // the start panel takes the key itself
  }
}

void MainMenu::SelectSlot(std::string name) {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->SelectSlot(name);
  } else {
    engine::Log::Error("MainMenu: no slot manager to select a slot", this);
  }
  SetState(kSelectGame, true);
}

void MainMenu::ConfirmCreateSlot() {
  CreateSlotScreen* screen = create_slot_screen_.Get();
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (screen == nullptr || slots == nullptr) {
    engine::Log::Error("MainMenu: a slot cannot be created without its screen and manager", this);
    SetState(kSlotSelect, true);
    return;
  }
  std::string name = screen->GetEnteredName();
  // A rejected name goes back to the list without a word.
  if (name.empty() || slots->SlotExists(name) || name == SaveSlotInfo::kDefaultName ||
      !slots->CreateSlot(name)) {
    SetState(kSlotSelect, true);
    return;
  }
  // The slot has to be selected first, because the save that follows writes the current slot.
  slots->SelectSlot(name);
  slots->SaveCurrentSlotInfo();  // the new slot's file is written at once
  SetState(kSelectGame, true);
}

void MainMenu::Play() {
  // Turned off first so that a second press cannot start the game twice.
  SetRootBlocksRaycasts(false);
  SceneLoader* loader = SceneLoader::Instance();
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (loader == nullptr) {
    engine::Log::Error("MainMenu: no scene loader to start the game", this);
    return;
  }
  // Without a slot manager there is no progress to go by, and a new game starts.
  if (slots != nullptr && slots->IsInProgress()) {
    loader->ContinueGame();
  } else {
    loader->NewGame();
  }
}

void MainMenu::CloseOptions() {
  // With a fade, SetState only begins the change, so the options panel is still active when Close
  // runs.
  SetState(kSelectGame, true);
  if (OptionsScreen* options = options_screen_.Get()) options->Close();
}

void MainMenu::DeleteCurrentSlot() {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->DeleteSlot();
  SetState(kSlotSelect, true);
}

void MainMenu::ResetCurrentSlot() {
  SceneLoader::ResetSlotState();
  SetState(kSelectGame, true);
}

// Looks for newer cloud saves every 30 s of time without a fade. The shown flag allows one open
// question at a time; OnCloudAlertAnswer clears it.
void MainMenu::AdvanceCloudCheck() {
  cloud_check_timer_ -= engine::Time::DeltaTime();
  if (cloud_check_timer_ >= 0.0f) return;
  cloud_check_timer_ = kCloudCheckInterval;
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) return;
  slots->IsAnySlotCloudAhead();  // refreshes the flags; the answer is not needed
  if (slots->IsCurrentSlotCloudAhead() && !cloud_alert_shown_) {
    cloud_alert_shown_ = true;
    // The answer comes back by object name and method name, so kCloudAnswerMethod must match a
    // message bound in RegisterType.
    CloudPluginBridge::DisplayAlertBox(kCloudTitleKey, kCloudMessageKey, kCloudYesKey, kCloudNoKey,
                                       GetGameObject()->Name(), kCloudAnswerMethod);
  }
}

void MainMenu::OnCloudAlertAnswer(std::string answer) {
  cloud_alert_shown_ = false;
  // Case and outer blanks do not matter: " True " counts as yes. Other text, the empty string
  // included, counts as no and clears the check.
  if (engine::ToLower(engine::Trim(answer)) == "true") {
    SetState(kSlotSelect, true);
  } else if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->ClearCloudCheck();
  }
}

// Maps a state to its panel's object, or to null for kNoPanel, an unknown state or an unset
// reference. HidePanel and GetPanelGroup lean on that null and so need no checks of the state.
engine::GameObject* MainMenu::PanelObject(int state) const {
  engine::Component* component = nullptr;
  switch (state) {
    case kSlotSelect:
      component = slot_select_screen_.Get();
      break;
    case kCreateSlot:
      component = create_slot_screen_.Get();
      break;
    case kSlotOptions:
      component = slot_options_screen_.Get();
      break;
    case kSelectGame:
      component = select_game_screen_.Get();
      break;
    case kCredits:
      component = credits_screen_.Get();
      break;
    case kInfoPageA:
      return info_page_a_.Get();
    case kSlotConfirm:
      return slot_confirm_page_.Get();
    case kOptions:
      component = options_screen_.Get();
      break;
    case kStartPanel:
      component = start_panel_.Get();
      break;
    case kInfoPageB:
      return info_page_b_.Get();
    case kDeviceInfo:
      component = device_info_panel_.Get();
      break;
    default:
      return nullptr;
  }
  return component != nullptr ? component->GetGameObject() : nullptr;
}

engine::CanvasGroup* MainMenu::GetPanelGroup(int state) const {
  engine::GameObject* panel = PanelObject(state);
  return panel != nullptr ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
}

void MainMenu::ShowPanel(int state) {
  if (state == kNoPanel) return;
  engine::GameObject* panel = PanelObject(state);
  if (panel == nullptr) {
    engine::Log::Error(engine::Str("MainMenu: the panel of state ", state, " is missing"), this);
    return;
  }
  // The object found above proves that the screen reference is set, so the calls below can use it
  // directly. The two info pages and the slot confirmation have no screen class and are just
  // switched on.
  switch (state) {
    case kSlotSelect:
      slot_select_screen_->Show(this);
      break;
    case kCreateSlot:
      create_slot_screen_->Show(this);
      break;
    case kSlotOptions:
      slot_options_screen_->Show();
      break;
    case kSelectGame:
      select_game_screen_->Show();
      break;
    case kCredits:
      credits_screen_->Show();
      break;
    case kOptions:
      options_screen_->Show();
      break;
    case kStartPanel:
      start_panel_->Show(this);
      break;
    case kDeviceInfo:
      device_info_panel_->Show();
      break;
    default:
      panel->SetActive(true);
      break;
  }
}

void MainMenu::HidePanel(int state) {
  if (engine::GameObject* panel = PanelObject(state)) panel->SetActive(false);
}

void MainMenu::SetRootBlocksRaycasts(bool blocks) {
  if (engine::CanvasGroup* root = root_group_.Get()) root->SetBlocksRaycasts(blocks);
}

// The strings are the contract with scene data and with callers that send messages by name, so
// renaming one breaks its binding. Several names may lead to the same panel.
void MainMenu::RegisterType(engine::TypeBuilder<MainMenu>& t) {
  t.Base<engine::Behaviour>()
      .Field("sceneLoaderPrefab", &MainMenu::scene_loader_prefab_)
      .Field("titleObject", &MainMenu::title_object_)
      .Field("slotSelectScreen", &MainMenu::slot_select_screen_)
      .Field("createSlotScreen", &MainMenu::create_slot_screen_)
      .Field("slotOptionsScreen", &MainMenu::slot_options_screen_)
      .Field("selectGameScreen", &MainMenu::select_game_screen_)
      .Field("creditsScreen", &MainMenu::credits_screen_)
      .Field("optionsScreen", &MainMenu::options_screen_)
      .Field("infoPageA", &MainMenu::info_page_a_)
      .Field("slotConfirmPage", &MainMenu::slot_confirm_page_)
      .Field("startPanel", &MainMenu::start_panel_)
      .Field("infoPageB", &MainMenu::info_page_b_)
      .Field("deviceInfoPanel", &MainMenu::device_info_panel_)
      .Field("rootGroup", &MainMenu::root_group_)
      .Field("ambiencePrefab", &MainMenu::ambience_prefab_)
      .Field("loadingScreenResource", &MainMenu::loading_screen_resource_)
      .Field("fadeTime", &MainMenu::fade_time_)
      .Field("backdropFader", &MainMenu::backdrop_fader_)
      .Field("ambienceDelay", &MainMenu::ambience_delay_)
      .Field("titleWaitTime", &MainMenu::title_wait_time_)
      .Field("insetLayoutObject", &MainMenu::inset_layout_object_)
      .Message("SelectSlot", &MainMenu::SelectSlot)
      .Message("ConfirmCreateSlot", &MainMenu::ConfirmCreateSlot)
      .Message("GoToSlotSelect", &MainMenu::GoToSlotSelect)
      .Message("Play", &MainMenu::Play)
      .Message("CloseOptions", &MainMenu::CloseOptions)
      .Message("DeleteCurrentSlot", &MainMenu::DeleteCurrentSlot)
      .Message("ResetCurrentSlot", &MainMenu::ResetCurrentSlot)
      .Message("OnCloudAlertAnswer", &MainMenu::OnCloudAlertAnswer)
      .Message("ShowSlotSelect", &MainMenu::GoTo<kSlotSelect>)
      .Message("BackToSlotSelect", &MainMenu::GoTo<kSlotSelect>)
      .Message("ChangeSlot", &MainMenu::GoTo<kSlotSelect>)
      .Message("ShowCreateSlot", &MainMenu::GoTo<kCreateSlot>)
      .Message("ShowSlotOptions", &MainMenu::GoTo<kSlotOptions>)
      .Message("BackToSlotOptions", &MainMenu::GoTo<kSlotOptions>)
      .Message("ShowSelectGame", &MainMenu::GoTo<kSelectGame>)
      .Message("ShowCredits", &MainMenu::GoTo<kCredits>)
      .Message("ShowCreditsAlt", &MainMenu::GoTo<kCredits>)
      .Message("ShowInfoPageA", &MainMenu::GoTo<kInfoPageA>)
      .Message("ShowSlotConfirm", &MainMenu::GoTo<kSlotConfirm>)
      .Message("ShowOptions", &MainMenu::GoTo<kOptions>)
      .Message("BackToOptions", &MainMenu::GoTo<kOptions>)
      .Message("BackFromInfoPage", &MainMenu::GoTo<kOptions>)
      .Message("BackFromDeviceInfo", &MainMenu::GoTo<kOptions>)
      .Message(Credits::kEndMessage, &MainMenu::GoTo<kOptions>)
      .Message("ShowStartPanel", &MainMenu::GoTo<kStartPanel>)
      .Message("ShowInfoPageB", &MainMenu::GoTo<kInfoPageB>)
      .Message("ShowDeviceInfo", &MainMenu::GoTo<kDeviceInfo>);
}

}  // namespace cindral
