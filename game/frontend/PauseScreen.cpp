/*
 * Runs the pause menu as a small state machine. Show stops time through the pause manager and
 * starts the first fade; SetPanel chooses the next panel, and Update measures real time and moves
 * the fade along. The phase is 0 when idle, 1 while the current panel fades out and 2 while it
 * fades in, with the swap between 1 and 2. The manager's Pause and Resume leave its paused flag
 * alone, so the screen sets that flag itself after calling them.
 */
#include "game/frontend/PauseScreen.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/OptionsScreen.h"
#include "game/frontend/PauseHomePanel.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

namespace {

constexpr int kBackKey = 27;
constexpr int kSecretTaps = 5;
bool g_developer_tools = false;

}  // namespace

void PauseScreen::SetDeveloperToolsEnabled(bool enabled) { g_developer_tools = enabled; }

bool PauseScreen::DeveloperToolsEnabled() { return g_developer_tools; }

void PauseScreen::SetPanels(PauseHomePanel* home, engine::Component* main, OptionsScreen* options,
                            engine::Component* extra, engine::Component* developer,
                            engine::GameObject* backdrop) {
  home_panel_ = home;
  main_panel_ = main;
  options_screen_ = options;
  extra_panel_ = extra;
  developer_panel_ = developer;
  backdrop_ = backdrop;
}

void PauseScreen::Awake() {
  for (int panel = kHome; panel < kNone; ++panel) HidePanel(panel);
  for (int panel = kHome; panel < kNone; ++panel) SetAlpha(panel, 1.0f);
  SetAlpha(kHome, 0.0f);
  group_ = GetComponent<engine::CanvasGroup>();
  current_panel_ = kNone;
}

std::string PauseScreen::WhyItCannotShow() const {
  if (FadeManager* fade = FadeManager::Instance(); fade != nullptr && fade->Enabled())
    return "the screen was fading";
  if (CindralController* game = CindralController::Instance();
      game != nullptr && game->IsLevelComplete())
    return "the area was complete";
  return std::string();
}

void PauseScreen::Show() {
  if (!WhyItCannotShow().empty()) return;
  last_realtime_ = engine::Time::RealtimeSinceStartup();
  // The main panel's object goes on now because the end of the home fade only changes the panel
  // number to kMain and shows nothing itself.
  if (main_panel_) main_panel_->GetGameObject()->SetActive(true);
  if (backdrop_) backdrop_->SetActive(true);
  SetPanel(kHome, true);
  // The manager may not exist yet when the game scene was started on its own.
  PauseManager* pause = PauseManager::EnsureInstance();
  if (pause == nullptr) {
    engine::Log::Error("PauseScreen: no pause manager; the game is not paused", this);
  } else if (!pause->IsPaused()) {
    // Skipped when the game is paused already, so Paused is not raised a second time.
    pause->Pause(0.0f);
    pause->MarkPaused(true);
  }
  if (group_) group_->SetInteractable(true);
  secret_tap_count_ = 0;
}

void PauseScreen::SetPanel(int panel, bool fade) {
  if (panel < kHome || panel > kNone) {
    engine::Log::Error(engine::Str("PauseScreen: there is no panel ", panel), this);
    return;
  }
  secret_tap_count_ = 0;
  // With no panel current there is nothing to fade out, so the new one is shown at alpha 0 and the
  // fade-in starts directly.
  if (fade && current_panel_ == kNone) {
    ShowPanel(panel);
    current_panel_ = panel;
    pending_panel_ = kNone;
    fade_phase_ = 2;
    SetAlpha(panel, 0.0f);
  } else if (fade) {
    // The current panel stays until StepFade has faded it out; only then is this one shown, from
    // alpha 0. With kNone the fade-out is the whole change.
    pending_panel_ = panel;
    fade_phase_ = 1;
    if (panel != kNone) SetAlpha(panel, 0.0f);
  } else {
    HidePanel(current_panel_);
    ShowPanel(panel);
    current_panel_ = panel;
    SetAlpha(panel, 1.0f);
  }
}

void PauseScreen::Update() {
  // Scaled time stands still while paused, so the fades use the real-time difference between two
  // updates.
  float now = engine::Time::RealtimeSinceStartup();
  float delta = now - last_realtime_;
  last_realtime_ = now;
  if (engine::Input::GetKeyDown(kBackKey)) {
    // kHome falls to the default, so the key does nothing until the opening fade has reached
    // kMain.
    switch (current_panel_) {
      case kMain: Close(); break;
      case kOptions: CloseOptions(); break;
      case kExtra:
      case kDeveloper: SetPanel(kMain, true); break;
      case kNone: Show(); break;
      default: break;
    }
  }
  StepFade(delta);
}

// With the default 0.25 s and updates of 0.1 s, alpha moves by 0.4: 1, 0.6, 0.2, then -0.2, which
// is stored as 0 and triggers the swap. The unclamped value decides when a phase is over, and a
// panel without a canvas group finishes its phase in one step.
void PauseScreen::StepFade(float delta) {
  engine::CanvasGroup* group = GroupOf(current_panel_);
  if (fade_phase_ == 1) {
    float alpha = group != nullptr ? group->Alpha() - delta / fade_time_ : 0.0f;
    if (group != nullptr) group->SetAlpha(std::max(alpha, 0.0f));
    if (alpha > 0.0f) return;
    HidePanel(current_panel_);
    ShowPanel(pending_panel_);
    current_panel_ = pending_panel_;
    pending_panel_ = kNone;
    fade_phase_ = current_panel_ == kNone ? 0 : 2;
  } else if (fade_phase_ == 2) {
    float alpha = group != nullptr ? group->Alpha() + delta / fade_time_ : 1.0f;
    if (group != nullptr) group->SetAlpha(std::min(alpha, 1.0f));
    if (alpha < 1.0f) return;
    fade_phase_ = 0;
    // The opened menu goes on to the main panel while the root stays visible.
    if (current_panel_ == kHome) current_panel_ = kMain;
  }
}

void PauseScreen::Close() {
  // The opening left the home panel visible while the number moved on to kMain. Setting it back to
  // kHome makes the fade-out dim and hide that root; time resumes at once, while the fade still
  // runs.
  current_panel_ = kHome;
  SetPanel(kNone, true);
  ResumeTime();
}

void PauseScreen::CloseOptions() {
  SetPanel(kMain, true);
  if (options_screen_) options_screen_->Close();
}

void PauseScreen::QuitToMenu() {
  // Time runs again before the front end loads.
  ResumeTime();
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->ReturnToFrontEnd();
  } else {
    engine::Log::Error("PauseScreen: no scene loader to return to the front end", this);
  }
  if (group_) group_->SetInteractable(false);
}

void PauseScreen::LoadDeveloperSave(const std::string& name) {
  if (!g_developer_tools) {
    engine::Log::Warning("PauseScreen: developer saves are off in this configuration", this);
    return;
  }
  if (name.find_first_of("/\\*?") != std::string::npos) {
    engine::Log::Error(engine::Str("PauseScreen: refused the developer save name '", name,
                                   "': no paths or wildcards"),
                       this);
    return;
  }
  engine::Log::Info(engine::Str("PauseScreen: loading developer save ", name), this);
  SceneLoader* loader = SceneLoader::Instance();
  // A missing loader or a failed load returns here with the game still paused and the menu usable;
  // time resumes only after the loader has reported success.
  if (loader == nullptr || !loader->LoadDevSave(name)) return;
  ResumeTime();
  if (group_) group_->SetInteractable(false);
}

void PauseScreen::OnSecretTap() {
  if (!g_developer_tools) return;
  // The fifth tap opens the panel. SetPanel also zeroes the count, so the taps must come without a
  // panel change between them.
  if (++secret_tap_count_ < kSecretTaps) return;
  secret_tap_count_ = 0;
  SetPanel(kDeveloper, true);
}

void PauseScreen::ResumeTime() {
  // Uses Instance, so no manager is made just to resume, and the flag test keeps a second call
  // from raising Resumed again.
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused()) {
    pause->Resume(0.0f);
    pause->MarkPaused(false);
  }
}

// Gives null for kNone and for a panel that was not set; the alpha, show and hide helpers then do
// nothing, which lets SetPanel pass kNone to them.
engine::Component* PauseScreen::PanelComponent(int panel) const {
  switch (panel) {
    case kHome: return home_panel_.Get();
    case kMain: return main_panel_.Get();
    case kOptions: return options_screen_.Get();
    case kExtra: return extra_panel_.Get();
    case kDeveloper: return developer_panel_.Get();
    default: return nullptr;
  }
}

engine::CanvasGroup* PauseScreen::GroupOf(int panel) const {
  engine::Component* component = PanelComponent(panel);
  return component != nullptr ? component->GetComponent<engine::CanvasGroup>() : nullptr;
}

void PauseScreen::SetAlpha(int panel, float alpha) {
  if (engine::CanvasGroup* group = GroupOf(panel)) group->SetAlpha(alpha);
}

// Home and options have a Show of their own, and home's also swaps its two objects. The others
// only have their object activated.
void PauseScreen::ShowPanel(int panel) {
  if (panel == kHome && home_panel_) {
    home_panel_->Show();
  } else if (panel == kOptions && options_screen_) {
    options_screen_->Show();
  } else if (engine::Component* component = PanelComponent(panel)) {
    component->GetGameObject()->SetActive(true);
  }
}

void PauseScreen::HidePanel(int panel) {
  if (engine::Component* component = PanelComponent(panel))
    component->GetGameObject()->SetActive(false);
}

void PauseScreen::RegisterType(engine::TypeBuilder<PauseScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("homePanel", &PauseScreen::home_panel_)
      .Field("mainPanel", &PauseScreen::main_panel_)
      .Field("optionsScreen", &PauseScreen::options_screen_)
      .Field("developerPanel", &PauseScreen::developer_panel_)
      .Field("extraPanel", &PauseScreen::extra_panel_)
      .Field("backdrop", &PauseScreen::backdrop_)
      .Field("fadeTime", &PauseScreen::fade_time_)
      .Message("Show", &PauseScreen::Show)
      .Message("Close", &PauseScreen::Close)
      .Message("CloseOptions", &PauseScreen::CloseOptions)
      .Message("ShowMain", &PauseScreen::ShowMain)
      .Message("ShowExtra", &PauseScreen::ShowExtra)
      .Message("ShowOptions", &PauseScreen::ShowOptions)
      .Message("QuitToMenu", &PauseScreen::QuitToMenu)
      .Message("OnSecretTap", &PauseScreen::OnSecretTap);
}

}  // namespace cindral
