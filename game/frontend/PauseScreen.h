#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

class OptionsScreen;
class PauseHomePanel;

// The in-game pause menu: five panels cross-faded on real time (time is stopped while it is
// open), the back key, the options, quitting to the menu and a developer-save panel that only
// a developer configuration offers.
class PauseScreen : public engine::Behaviour {
 public:
  enum Panel { kHome = 0, kMain = 1, kOptions = 2, kExtra = 3, kDeveloper = 4, kNone = 5 };

  // Off in the shipped configuration: the hidden taps then open nothing.
  static void SetDeveloperToolsEnabled(bool enabled);
  static bool DeveloperToolsEnabled();

  void Show();
  // Why Show would do nothing now (the screen fading, the area complete); empty when it shows.
  std::string WhyItCannotShow() const;
  void SetPanel(int panel, bool fade);
  // Button handlers.
  void Close();
  void CloseOptions();
  void ShowMain() { SetPanel(kMain, true); }
  void ShowExtra() { SetPanel(kExtra, true); }
  void ShowOptions() { SetPanel(kOptions, true); }
  void QuitToMenu();
  void LoadDeveloperSave(const std::string& name);
  void OnSecretTap();

  int CurrentPanel() const { return current_panel_; }
  int FadePhase() const { return fade_phase_; }
  bool IsShowing() const { return current_panel_ != kNone; }

  void SetPanels(PauseHomePanel* home, engine::Component* main, OptionsScreen* options,
                 engine::Component* extra, engine::Component* developer,
                 engine::GameObject* backdrop);

  void Awake() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<PauseScreen>& t);

 private:
  engine::Component* PanelComponent(int panel) const;
  engine::CanvasGroup* GroupOf(int panel) const;
  void SetAlpha(int panel, float alpha);
  void ShowPanel(int panel);
  void HidePanel(int panel);
  void ResumeTime();
  void StepFade(float delta);

  engine::Ref<PauseHomePanel> home_panel_;
  engine::Ref<engine::Component> main_panel_;
  engine::Ref<OptionsScreen> options_screen_;
  engine::Ref<engine::Component> developer_panel_;
  engine::Ref<engine::Component> extra_panel_;
  engine::Ref<engine::GameObject> backdrop_;
  float fade_time_ = 0.25f;
  int current_panel_ = kNone;
  int pending_panel_ = kNone;
  int fade_phase_ = 0;
  float last_realtime_ = 0.0f;
  int secret_tap_count_ = 0;
  engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace cindral
