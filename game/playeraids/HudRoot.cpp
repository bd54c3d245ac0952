#include "game/playeraids/HudRoot.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/scenefx/FoundItemPopup.h"
#include "game/scenefx/MessageBox.h"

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
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->GetGameObject()->SetActive(false);
  SetGogglesButton(false);
}

void HudRoot::ShowInventoryBar() {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->Show();
}

void HudRoot::HideInventoryBar() {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->Hide();
}
void HudRoot::SetOverlayVisible(bool visible) { SetActive(overlay_, visible); }
void HudRoot::ShowOverlay() { SetActive(overlay_, true); }
void HudRoot::HideOverlay() { SetActive(overlay_, false); }

void HudRoot::ClearInventoryBar() {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->Clear();
}

void HudRoot::AddInventoryIcon(const std::string& name, engine::Texture* small_icon,
                               engine::Texture* large_icon) {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->AddItem(name, small_icon, large_icon);
}

void HudRoot::RemoveInventoryIcon(const std::string& name) {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->RemoveItem(name);
}

void HudRoot::FlashInventoryItem(const std::string& name) {
  if (InventoryViewer* bar = inventory_bar_.Get()) bar->FlashItem(name);
}

void HudRoot::ShowItemAddedPrompt(InventoryItemData* definition, Callback dismissed) {
  FoundItemPopup* prompt = item_prompt_.Get();
  if (prompt == nullptr) {
    engine::Log::Error("The HUD has no item prompt; the added item is not announced", this);
    return;
  }
  prompt->Play(definition, std::move(dismissed));
}

void HudRoot::ShowExaminePanel(const std::string& item_name, bool exit_allowed) {
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(item_name) : nullptr;
  if (entry == nullptr) return;
  if (engine::Canvas* canvas = examine_panel_canvas_.Get()) {
    canvas->SetPlaneDistance(examine_plane_distance_);
    canvas->GetGameObject()->SetActive(true);
  }
  InventoryItemData* definition = entry->definition.Get();
  if (engine::GameObject* text_object = examine_text_.Get();
      text_object != nullptr && definition != nullptr && definition->ShowText()) {
    text_object->SetActive(true);
    if (engine::Text* text = text_object->GetComponentInChildren<engine::Text>(true)) {
      text->GetGameObject()->SetActive(true);
      text->SetText(GameUtils::Localise(definition->TextKeyFor(entry->extra_description_index)));
    }
  }
  if (exit_allowed) SetExamineBackVisible(true);
}

void HudRoot::RefreshItemDescription(const InventoryEntry* entry) {
  engine::GameObject* text_object = examine_text_.Get();
  InventoryItemData* definition = entry != nullptr ? entry->definition.Get() : nullptr;
  if (text_object == nullptr || definition == nullptr) return;
  if (engine::Text* text = text_object->GetComponentInChildren<engine::Text>(true))
    text->SetText(GameUtils::Localise(definition->TextKeyFor(entry->extra_description_index)));
}

void HudRoot::HideExaminePanel() {
  if (engine::Canvas* canvas = examine_panel_canvas_.Get()) canvas->GetGameObject()->SetActive(false);
  SetActive(examine_text_, false);
  SetExamineBackVisible(false);
}

void HudRoot::ShowMessageBox(const std::string& message_key, Callback dismissed, int position,
                             float minimum_time, float second_time) {
  MessageBox* box = message_box_.Get();
  if (box == nullptr) {
    engine::Log::Error(engine::Str("The HUD has no message box; the message ", message_key,
                                   " is not shown"),
                       this);
    return;
  }
  // An item's visible examine text takes the bottom of the screen.
  engine::GameObject* text_object = examine_text_.Get();
  if (position == 0 && text_object != nullptr && text_object->ActiveInHierarchy()) position = 2;
  box->Show(message_key, std::move(dismissed), position, minimum_time, second_time);
}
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
      .Field("itemPrompt", &HudRoot::item_prompt_)
      .Field("inventoryBar", &HudRoot::inventory_bar_)
      .Field("messageBox", &HudRoot::message_box_)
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
