/*
 * Turns events of the game controller and of the puzzle items into log lines and into actions such
 * as opening the entrance, leaving the area and asking for a save. Start subscribes to the
 * controller, WatchItems to the items, and the latter runs again whenever an area has loaded. A
 * solve goes through OnSolved to OpenGateWhenSolved or LeaveArea; the exit requested there comes
 * back as SubLevelUnloaded, where the save is made. Update handles what is polled instead: the
 * pause and the leave question. Items are looked up by name at each use, so no pointer to one is
 * kept between calls.
 */
#include "app/DemoDirector.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/frontend/PauseManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/SaveSlotManager.h"

namespace cindral::app {

using engine::Log;
using engine::Str;

namespace {

// With two items of one name the first one found wins. Null means that none was found, and callers
// have to handle it.
PuzzleItem* ItemNamed(const std::string& name) {
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>())
    if (item->GetGameObject()->Name() == name) return item;
  return nullptr;
}

// The separator goes in only once there is text before it: Button and Dial give "Button, Dial",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

}  // namespace

void DemoDirector::Start() {
  CindralController* controller = CindralController::Instance();
  // Without a controller nothing is subscribed, the items' events included; Update still runs, as
  // it needs none of this.
  if (controller == nullptr) {
    Log::Error("Demo: no game controller to direct", this);
    return;
  }
  WatchItems();
  controller->GameStarted.Add(this, [this](engine::Object*, const engine::EventArgs&) {
    Log::Info(Str("Demo: the game runs at ", engine::Time::RealtimeSinceStartup(), " s; ",
                  SolvedCount(), " of the hub's puzzles solved so far"),
              this);
    // The saved game is restored by now: a slot saved with the puzzles solved finds the
    // entrance open.
    OpenGateWhenSolved();
  });
  // Builds one handler per event name. The handler keeps the pointer and not the text, so pass
  // string literals, which live as long as the program.
  auto area_log = [this](const char* what) {
    return [this, what](engine::Object*, const SubLevelEventArgs& args) {
      Log::Info(Str("Demo: ", what, " ", args.Name), this);
    };
  };
  controller->SubLevelLoading.Add(this, area_log("SubLevelLoading"));
  controller->SubLevelActivating.Add(this, area_log("SubLevelActivating"));
  controller->SubLevelLoaded.Add(this, [this](engine::Object*, const SubLevelEventArgs& args) {
    Log::Info(Str("Demo: SubLevelLoaded ", args.Name), this);
    WatchItems();  // the area's own items
  });
  controller->SubLevelReady.Add(this, area_log("SubLevelReady"));
  controller->SubLevelUnloaded.Add(this, [this](engine::Object*, const SubLevelEventArgs& args) {
    Log::Info(Str("Demo: SubLevelUnloaded ", args.Name), this);
    if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
      const std::string& slot = slots->CurrentSlotName();
      Log::Info(Str("Demo: saving to the slot ", slot.empty() ? "(unnamed)" : slot, " (",
                    SolvedCount(), " of the hub's puzzles solved)"),
                this);
      // The checkpoint is added before the save is requested, so that the save can carry it.
      slots->AddCheckpoint(kCheckpoint);
      slots->RequestSave();
      // Tells that a save was requested, not that it succeeded; nothing here sets it back.
      saved_ = true;
    }
  });
}

void DemoDirector::Update() {
  PauseManager* pause = PauseManager::Instance();
  bool paused = pause != nullptr && pause->IsPaused();
  // Comparing with the state last seen gives one line per change instead of one per frame. A
  // missing pause manager counts as running, and below a missing HUD or panel counts as no
  // question shown.
  if (paused != paused_) {
    paused_ = paused;
    Log::Info(paused ? "Demo: the game is paused" : "Demo: the game runs again", this);
  }
  HudRoot* hud = HudRoot::Instance();
  WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr;
  bool asking = panel != nullptr && panel->IsShowing();
  if (asking != asking_leave_) {
    // Stored when the question closes too, although only its appearance is logged; otherwise a
    // second question would go unnoticed.
    asking_leave_ = asking;
    if (asking) Log::Info("Demo: the leave question shows (a touch stays)", this);
  }
}

void DemoDirector::WatchItems() {
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>()) {
    // Each handler is removed before it is added because this runs again after every area load,
    // when the hub's items may be hooked already. A handler added twice would log and act twice on
    // one solve.
    item->OnSolved.Remove(this, &DemoDirector::OnSolved);
    item->OnSolved.Add(this, &DemoDirector::OnSolved);
    item->OnUnSolved.Remove(this, &DemoDirector::OnUnsolved);
    item->OnUnSolved.Add(this, &DemoDirector::OnUnsolved);
    const std::string& name = item->GetGameObject()->Name();
    if (name == entrance_name_) {
      item->LockedTouch.Remove(this, &DemoDirector::OnEntranceLocked);
      item->LockedTouch.Add(this, &DemoDirector::OnEntranceLocked);
    }
    if (name == exit_button_name_) {
      if (auto* button = dynamic_cast<PuzzleItemButton*>(item)) {
        button->ButtonReleased.Remove(this, &DemoDirector::OnExitReleased);
        button->ButtonReleased.Add(this, &DemoDirector::OnExitReleased);
      }
    }
  }
}

int DemoDirector::SolvedCount() const {
  // The hub's alone: an area's items are counted in its own save, and they go with it.
  const engine::Scene* hub = GetGameObject()->GetScene();
  int n = 0;
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>())
    if (item->IsSolved() && item->GetGameObject()->GetScene() == hub) ++n;
  return n;
}

std::vector<std::string> DemoDirector::UnsolvedGateItems() const {
  std::vector<std::string> open;
  // With the default gate and only Dial solved, the result is Button and Slider, in the gate's
  // order. An empty gate list gives an empty result, which lets the entrance open at the next
  // check.
  for (const std::string& name : gate_items_) {
    PuzzleItem* item = ItemNamed(name);
    if (item == nullptr || !item->IsSolved()) open.push_back(name);
  }
  return open;
}

void DemoDirector::OpenGateWhenSolved() {
  PuzzleItem* entrance = ItemNamed(entrance_name_);
  if (entrance == nullptr) {
    Log::Warning(Str("Demo: the entrance '", entrance_name_, "' is not in the scene"), this);
    return;
  }
  // Only a locked entrance is changed, so calling this after every gate solve is harmless and an
  // entrance in another state is not set back to active.
  if (entrance->GetState() != PuzzleItem::kLocked || !UnsolvedGateItems().empty()) return;
  entrance->SetState(PuzzleItem::kActive);
  Log::Info(Str("Demo: the entrance ", entrance_name_, " opens (", Joined(gate_items_),
                " solved)"),
            this);
}

void DemoDirector::OnEntranceLocked(engine::Object*, const engine::EventArgs&) {
  std::vector<std::string> open = UnsolvedGateItems();
  Log::Info(Str("Demo: the entrance ", entrance_name_, " is locked until ", Joined(open),
                open.size() == 1 ? " is" : " are", " solved"),
            this);
}

void DemoDirector::OnSolved(engine::Object* sender, const engine::EventArgs&) {
  auto* item = dynamic_cast<PuzzleItem*>(sender);
  if (item == nullptr) return;
  std::string name = item->GetGameObject()->Name();
  Log::Info(Str("Demo: solved ", name), this);
  // The check reads each gate item's state afresh and ignores who sent the event, so it relies on
  // IsSolved being true by the time OnSolved is raised.
  if (std::find(gate_items_.begin(), gate_items_.end(), name) != gate_items_.end())
    OpenGateWhenSolved();
  if (name != exit_button_name_) return;
  // The button's first press is the garden's one puzzle: the area is complete, as a game's area
  // is once its puzzles are done.
  if (CindralController* controller = CindralController::Instance();
      controller != nullptr && controller->IsInSubLevel()) {
    // Completion is marked before the exit is requested, so it comes ahead of the save that
    // follows the unload.
    Log::Info(Str("Demo: the area ", kArea, " is complete"), this);
    controller->UnlockSubLevel(kArea);
  }
  LeaveArea("its exit button");
}

void DemoDirector::OnUnsolved(engine::Object* sender, const engine::EventArgs&) {
  auto* item = dynamic_cast<PuzzleItem*>(sender);
  if (item == nullptr) return;
  std::string name = item->GetGameObject()->Name();
  // A segment ring is solved only while it rests on its solution segment: a turn away unsolves
  // it, as a player sees.
  std::string why = "its solve condition no longer holds";
  // A ring with solution segment 3 that now rests nearest 4 logs "turned to segment 4, off its
  // solution segment 3".
  if (auto* ring = dynamic_cast<PuzzleItemRotateSegments*>(item))
    why = Str("turned to segment ", ring->GetNearestSegment(), ", off its solution segment ",
              ring->SolutionSegment());
  bool gate = std::find(gate_items_.begin(), gate_items_.end(), name) != gate_items_.end();
  // The entrance matters only for a gate item. Unsolving one never locks it again here, so the
  // line says that it stays open if it was.
  PuzzleItem* entrance = gate ? ItemNamed(entrance_name_) : nullptr;
  bool stays_open = entrance != nullptr && entrance->GetState() != PuzzleItem::kLocked;
  Log::Info(Str("Demo: unsolved ", name, ": ", why,
                stays_open ? Str("; the entrance ", entrance_name_, " stays open") : ""),
            this);
}

void DemoDirector::OnExitReleased(engine::Object* sender, const engine::EventArgs&) {
  // The button solves as it is released, after this: its first press leaves through OnSolved.
  // A button solved before (saved so) leaves the area on every press.
  auto* item = dynamic_cast<PuzzleItem*>(sender);
  // The solved test keeps a first press from asking for the exit twice, once here and once in
  // OnSolved.
  if (item != nullptr && item->IsSolved()) LeaveArea("its exit button again");
}

void DemoDirector::LeaveArea(const char* how) {
  CindralController* controller = CindralController::Instance();
  // Both callers rely on this check: a press or solve outside an area does nothing. The text
  // passed in completes the logged sentence, as in "is left by its exit button again".
  if (controller == nullptr || !controller->IsInSubLevel()) return;
  Log::Info(Str("Demo: the area ", kArea, " is left by ", how), this);
  controller->ExitSubLevelWhite();
}

void DemoDirector::RegisterType(engine::TypeBuilder<DemoDirector>& t) {
  // Only the three names are registered as fields; the flags are run-time state and start false.
  t.Base<engine::Behaviour>()
      .Field("exitButtonName", &DemoDirector::exit_button_name_)
      .Field("entranceName", &DemoDirector::entrance_name_)
      .Field("gateItems", &DemoDirector::gate_items_);
}

}  // namespace cindral::app
