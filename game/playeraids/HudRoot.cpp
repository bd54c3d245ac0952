#include "game/playeraids/HudRoot.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "game/playeraids/HintHud.h"

namespace cindral {

namespace {

engine::Ref<HudRoot> g_instance;

constexpr const char* kEventSystemName = "EventSystem";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

HudRoot* HudRoot::Instance() { return g_instance.Get(); }

void HudRoot::Awake() {
  if (g_instance && g_instance.Get() != this) {
    engine::Log::Warning("A second HUD woke; it replaces the first", this);
  }
  g_instance = this;

  engine::GameObject* system_object = engine::GameObject::Find(kEventSystemName);
  engine::EventSystem* system =
      system_object != nullptr ? system_object->GetComponent<engine::EventSystem>() : nullptr;
  if (system == nullptr) {
    if (system_object == nullptr) system_object = engine::GameObject::Create(kEventSystemName);
    system = system_object->AddComponent<engine::EventSystem>();
    system_object->AddComponent<engine::StandaloneInputModule>();
  }
  event_system_ = system;

  int width = engine::Screen::Width();
  int height = engine::Screen::Height();
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  float threshold = kDragThresholdFactor * static_cast<float>(width);
  if (aspect > 1.4f) threshold *= 0.75f;
  system->SetPixelDragThreshold(static_cast<int>(threshold));

  SetActive(examine_back_button_, false);
  SetActive(hint_button_, false);
  SetActive(menu_button_, true);
  if (engine::Canvas* canvas = examine_panel_canvas_.Get()) canvas->GetGameObject()->SetActive(false);
  SetActive(overlay_, false);
}

void HudRoot::Start() {}

void HudRoot::OnDisable() {}

void HudRoot::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

bool HudRoot::IsPointerOverUi() const {
  engine::EventSystem* system = event_system_.Get();
  if (system == nullptr || !system->IsPointerOverGameObject(-1)) return false;
  engine::Log::Info("The pointer is over the HUD", this);
  return true;
}

void HudRoot::SetBlocksRaycasts(bool on) {
  for (const auto& group : raycast_groups_) {
    if (engine::CanvasGroup* g = group.Get()) g->SetBlocksRaycasts(on);
  }
}

void HudRoot::OnBackButton() {}
void HudRoot::OnGogglesButton() {}
void HudRoot::OnLensButton() {}
void HudRoot::OnHintButton() {}
void HudRoot::OnPauseButton() {}
void HudRoot::OnExitAreaButton() {}

void HudRoot::SetExamineBackVisible(bool visible) { SetActive(examine_back_button_, visible); }

void HudRoot::SetGogglesButton(bool visible) { SetActive(goggles_button_, visible); }

bool HudRoot::IsGogglesButtonVisible() const {
  engine::GameObject* button = goggles_button_.Get();
  return button != nullptr && button->ActiveSelf();
}

void HudRoot::SetHintButtonVisible(bool visible) { SetActive(hint_button_, visible); }
void HudRoot::SetHintButtonFlashing(bool on) {}

void HudRoot::SetOptionalButtonVisible(bool on) {
  inset_layout_ = on;
  SetActive(inset_layout_marker_, on);
}

void HudRoot::HideAllButtons() {
  SetActive(examine_back_button_, false);
  SetActive(goggles_button_, false);
  SetActive(hint_button_, false);
  SetActive(menu_button_, false);
  SetGogglesButton(false);
}

void HudRoot::ShowInventoryBar() {}
void HudRoot::HideInventoryBar() {}
void HudRoot::SetOverlayVisible(bool visible) { SetActive(overlay_, visible); }
void HudRoot::ShowOverlay() { SetActive(overlay_, true); }
void HudRoot::HideOverlay() { SetActive(overlay_, false); }

void HudRoot::ClearInventoryBar() {}
void HudRoot::AddInventoryIcon(const std::string& name, engine::Texture* small_icon,
                               engine::Texture* large_icon) {}
void HudRoot::RemoveInventoryIcon(const std::string& name) {}
void HudRoot::FlashInventoryItem(const std::string& name) {}
void HudRoot::ShowItemAddedPrompt(InventoryItemData* definition, Callback dismissed) {}
void HudRoot::ShowExaminePanel(const std::string& item_name, bool exit_allowed) {}
void HudRoot::RefreshItemDescription(const InventoryEntry* entry) {}
void HudRoot::HideExaminePanel() {}

void HudRoot::ShowMessageBox(const std::string& message_key, Callback dismissed, int position,
                             float minimum_time, float second_time) {}
void HudRoot::ShowCaption(const std::string& area_name, bool forced) {}

void HudRoot::SetBackButtonFlashing(bool on) {}
void HudRoot::SetGogglesButtonFlashing(bool on) {}
void HudRoot::SetFlashing(engine::GameObject* object, bool on) {}

void HudRoot::FadeHud(bool show) {}
void HudRoot::PlayPanelAnimation(bool show, bool animate) {}

void HudRoot::ShowHudPanel() {
  if (HudRoot* hud = Instance()) hud->PlayPanelAnimation(true, true);
}

void HudRoot::ShowHudPanelAgain() {
  if (HudRoot* hud = Instance()) hud->PlayPanelAnimation(true, true);
}

void HudRoot::SetHintHud(HintHud* row) { hint_hud_ = row; }

void HudRoot::RegisterType(engine::TypeBuilder<HudRoot>& t) {
  t.Base<engine::Behaviour>()
      .Field("examineBackButton", &HudRoot::examine_back_button_)
      .Field("backButtonFlashTarget", &HudRoot::back_button_flash_target_)
      .Field("gogglesButton", &HudRoot::goggles_button_)
      .Field("gogglesButtonFlashTarget", &HudRoot::goggles_button_flash_target_)
      .Field("lensIcons", &HudRoot::lens_icons_)
      .Field("hintHud", &HudRoot::hint_hud_)
      .Field("hintButton", &HudRoot::hint_button_)
      .Field("hintButtonFlashTarget", &HudRoot::hint_button_flash_target_)
      .Field("menuButton", &HudRoot::menu_button_)
      .Field("examineText", &HudRoot::examine_text_)
      .Field("examinePanelCanvas", &HudRoot::examine_panel_canvas_)
      .Field("examinePlaneDistance", &HudRoot::examine_plane_distance_)
      .Field("captionFirstVisit", &HudRoot::caption_first_visit_)
      .Field("captionRevisit", &HudRoot::caption_revisit_)
      .Field("insetLayoutMarker", &HudRoot::inset_layout_marker_)
      .Field("raycastGroups", &HudRoot::raycast_groups_)
      .Field("hudGroup", &HudRoot::hud_group_)
      .Field("overlay", &HudRoot::overlay_)
      .Field("panelAnimation", &HudRoot::panel_animation_)
      .Field("panelClips", &HudRoot::panel_clips_)
      .Message("OnBackButton", &HudRoot::OnBackButton)
      .Message("OnGogglesButton", &HudRoot::OnGogglesButton)
      .Message("OnLensButton", &HudRoot::OnLensButton)
      .Message("OnHintButton", &HudRoot::OnHintButton)
      .Message("OnPauseButton", &HudRoot::OnPauseButton)
      .Message("OnExitAreaButton", &HudRoot::OnExitAreaButton);
}

}  // namespace cindral
