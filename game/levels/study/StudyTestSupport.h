#pragma once

// Shared by the tests of the study's graphs: the small graphs' game (LevelGraphTest) with the
// study's types, and the study graph with the desk nested in it on their skeleton scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels::testing {

class StudyGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterStudyTypes(engine::TypeRegistry::Global());
  }
};

// The study graph on the skeleton of its scene, the desk's objects included, with the level's
// state saver beside its component. Objects are named by the desk's variable labels.
class StudyAreaTest : public StudyGraphTest {
 protected:
  // What the desk's stages switch on starts disabled; every other puzzle is active.
  static constexpr int kDisabledAtStart[] = {7, 113, 177, 191, 19, 176, 232};

  static std::string Obj(int s) { return STU_Desk::ObjectName(s); }

  // The game with the study graph; a saved game scene is applied before the first frame.
  void Build(const std::string& saved = std::string()) {
    std::set<std::string> puzzles = {kStudyPickup};
    for (const desk::EventBinding& e : desk::kEventBindings)
      if (e.heard == desk::Heard::kSolvedEvent || e.heard == desk::Heard::kPickup)
        puzzles.insert(Obj(e.s));
    for (const desk::ObjectKind& k : desk::kObjectKinds) {
      const std::string kind = k.kind;
      if (kind.rfind("PuzzleItem", 0) == 0) puzzles.insert(Obj(k.s));
    }
    for (const std::string& name : puzzles) {
      bool off = false;
      for (int s : kDisabledAtStart) off = off || name == Obj(s);
      Define(name, off ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    }
    for (const char* item : {desk::kItemFirst, desk::kItemSecond}) DefineItem(item);
    study_skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    study_skeleton_->LeaveOut(Study::kController);
    study_skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    // The pickups give the desk's two items (the study's own gives nothing here); the receivers
    // and the lever read their states as the buttons do.
    study_skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      if (object.Name() == Obj(50)) pickup->SetItemName(desk::kItemFirst);
      if (object.Name() == Obj(182)) pickup->SetItemName(desk::kItemSecond);
    });
    // Either item is expected: whether it is the right one is the placing node's test.
    study_skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({desk::kItemFirst, desk::kItemSecond});
    });
    study_skeleton_->Kind("PuzzleItemFreeRotateBetweenPoints", [](engine::GameObject& object) {
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemFreeRotateBetweenPoints>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    // The later stages' machines stay bare here: their listeners are skipped.
    for (int s : {96, 127, 132, 231, 237, 279}) study_skeleton_->WithoutComponent(Obj(s));
    if (prepare_) prepare_(*study_skeleton_);
    component_ =
        BuildGraph<StudyComponent, Study>(*study_skeleton_, [&](engine::GameObject& holder) {
          controller_->GetGameObject()->SetName(Study::kController);
          // What the stages show starts hidden: the placed item's stand-in by its placing.
          for (int s : {10, 5, 8, 125, 133, 320, 322, 49})
            if (auto* shown = Of<VisibilityController>(s))
              shown->SetInitialHiddenReasons(static_cast<int>(
                  s == 10 ? VisibilityReason::kPlacedItem : VisibilityReason::kScript));
          for (int s : {199, 206, 297, 298, 319})
            hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Obj(s)), false);
          // Every other hint link of the study has its definition too, as the written scene's do.
          for (const std::string& name : study_skeleton_->Made()) {
            const std::string key = CrossSceneReference::MakeKey(kGameScene, name);
            if (study_skeleton_->Find(name)->GetComponent<HintLink>() != nullptr &&
                !hints_->HasHint(key))
              hints_->AddHint(key, false);
          }
          // Puzzle items made by a kind of their own take the state the test gives their name,
          // as the tapped ones do.
          for (const std::string& name : study_skeleton_->Made())
            for (PuzzleItem* item : study_skeleton_->Find(name)->GetComponents<PuzzleItem>())
              if (item->StateDefinition() == nullptr)
                if (PuzzleStateDefinition* state = Definition(kGameScene, name))
                  item->SetStateDefinition(state);
          // Cutscenes take half a second.
          for (const std::string& name : study_skeleton_->Made())
            if (auto* cutscene = study_skeleton_->Find(name)->GetComponent<engine::Cutscene>())
              cutscene->SetLength(0.5f);
          saver_ = holder.AddComponent<UScriptStateSaver>();
          hud_buttons_ = GiveHudPanel();
          if (before_start_) before_start_();
        });
    ASSERT_NE(component_, nullptr);
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    if (!saved.empty()) LoadGameScene(saved);
    Step();
  }

  engine::GameObject* Find(int s) const { return study_skeleton_->Find(Obj(s)); }
  template <class T>
  T* Of(int s) const {
    engine::GameObject* object = Find(s);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  int State(int s) const { return Of<PuzzleItem>(s)->GetState(); }
  bool Locked(int s) const { return Of<Face>(s)->IsLocked(); }
  bool Shown(int s) const { return Of<VisibilityController>(s)->IsVisible(); }
  bool Useable(int s) const { return Of<PathSliderPoint>(s)->Useable(); }
  bool HintOn(int s) const {
    const HintEntry* hint = hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, Obj(s)));
    return hint != nullptr && hint->available;
  }
  STU_Desk& Desk() const { return graph_->Desk(); }
  bool Flag(const char* name) const { return Desk().Flag(name); }

  // The player's moves, by script.
  void Solve(int s) {
    Of<PuzzleItem>(s)->ItemSolved();
    Step();
  }
  void Drop(const std::string& item, int receiver) {
    if (!inventory_->IsHeld(item)) Collect(item);
    Of<PuzzleItemReceiveInventory>(receiver)->OnItemDropped(item);
    Step();
  }
  void Dismiss(int pickup) {
    Of<InventoryItemPickup>(pickup)->RaiseMessageDismissed();
    Step();
  }

  std::unique_ptr<LevelSkeleton> study_skeleton_;
  StudyComponent* component_ = nullptr;
  Study* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
  // Runs once the component has had its Awake and OnEnable, before its Start.
  std::function<void()> before_start_;
  // Shapes the skeleton before it is built.
  std::function<void(LevelSkeleton&)> prepare_;
};

}  // namespace cindral::levels::testing
