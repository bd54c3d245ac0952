#pragma once

// The doll's house graph run by the reactions' tests: built with the game running past the
// tutorial (or from a save), the areas it locks and the cutscenes it starts recorded, with the
// taps, states and checks those tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Variant.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels::testing {

using engine::GameObject;

// Where a node's output leads: "label.input" for each linked input, in link order.
inline std::vector<std::string> LinksFrom(const engine::GraphTable& table, const std::string& label,
                                          const std::string& output) {
  std::vector<std::string> next;
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    if (node.label != label) continue;
    const int o = node.adapter->FindOutput(output);
    if (o < 0) return {"<no output " + output + ">"};
    for (const engine::GraphTable::Target& target : node.output_links[static_cast<size_t>(o)]) {
      if (target.kind != engine::GraphTable::Target::kInput) continue;
      const engine::GraphTable::Node& to = table.Nodes()[static_cast<size_t>(target.index)];
      next.push_back(to.label + "." + to.adapter->Inputs()[static_cast<size_t>(target.sub)].name);
    }
  }
  return next;
}

class DollsHouseRunTest : public DollsHouseGraphTest {
 protected:
  // Running: the game starts (it saves only then), past the tutorial, whose flag is set unless a
  // save brings it.
  void Build(const std::string& saved = std::string(),
             const std::function<void(LevelSkeleton&)>& prepare = nullptr, bool running = false) {
    locked_areas_.clear();
    started_cutscenes_.clear();
    BuildDollsHouse(
        saved,
        [&] {
          if (!running) return;
          GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
          if (saved.empty()) component_->SetFlag("progressFlag", true);
        },
        prepare);
    if (running) {
      ASSERT_EQ(controller_->State(), CindralController::kRunning);
    }
    controller_->SubLevelLocked.Add(nullptr, [this](engine::Object*, const SubLevelEventArgs& e) {
      locked_areas_.push_back(e.Name);
    });
    started_ =
        engine::Cutscene::AnyStarted().Add([this](engine::Object*, const engine::CutsceneArgs& e) {
          if (e.cutscene != nullptr)
            started_cutscenes_.push_back({e.cutscene->GetGameObject()->Name(), HudShown()});
        });
    Step();
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
  }
  bool AreaLocked(int area) const {
    return std::find(locked_areas_.begin(), locked_areas_.end(), DollsHouse::AreaName(area)) !=
           locked_areas_.end();
  }
  void SetState(int k, int state) {
    auto* item = Component<PuzzleItem>(k);
    ASSERT_NE(item, nullptr) << "#" << k;
    item->SetState(state);
  }
  // A tap on a tap-solved item where the skeleton placed it, seen from the desk.
  void TapItem(int k) {
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
    GameObject* item = Object(k);
    ASSERT_NE(item, nullptr) << "#" << k;
    Tap(item->GetTransform()->Position());
    ASSERT_TRUE(Component<PuzzleItem>(k)->IsSolved()) << "#" << k << " solved by the tap";
  }
  // Whether the controller is running cutscene #k (until the camera is handed back).
  bool CutscenePlaying(int k) const {
    auto* cutscene = Component<engine::Cutscene>(k);
    return cutscene != nullptr && controller_->RunningCutscene() == cutscene;
  }
  void Hide(int k) {
    auto* visibility = Component<VisibilityController>(k);
    ASSERT_NE(visibility, nullptr) << "#" << k;
    visibility->SetVisibleForReason(false, VisibilityReason::kScript);
  }
  // Steps until cutscene #k has started and ended.
  bool CutscenePlays(int k) {
    return StepUntil([&] { return CutscenePlaying(k); }, 600) &&
           StepUntil([&] { return !CutscenePlaying(k); }, 600);
  }
  bool Held(int placement) const { return inventory_->IsHeld(dollshouse::kItems[placement]); }
  void SendCustom(const std::string& name) {
    auto* custom = engine::ScriptMaster::Find()->GetComponent<engine::CustomEvent>();
    ASSERT_NE(custom, nullptr);
    custom->OnCustomEvent.Invoke(custom, {name, nullptr});
  }
  // Which objects a node's target list holds, by their numbers.
  std::vector<int> Targets(const std::string& node_class, int k) const {
    std::vector<int> numbers;
    const engine::Variant list = Const(node_class, k, "Target");
    if (list.AsList() == nullptr) return numbers;
    for (const engine::Variant& element : *list.AsList()) {
      auto* object = dynamic_cast<GameObject*>(element.AsObject());
      int number = 0;
      for (int o = 1; o <= dollshouse::kSceneObjectCount && object != nullptr; ++o)
        if (Object(o) == object) number = o;
      numbers.push_back(number);
    }
    return numbers;
  }

  // The game's hint manager, holding every hint the house switches, unavailable: those in
  // other areas by their scene and name, those of the house's own objects through their hint
  // links.
  void AddHints() {
    HintManager* hints = HintManager::Instance();
    if (hints == nullptr)
      hints = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    for (const dollshouse::HintRow& row : dollshouse::kHints) {
      if (row.area == 0) continue;
      const std::string key = CrossSceneReference::MakeKey(DollsHouse::AreaName(row.area),
                                                           dollshouse::kHintTargets[row.target]);
      if (!hints->HasHint(key)) hints->AddHint(key, false);
    }
    for (int k : kHintObjects) {
      GameObject* object = Object(k);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      if (!hints->HasHint(HintKey(k))) hints->AddHint(HintKey(k), false);
    }
  }
  // The house's own objects whose hints the graph switches.
  static constexpr int kHintObjects[] = {73, 16, 128, 92, 130};
  static std::string HintKey(int k) {
    return CrossSceneReference::MakeKey(kGameScene, DollsHouse::ObjectName(k));
  }
  bool HintOn(int k) const { return HintManager::Instance()->IsHintAvailableByKey(HintKey(k)); }
  bool HintOn(int area, const char* target) const {
    return HintManager::Instance()->IsHintAvailableInScene(DollsHouse::AreaName(area), target);
  }

  // Cutscene #k started, with the HUD hidden when `hud` is false.
  bool Started(int k, bool hud) const {
    for (const auto& [name, shown] : started_cutscenes_)
      if (name == DollsHouse::ObjectName(k)) return shown == hud;
    return false;
  }

  std::vector<std::string> locked_areas_;
  std::vector<std::pair<std::string, bool>> started_cutscenes_;
  engine::ScopedSubscription started_;
};

}  // namespace cindral::levels::testing
