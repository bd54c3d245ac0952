/*
 * Runs the in-game HUD as a scene behaviour that publishes itself in Awake and gives up the slot
 * in OnDestroy. Awake also prepares the event system and the starting visibility; Start gives the
 * controller a raycast callback and listens for share events. Button handlers pass taps on to the
 * singletons that act on them, and several report why a tap was refused. The HUD's parts are held
 * in references that can read null, and a missing part is skipped or logged. Fades, panel clips
 * and captions run as coroutines: fades take turns through fading_, while a new panel animation
 * stops the previous one.
 */
#include "game/playeraids/HudRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRefusal.h"
#include "game/frontend/CanvasGroupPulse.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/PauseScreen.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HudFlasher.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/platform/TwitterShare.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {

namespace {

// Reads as null once the HUD is destroyed, so Instance does not hand out a dangling pointer.
engine::Ref<HudRoot> g_hud_root;

// A null object is ignored, which lets the callers below switch parts that a given HUD may not
// have.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Clears the HUD's fading flag however the fade routine ends: finished, stopped, or ended with
// its object's deactivation.
class FadeFlagGuard {
 public:
  // Made inside the coroutine, so its destructor runs when the coroutine's frame is destroyed,
  // whichever way that happens.
  explicit FadeFlagGuard(HudRoot* hud, bool* flag) : hud_(hud), flag_(flag) {}
  FadeFlagGuard(const FadeFlagGuard&) = delete;
  FadeFlagGuard& operator=(const FadeFlagGuard&) = delete;
  ~FadeFlagGuard() {
    // The flag is a member of the HUD. If the HUD went first, writing through the pointer would
    // touch freed memory, so the reference is tested before the write.
    if (hud_.Get() != nullptr) *flag_ = false;
  }

 private:
  engine::Ref<HudRoot> hud_;
  bool* flag_;
};

}  // namespace

HudRoot* HudRoot::Instance() { return g_hud_root.Get(); }

void HudRoot::Awake() {
  if (g_hud_root && g_hud_root.Get() != this) {
    engine::Log::Warning("A second HUD woke; it replaces the first", this);
  }
  g_hud_root = this;

  // An event system already in the scene is reused. If the named object exists without the
  // component, the component and an input module are added to that object rather than to a second
  // one.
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
  // On a 1920 x 1080 screen this is 86.4 pixels, and the wide aspect of 1.78 cuts it to 64.8,
  // stored as 64. On 1024 x 768 the aspect is 1.33, so 46.08 is stored as 46.
  float threshold = kDragThresholdFactor * static_cast<float>(width);
  if (aspect > 1.4f) threshold *= 0.75f;
  system->SetPixelDragThreshold(static_cast<int>(threshold));

  SetActive(examine_back_button_, false);
  SetActive(hint_button_, false);
  SetActive(menu_button_, true);
  if (engine::Canvas* canvas = examine_panel_canvas_.Get()) canvas->GetGameObject()->SetActive(false);
  SetActive(overlay_, false);
}

void HudRoot::Start() {
  // Either the quality settings or the saved preference is enough to turn the inset layout on;
  // nothing here turns it off.
  if (GraphicsQualitySettings::Current().inset_layout ||
      engine::PlayerPrefs::GetInt(kInsetLayoutPreference, 0) == 1) {
    SetOptionalButtonVisible(true);
  }
  if (HintHud* row = hint_hud_.Get()) row->Initialise();
  HideExaminePanel();
  InstallHudRaycaster();
  share_started_ = TwitterShare::ShareStarted().Add(this, &HudRoot::OnShareStarted);
  share_ended_ = TwitterShare::ShareEnded().Add(this, &HudRoot::OnShareEnded);
}

void HudRoot::InstallHudRaycaster() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  // The callback captures a reference instead of this, because the controller may keep it longer
  // than the HUD lives. After that it answers false, meaning the touch is not on the HUD.
  engine::Ref<HudRoot> self(this);
  controller->SetHudRaycaster([self](const engine::Vector2& position) {
    HudRoot* hud = self.Get();
    return hud != nullptr && hud->RaycastHud(position);
  });
}

void HudRoot::OnDisable() {}

void HudRoot::OnDestroy() {
  // Only the current HUD clears the slot. When a second HUD has replaced the first, the first
  // one's destruction must not remove the second.
  if (g_hud_root.Get() == this) g_hud_root.Reset();
}

bool HudRoot::RaycastHud(const engine::Vector2& position) {
  // The search is repeated on later calls for as long as no raycaster has been found.
  if (!raycaster_) raycaster_ = GetComponentInChildren<engine::GraphicRaycaster>();
  engine::GraphicRaycaster* raycaster = raycaster_.Get();
  if (raycaster == nullptr) return false;
  engine::PointerEventData data(event_system_.Get());
  data.position = position;
  // The list is a member reused between touches, so results left from the last touch would make
  // this one count as a hit.
  raycast_results_.clear();
  raycaster->Raycast(data, raycast_results_);
  return !raycast_results_.empty();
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

// Checks in a fixed order: blocked input refuses the tap even when an override is set, an override
// then takes the place of the examine exit, and only without one does the inventory get the tap.
void HudRoot::OnBackButton() {
  constexpr const char* kTap = "the tap on the back button";
  CindralController* controller = CindralController::Instance();
  if (controller != nullptr && controller->IsInputBlocked()) {
    TouchRefusal::Report(-1, kTap,
                         controller->IsCutscenePlaying()
                             ? std::string("a cutscene was playing")
                             : TouchRefusal::InputBlocked(controller->InputBlockCount()));
    return;
  }
  if (back_button_override_) {
    // The callback may call SetBackButtonOverride itself, which would destroy the function while
    // it is still running. The copy keeps it alive until it returns.
    BackButtonCallback callback = back_button_override_;
    callback();
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr || !inventory->IsExamining())
    TouchRefusal::Report(-1, kTap, "no item was being examined");
  else if (!inventory->ExamineExitAllowed())
    TouchRefusal::Report(-1, kTap, "the examined item may not be left yet");
  // The reports above only explain a refusal. ExitExamine is called in those cases too, so the
  // inventory makes the final decision.
  if (inventory != nullptr) inventory->ExitExamine();
}

void HudRoot::OnGogglesButton() {
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Toggle();
}

void HudRoot::OnLensButton() {
  if (GogglesController* goggles = GogglesController::Instance()) goggles->ToggleFirstLens();
}

void HudRoot::OnHintButton() {
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) {
    TouchRefusal::Report(-1, "the tap on the hint button", "there is no hint manager");
    return;
  }
  // Open, the tap closes the text; closed, it opens the current hint's, when there is one.
  if (!hints->IsTextOpen() && hints->CurrentHint() == nullptr)
    TouchRefusal::Report(-1, "the tap on the hint button", "no hint was offered");
  // Called whether or not a refusal was reported, since the same call both opens and closes the
  // text.
  hints->ShowHint();
}

void HudRoot::OnPauseButton() {
  if (PauseScreen* pause = pause_screen_.Get()) {
    TouchRefusal::Report(-1, "the tap on the pause button", pause->WhyItCannotShow());
    pause->Show();
  } else {
    engine::Log::Error("The HUD has no pause screen to open", this);
  }
}

void HudRoot::OnExitAreaButton() {
  if (CindralController* controller = CindralController::Instance()) controller->ExitSubLevelWhite();
}

void HudRoot::SetExamineBackVisible(bool visible) { SetActive(examine_back_button_, visible); }

void HudRoot::SetGogglesButton(bool visible) {
  GogglesController* goggles = GogglesController::Instance();
  // The icon list has the icon for no lens at 0, so a selection of -1 shows icon 0 and lens 1
  // shows icon 2. With no goggles controller the index is 0 as well. An index past the end leaves
  // the icons as they were.
  int i = (goggles != nullptr ? goggles->SelectedLensIndex() : -1) + 1;
  if (i >= 0 && i < static_cast<int>(lens_icons_.size())) {
    for (const auto& icon : lens_icons_) SetActive(icon, false);
    SetActive(lens_icons_[i], true);
  }
  SetActive(goggles_button_, visible);
}

bool HudRoot::IsGogglesButtonVisible() const {
  engine::GameObject* button = goggles_button_.Get();
  // Reads the button's own active flag, so a button under a deactivated parent still counts as
  // visible.
  return button != nullptr && button->ActiveSelf();
}

void HudRoot::SetHintButtonVisible(bool visible) { SetActive(hint_button_, visible); }

void HudRoot::SetHintButtonFlashing(bool on) {
  engine::GameObject* target = hint_button_flash_target_.Get();
  if (target == nullptr) return;
  // Switches flashers anywhere below the target, unlike SetFlashing, which looks only at the
  // object itself. A target without any is accepted silently.
  for (HudFlasher* flasher : target->GetComponentsInChildren<HudFlasher>()) flasher->SetEnabled(on);
  if (CanvasGroupPulse* pulse = target->GetComponent<CanvasGroupPulse>()) pulse->SetEnabled(on);
}

// Records the inset layout, which InsetLayout reports, and shows or hides its marker object to
// match.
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
  // Besides hiding the button, this brings the lens icons in line with the current selection.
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

void HudRoot::OnShareStarted(engine::Object*, const engine::EventArgs&) { ShowOverlay(); }

void HudRoot::OnShareEnded(engine::Object*, const engine::EventArgs&) { HideOverlay(); }

void HudRoot::HideOverlay() {
  SetActive(overlay_, false);
  // Both landscape orientations are kept as they are. Any other one, which the share flow may have
  // left behind, is turned to landscape left.
  engine::ScreenOrientation orientation = engine::Screen::Orientation();
  if (orientation != engine::ScreenOrientation::kLandscapeLeft &&
      orientation != engine::ScreenOrientation::kLandscapeRight) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::kLandscapeLeft);
  }
}

// This and the next three methods pass straight through to the inventory bar and do nothing when
// the HUD has none.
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

void HudRoot::SetMessageBox(MessageBox* box) { message_box_ = box; }

void HudRoot::SetItemPrompt(FoundItemPopup* prompt) { item_prompt_ = prompt; }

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
  // An item the inventory does not hold leaves the panel as it was.
  if (entry == nullptr) return;
  if (engine::Canvas* canvas = examine_panel_canvas_.Get()) {
    canvas->SetPlaneDistance(examine_plane_distance_);
    canvas->GetGameObject()->SetActive(true);
  }
  InventoryItemData* definition = entry->definition.Get();
  // The description is optional: an item whose definition shows no text still gets the panel, and
  // the text object is left untouched.
  if (engine::GameObject* text_object = examine_text_.Get();
      text_object != nullptr && definition != nullptr && definition->ShowText()) {
    text_object->SetActive(true);
    if (LocalizeText* text = text_object->GetComponentInChildren<LocalizeText>(true)) {
      // The text component may sit on an inactive child, so activating the parent alone might not
      // make it visible.
      text->GetGameObject()->SetActive(true);
      text->SetKey(definition->TextKeyFor(entry->extra_description_index));
      text->Refresh();
    }
  }
  // This only ever shows the button. When leaving is not allowed it keeps its state, which
  // HideExaminePanel has set to hidden after the last item.
  if (exit_allowed) SetExamineBackVisible(true);
}

void HudRoot::RefreshItemDescription(const InventoryEntry* entry) {
  engine::GameObject* text_object = examine_text_.Get();
  InventoryItemData* definition = entry != nullptr ? entry->definition.Get() : nullptr;
  if (text_object == nullptr || definition == nullptr) return;
  if (LocalizeText* text = text_object->GetComponentInChildren<LocalizeText>(true))
    text->SetKey(definition->TextKeyFor(entry->extra_description_index));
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
    // Whoever waits for the dismissal goes on as if it had been read.
    if (dismissed) dismissed();
    return;
  }
  // An item's visible examine text takes the bottom of the screen.
  engine::GameObject* text_object = examine_text_.Get();
  // Only position 0 is moved, to 2; any other position is passed on unchanged. The check covers
  // the text's parents too, so a text inside a hidden panel does not push the message away.
  if (position == 0 && text_object != nullptr && text_object->ActiveInHierarchy()) position = 2;
  box->Show(message_key, std::move(dismissed), position, minimum_time, second_time);
}

void HudRoot::ShowCaption(const std::string& area_name, bool forced) {
  CindralController* controller = CindralController::Instance();
  // With no controller there is no record of visits, so the area counts as new. A forced caption
  // uses the first-visit object even for a visited area.
  bool first_visit = forced || controller == nullptr || !controller->IsSubLevelVisited(area_name);
  engine::Ref<engine::GameObject> caption = first_visit ? caption_first_visit_ : caption_revisit_;
  if (!caption) {
    engine::Log::Error(engine::Str("The HUD has no caption for '", area_name, "'"), this);
    return;
  }
  StartCoroutine(CaptionRoutine(caption, area_name));
}

// Both parameters are taken by value because the coroutine outlives the call; a reference to the
// caller's string could dangle after the first wait.
engine::Coroutine HudRoot::CaptionRoutine(engine::Ref<engine::GameObject> caption,
                                          std::string area_name) {
  engine::GameObject* object = caption.Get();
  if (object == nullptr) co_return;
  if (LocalizeText* text = object->GetComponentInChildren<LocalizeText>(true)) {
    // An area named Attic gives the key AREA_ATTIC. The text is set before the object is
    // activated, so the previous area's name does not appear.
    text->SetKey(kCaptionKeyPrefix + engine::ToUpper(area_name));
    text->Refresh();
  }
  object->SetActive(true);
  // Held as a reference because the object may be destroyed between frames. Without an animation
  // the wait below ends at once and the caption is hidden again in the same step.
  engine::Ref<engine::Animation> animation = object->GetComponent<engine::Animation>();
  if (engine::Animation* a = animation.Get()) a->Play();
  while (animation && animation->IsPlaying()) co_await engine::NextFrame{};
  if (engine::GameObject* o = caption.Get()) o->SetActive(false);
}

void HudRoot::SetBackButtonFlashing(bool on) { SetFlashing(back_button_flash_target_.Get(), on); }

void HudRoot::SetGogglesButtonFlashing(bool on) {
  SetFlashing(goggles_button_flash_target_.Get(), on);
}

void HudRoot::SetFlashing(engine::GameObject* object, bool on) {
  if (object == nullptr) {
    engine::Log::Error("A HUD object to flash is missing");
    return;
  }
  // At most the first two flashers on the object are switched; children are not searched.
  std::vector<HudFlasher*> flashers = object->GetComponents<HudFlasher>();
  if (flashers.empty()) {
    engine::Log::Error(engine::Str("'", object->Name(), "' has no flashing behaviour"), object);
    return;
  }
  flashers[0]->SetEnabled(on);
  if (flashers.size() > 1) flashers[1]->SetEnabled(on);
}

// Returns at once. A fade requested during another one waits for it instead of cutting it short,
// so a hide followed by a show runs both in turn.
void HudRoot::FadeHud(bool show) { StartCoroutine(FadeRoutine(show)); }

engine::Coroutine HudRoot::FadeRoutine(bool show) {
  while (fading_) co_await engine::NextFrame{};
  // Made only after the wait. A fade stopped while still waiting therefore has no guard and cannot
  // clear the flag of the fade that is running.
  FadeFlagGuard guard(this, &fading_);
  engine::Log::Info(engine::Str("HUD fade starts: show ", show), this);
  fading_ = true;
  // The fade keeps the group it started with, even if SetHudGroup changes the member meanwhile.
  engine::Ref<engine::CanvasGroup> group = hud_group_;
  // Input to the group stays off during the fade, and after a fade to hidden it remains off until
  // a fade to shown completes.
  if (engine::CanvasGroup* g = group.Get()) g->SetInteractable(false);
  float target = show ? 1.0f : 0.0f;
  while (true) {
    engine::CanvasGroup* g = group.Get();
    if (g == nullptr) {
      engine::Log::Error("The HUD has no canvas group to fade", this);
      co_return;
    }
    // Each step covers only a share of the remaining distance, so the alpha approaches the target
    // without quite reaching it. The tolerance is what ends the loop.
    if (MathUtil::ApproxEqual(g->Alpha(), target, 0.01f)) {
      fading_ = false;
      if (show) g->SetInteractable(true);
      engine::Log::Info(engine::Str("HUD fade ends: show ", show), this);
      co_return;
    }
    // Unscaled time keeps the fade moving while the game's time is stopped. The share is capped at
    // 1 because a frame longer than a second would otherwise overshoot the target. From 0 towards
    // 1, two frames of 0.02 seconds give 0.02 and then 0.0396.
    float t = std::clamp(engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    g->SetAlpha(g->Alpha() + (target - g->Alpha()) * t);
    co_await engine::NextFrame{};
  }
}

void HudRoot::PlayPanelAnimation(bool show, bool animate) {
  // A routine left running would still set the raycast blocking when its clip ended, and could
  // undo what the newer call asked for.
  for (const engine::CoroutineRef& routine : panel_routines_) StopCoroutine(routine);
  panel_routines_.clear();
  if (animate) {
    panel_routines_.push_back(StartCoroutine(PanelRoutine(show)));
    return;
  }
  if (engine::Animation* animation = panel_animation_.Get()) animation->Stop();
  // Without a clip there is nothing to wait for, so the final state is set directly.
  SetBlocksRaycasts(show);
}

engine::Coroutine HudRoot::PanelRoutine(bool show) {
  // Clip 0 shows the panel and clip 1 hides it, which fixes the order SetPanelAnimation expects. A
  // list too short gives a null clip and the error below.
  size_t index = show ? 0 : 1;
  engine::AnimationClip* clip = index < panel_clips_.size() ? panel_clips_[index].Get() : nullptr;
  // The groups let touches through while the panel moves, and block them again at the end only if
  // it was shown.
  SetBlocksRaycasts(false);
  engine::Ref<engine::Animation> animation = panel_animation_;
  if (engine::Animation* a = animation.Get(); a != nullptr && clip != nullptr) {
    a->SetClip(clip);
    // The clip is played by name, so it has to be registered under that name first; one already
    // there is not added again.
    if (a->GetClip(clip->Name()) == nullptr) a->AddClip(clip, clip->Name());
    a->Play(clip->Name());
  } else {
    engine::Log::Error("The HUD has no panel animation or clip to play", this);
  }
  while (animation && animation->IsPlaying()) co_await engine::NextFrame{};
  // Also reached when there was no animation or clip, so the panel still ends in the requested
  // blocking state.
  SetBlocksRaycasts(show);
}

void HudRoot::ShowHudPanel() {
  // Static, so callers need no HUD pointer; without a HUD the call does nothing.
  if (HudRoot* hud = Instance()) hud->PlayPanelAnimation(true, true);
}

void HudRoot::ShowHudPanelAgain() {
  if (HudRoot* hud = Instance()) hud->PlayPanelAnimation(true, true);
}

void HudRoot::SetHintHud(HintHud* row) { hint_hud_ = row; }
void HudRoot::SetWorldSpacePanel(WorldSpaceUiPanel* panel) { world_space_panel_ = panel; }
void HudRoot::SetHudGroup(engine::CanvasGroup* group) { hud_group_ = group; }

void HudRoot::SetPanelAnimation(engine::Animation* animation,
                                std::vector<engine::Ref<engine::AnimationClip>> clips) {
  panel_animation_ = animation;
  panel_clips_ = std::move(clips);
}

// The strings are the registered names and are independent of the C++ members, so renaming a
// member does not change them.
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
      .Field("pauseScreen", &HudRoot::pause_screen_)
      .Field("itemPrompt", &HudRoot::item_prompt_)
      .Field("inventoryBar", &HudRoot::inventory_bar_)
      .Field("messageBox", &HudRoot::message_box_)
      .Field("examineText", &HudRoot::examine_text_)
      .Field("examinePanelCanvas", &HudRoot::examine_panel_canvas_)
      .Field("examinePlaneDistance", &HudRoot::examine_plane_distance_)
      .Field("captionFirstVisit", &HudRoot::caption_first_visit_)
      .Field("captionRevisit", &HudRoot::caption_revisit_)
      .Field("insetLayoutMarker", &HudRoot::inset_layout_marker_)
      .Field("worldSpacePanel", &HudRoot::world_space_panel_)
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
