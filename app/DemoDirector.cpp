#include "app/DemoDirector.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/frontend/PauseManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveSlotManager.h"

namespace cindral::app {

using engine::Log;
using engine::Str;

void DemoDirector::Start() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    Log::Error("Demo: no game controller to direct", this);
    return;
  }
  WatchItems();
  controller->GameStarted.Add(this, [this](engine::Object*, const engine::EventArgs&) {
    Log::Info(Str("Demo: the game runs at ", engine::Time::RealtimeSinceStartup(), " s; ",
                  SolvedCount(), " puzzles solved so far"),
              this);
  });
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
      Log::Info(Str("Demo: saving to the slot ", slots->CurrentSlotName()), this);
      slots->AddCheckpoint(kCheckpoint);
      slots->RequestSave();
      saved_ = true;
    }
  });
}

void DemoDirector::Update() {
  PauseManager* pause = PauseManager::Instance();
  bool paused = pause != nullptr && pause->IsPaused();
  if (paused == paused_) return;
  paused_ = paused;
  Log::Info(paused ? "Demo: the game is paused" : "Demo: the game runs again", this);
}

void DemoDirector::WatchItems() {
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>()) {
    item->OnSolved.Remove(this, &DemoDirector::OnSolved);
    item->OnSolved.Add(this, &DemoDirector::OnSolved);
  }
}

int DemoDirector::SolvedCount() const {
  int n = 0;
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>())
    if (item->IsSolved()) ++n;
  return n;
}

void DemoDirector::OnSolved(engine::Object* sender, const engine::EventArgs&) {
  auto* item = dynamic_cast<PuzzleItem*>(sender);
  if (item == nullptr) return;
  std::string name = item->GetGameObject()->Name();
  Log::Info(Str("Demo: solved ", name), this);
  if (name != exit_button_name_) return;
  if (CindralController* controller = CindralController::Instance())
    controller->ExitSubLevelWhite();
}

void DemoDirector::RegisterType(engine::TypeBuilder<DemoDirector>& t) {
  t.Base<engine::Behaviour>().Field("exitButtonName", &DemoDirector::exit_button_name_);
}

}  // namespace cindral::app
