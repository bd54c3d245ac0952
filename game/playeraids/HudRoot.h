#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
class Animation;
class AnimationClip;
class Canvas;
class CanvasGroup;
class EventSystem;
class GraphicRaycaster;
class GameObject;
class Texture;
}  // namespace engine

namespace cindral {

class HintHud;
class InventoryItemData;
class PauseScreen;
struct InventoryEntry;
class InventoryViewer;
class FoundItemPopup;
class MessageBox;
class WorldSpaceUiPanel;

// The in-game HUD of the game scene: its buttons, the inventory bar, messages, captions and the
// examine panel, the whole-HUD fade and panel clips, and the event system the interface reads
// touches through. The rest of the game reaches the HUD only through this singleton.
class HudRoot : public engine::Behaviour {
 public:
  using BackButtonCallback = std::function<void()>;
  using Callback = std::function<void()>;

  // Share of the screen width a pointer moves before a drag begins.
  static constexpr float kDragThresholdFactor = 0.045f;
  static constexpr const char* kEventSystemName = "EventSystem";
  static constexpr const char* kInsetLayoutPreference = "InsetLayout";
  static constexpr const char* kCaptionKeyPrefix = "AREA_";

  // The HUD of the loaded game scene; null when there is none.
  static HudRoot* Instance();

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::EventSystem* GetEventSystem() const { return event_system_.Get(); }
  HintHud* GetHintHud() const { return hint_hud_.Get(); }
  bool IsPointerOverUi() const;
  // Whether a touch at the screen position lands on the HUD: the controller's HUD raycaster.
  bool RaycastHud(const engine::Vector2& position);
  void SetBlocksRaycasts(bool on);

  // Button handlers.
  void OnBackButton();
  void OnGogglesButton();
  void OnLensButton();
  void OnHintButton();
  void OnPauseButton();
  void OnExitAreaButton();
  // Replaces the back button's exit while set; an empty callback restores it.
  void SetBackButtonOverride(BackButtonCallback callback) {
    back_button_override_ = std::move(callback);
  }

  // Showing and hiding.
  void SetExamineBackVisible(bool visible);
  void SetGogglesButton(bool visible);
  bool IsGogglesButtonVisible() const;
  void SetHintButtonVisible(bool visible);
  void SetHintButtonFlashing(bool on);
  engine::GameObject* HintButton() const { return hint_button_.Get(); }
  // The inset layout on or off.
  void SetOptionalButtonVisible(bool on);
  bool InsetLayout() const { return inset_layout_; }
  void HideAllButtons();
  void ShowInventoryBar();
  void HideInventoryBar();
  void SetOverlayVisible(bool visible);
  void ShowOverlay();
  void HideOverlay();
  // The overlay covers the HUD while a share flow runs.
  void OnShareStarted(engine::Object* sender, const engine::EventArgs& args);
  void OnShareEnded(engine::Object* sender, const engine::EventArgs& args);
  WorldSpaceUiPanel* CurrentPanel() const { return world_space_panel_.Get(); }

  // Inventory forwarding.
  void ClearInventoryBar();
  void AddInventoryIcon(const std::string& name, engine::Texture* small_icon,
                        engine::Texture* large_icon);
  void RemoveInventoryIcon(const std::string& name);
  // An empty name stops the flashing.
  void FlashInventoryItem(const std::string& name);
  void ShowItemAddedPrompt(InventoryItemData* definition, Callback dismissed);
  void ShowExaminePanel(const std::string& item_name, bool exit_allowed);
  void RefreshItemDescription(const InventoryEntry* entry);
  void HideExaminePanel();
  InventoryViewer* InventoryBar() const { return inventory_bar_.Get(); }
  engine::Canvas* ExaminePanelCanvas() const { return examine_panel_canvas_.Get(); }

  // Messages and captions.
  void ShowMessageBox(const std::string& message_key, Callback dismissed, int position,
                      float minimum_time, float second_time);
  void ShowCaption(const std::string& area_name, bool forced);

  // Flashing.
  void SetBackButtonFlashing(bool on);
  void SetGogglesButtonFlashing(bool on);
  // Switches the flashing behaviours of the object.
  static void SetFlashing(engine::GameObject* object, bool on);

  // Whole-HUD transitions.
  void FadeHud(bool show);
  bool IsFading() const { return fading_; }
  void PlayPanelAnimation(bool show, bool animate);
  static void ShowHudPanel();
  static void ShowHudPanelAgain();

  // Scene wiring, for HUDs built in code.
  void SetHintButton(engine::GameObject* button) { hint_button_ = button; }
  void SetHintHud(HintHud* row);
  void SetGogglesButtonObject(engine::GameObject* button) { goggles_button_ = button; }
  void SetLensIcons(std::vector<engine::Ref<engine::GameObject>> icons) {
    lens_icons_ = std::move(icons);
  }
  void SetHintButtonFlashTarget(engine::GameObject* target) { hint_button_flash_target_ = target; }
  void SetWorldSpacePanel(WorldSpaceUiPanel* panel);
  void SetRaycastGroups(std::vector<engine::Ref<engine::CanvasGroup>> groups) {
    raycast_groups_ = std::move(groups);
  }
  void SetHudGroup(engine::CanvasGroup* group);
  void SetPanelAnimation(engine::Animation* animation,
                         std::vector<engine::Ref<engine::AnimationClip>> clips);
  void SetOverlay(engine::GameObject* overlay) { overlay_ = overlay; }
  void SetMessageBox(MessageBox* box);
  void SetItemPrompt(FoundItemPopup* prompt);
  void SetExamineText(engine::GameObject* text) { examine_text_ = text; }

  static void RegisterType(engine::TypeBuilder<HudRoot>& t);

 private:
  engine::Coroutine FadeRoutine(bool show);
  engine::Coroutine PanelRoutine(bool show);
  engine::Coroutine CaptionRoutine(engine::Ref<engine::GameObject> caption, std::string area_name);
  void InstallHudRaycaster();

  engine::Ref<engine::GameObject> examine_back_button_;
  engine::Ref<engine::GameObject> back_button_flash_target_;
  engine::Ref<engine::GameObject> goggles_button_;
  engine::Ref<engine::GameObject> goggles_button_flash_target_;
  std::vector<engine::Ref<engine::GameObject>> lens_icons_;
  engine::Ref<HintHud> hint_hud_;
  engine::Ref<engine::GameObject> hint_button_;
  engine::Ref<engine::GameObject> hint_button_flash_target_;
  engine::Ref<engine::GameObject> menu_button_;
  engine::Ref<PauseScreen> pause_screen_;
  engine::Ref<FoundItemPopup> item_prompt_;
  engine::Ref<InventoryViewer> inventory_bar_;
  engine::Ref<MessageBox> message_box_;
  engine::Ref<engine::GameObject> examine_text_;
  engine::Ref<engine::Canvas> examine_panel_canvas_;
  float examine_plane_distance_ = 10.0f;
  engine::Ref<engine::GameObject> caption_first_visit_;
  engine::Ref<engine::GameObject> caption_revisit_;
  engine::Ref<engine::GameObject> inset_layout_marker_;
  engine::Ref<WorldSpaceUiPanel> world_space_panel_;
  std::vector<engine::Ref<engine::CanvasGroup>> raycast_groups_;
  engine::Ref<engine::CanvasGroup> hud_group_;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::Animation> panel_animation_;
  std::vector<engine::Ref<engine::AnimationClip>> panel_clips_;
  engine::Ref<engine::EventSystem> event_system_;
  // The HUD canvas's raycaster, found on first use; and its result list, kept for the next touch.
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  std::vector<engine::RaycastResult> raycast_results_;
  bool fading_ = false;
  std::vector<engine::CoroutineRef> panel_routines_;
  BackButtonCallback back_button_override_;
  bool inset_layout_ = false;
  engine::ScopedSubscription share_started_;
  engine::ScopedSubscription share_ended_;
};

}  // namespace cindral
