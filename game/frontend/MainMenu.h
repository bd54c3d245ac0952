#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

class CanvasGroupTween;
class CreateSlotScreen;
class Credits;
class DeviceInfoPanel;
class FrontEndStartPanel;
class OptionsScreen;
class SelectGameScreen;
class SelectSlotScreen;
class SlotOptionsScreen;

// The one controller of the front-end scene: eleven panels, exactly one shown, changed through
// SetState with a cross-fade during which no control takes input. The first panel follows from
// why the front end was entered and from the slots present; the title animation belongs to the
// select-game panel; a cloud copy of the current slot with more progress is offered once; the
// back key goes back or quits.
class MainMenu : public engine::Behaviour {
 public:
  enum State {
    kSlotSelect = 0,
    kCreateSlot = 1,
    kSlotOptions = 2,
    kSelectGame = 3,
    kCredits = 4,
    kInfoPageA = 5,
    kSlotConfirm = 6,
    kOptions = 7,
    kStartPanel = 8,
    kInfoPageB = 9,
    kDeviceInfo = 10,
    kNoPanel = 11,
  };

  static constexpr int kBackKey = 27;
  static constexpr float kCloudCheckInterval = 30.0f;
  static constexpr float kDefaultFadeTime = 0.25f;
  static constexpr float kFrontEndFadeIn = 2.0f;
  static constexpr float kIntroBackdropFade = 2.0f;
  static constexpr const char* kIntroClip = "TitleIntro";
  static constexpr const char* kShowClip = "TitleShow";
  static constexpr const char* kHideClip = "TitleHide";
  static constexpr const char* kInsetLayoutKey = "InsetLayout";
  static constexpr const char* kCloudTitleKey = "Cloud_NewerTitle";
  static constexpr const char* kCloudMessageKey = "Cloud_NewerMessage";
  static constexpr const char* kCloudYesKey = "Cloud_NewerYes";
  static constexpr const char* kCloudNoKey = "Cloud_NewerNo";
  static constexpr const char* kCloudAnswerMethod = "OnCloudAlertAnswer";

  // Process-wide: the title intro has run to its wait point once since launch.
  static bool IntroPlayed();
  static void SetIntroPlayed(bool played);

  void Awake() override;
  void Start() override;
  void Update() override;

  // The single way to change panel.
  void SetState(int state, bool fade);
  void SelectSlot(std::string name);
  void ConfirmCreateSlot();
  void GoToSlotSelect() { SetState(kSlotSelect, true); }
  void Play();
  void CloseOptions();
  void DeleteCurrentSlot();
  void ResetCurrentSlot();
  void OnCloudAlertAnswer(std::string answer);
  // Navigation handlers bound by name to buttons: each goes to its panel with a fade.
  template <int kState>
  void GoTo() {
    SetState(kState, true);
  }

  int CurrentState() const { return current_state_; }
  int PreviousState() const { return previous_state_; }
  int PendingState() const { return pending_state_; }
  int FadePhase() const { return fade_phase_; }
  bool TitleShown() const { return title_shown_; }
  bool Started() const { return !wait_for_fade_manager_; }
  engine::CanvasGroup* GetPanelGroup(int state) const;

  static void RegisterType(engine::TypeBuilder<MainMenu>& t);

 private:
  void OnEscape();
  void BeginFrontEnd();
  void StartFrontEnd();
  void AdvanceFade();
  void AdvanceCloudCheck();
  void UpdateTitle(int state, int phase);
  void ShowPanel(int state);
  void HidePanel(int state);
  engine::GameObject* PanelObject(int state) const;
  void SetRootBlocksRaycasts(bool blocks);

  engine::Ref<engine::GameObject> scene_loader_prefab_;
  engine::Ref<engine::GameObject> title_object_;
  engine::Ref<SelectSlotScreen> slot_select_screen_;
  engine::Ref<CreateSlotScreen> create_slot_screen_;
  engine::Ref<SlotOptionsScreen> slot_options_screen_;
  engine::Ref<SelectGameScreen> select_game_screen_;
  engine::Ref<Credits> credits_screen_;
  engine::Ref<OptionsScreen> options_screen_;
  engine::Ref<engine::GameObject> info_page_a_;
  engine::Ref<engine::GameObject> slot_confirm_page_;
  engine::Ref<FrontEndStartPanel> start_panel_;
  engine::Ref<engine::GameObject> info_page_b_;
  engine::Ref<DeviceInfoPanel> device_info_panel_;
  engine::Ref<engine::CanvasGroup> root_group_;
  engine::Ref<engine::GameObject> ambience_prefab_;
  std::string loading_screen_resource_ = "LoadingScreen";
  float fade_time_ = kDefaultFadeTime;
  engine::Ref<CanvasGroupTween> backdrop_fader_;
  float ambience_delay_ = 0.6f;
  float title_wait_time_ = 2.0f;
  engine::Ref<engine::GameObject> inset_layout_object_;

  int previous_state_ = kNoPanel;
  int current_state_ = kNoPanel;
  int pending_state_ = kNoPanel;
  int fade_phase_ = 0;
  bool wait_for_title_ = false;
  bool title_shown_ = false;
  bool wait_for_fade_manager_ = true;
  float ambience_timer_ = 0.0f;
  bool cloud_alert_shown_ = false;
  float cloud_check_timer_ = kCloudCheckInterval;
};

}  // namespace cindral
