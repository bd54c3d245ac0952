// The kitchen's water pit and the garden's back wall in one game, sharing its blackboard: the
// pit's flow selector settled by its own moves, then the garden loaded as the controller reports
// it; the back wall runs its water only while the pit's water is diverted. And the hints the pit
// offers in other areas, each an object of that area's written scene.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphTable.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GardenAreaTestSupport.h"
#include "game/levels/garden/GardenTestSupport.h"
#include "game/levels/kitchen/KIT_WaterPit.h"
#include "game/levels/kitchen/KIT_WaterPitData.h"
#include "game/levels/kitchen/RegisterKitchenTypes.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

class GardenKitchenWaterTest : public testing::GardenAreaTest {
 protected:
  void SetUp() override {
    GardenAreaTest::SetUp();
    RegisterKitchenTypes(engine::TypeRegistry::Global());
  }

  // The garden, then the water pit on the skeleton of its own bindings in the same game (the
  // controller is the game's): its flow selector settles on the segment it is asked for.
  void Build() {
    // The pit's items as the kitchen's level starts them: what the pit's chains wake starts
    // disabled, the rest (the selector among them) active.
    KIT_WaterPit shape;
    for (const engine::GraphTable::Binding& binding : shape.Table()->Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (!name.empty()) Define(name, Woken(name) ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    }
    BuildGarden();
    pit_skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    pit_skeleton_->LeaveOut(LevelSkeleton::kControllerObject);
    PitItemKind<PuzzleItemRotateSegments>(
        "PuzzleItemRotateSegments",
        [](PuzzleItemRotateSegments& selector) { selector.SetSegmentCount(4); });
    PitItemKind<PuzzleItemReceiveInventory>("PuzzleItemReceiveInventory");
    PitItemKind<InventoryItemPickup>("InventoryItemPickup");
    // The bells, never rung here, stand in as a button.
    PitItemKind<PuzzleItemButton>("PuzzleItemBells");
    // The cutscenes end on faces the camera can reach.
    pit_skeleton_->Kind("Face", [](engine::GameObject& object) {
      if (object.GetComponent<Face>() == nullptr) MakeFaceOn(object);
    });
    // A cutscene holds the camera for its length with one shot from the camera's own place.
    pit_skeleton_->Kind("Cutscene", [this](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(cutscene_seconds_);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, cutscene_seconds_);
    });
    pit_skeleton_->Build(game_scene_, shape);
    GiveClip(pit_skeleton_->Find(waterpit::kPitWater), waterpit::kPitWaterClip, kClipSeconds);
    GiveClip(pit_skeleton_->Find(waterpit::kFlowAnimated), waterpit::kFlowClip, kClipSeconds);
    GiveClip(pit_skeleton_->Find(waterpit::kPickup1), waterpit::kLoopClip, kClipSeconds);
    // The sluice's own hint, as the kitchen's definitions give it.
    hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, waterpit::kSideB), false);
    for (auto [scene, name] : {std::pair{waterpit::kFirstOtherArea, waterpit::kRemoteHint1},
                               std::pair{waterpit::kFirstOtherArea, waterpit::kRemoteHint2},
                               std::pair{waterpit::kSecondOtherArea, waterpit::kRemoteHint3}})
      hints_->AddHint(CrossSceneReference::MakeKey(scene, name), false);
    pit_ = engine::GameObject::CreateIn(game_scene_, "WaterPitGraph")
               ->AddComponent<KIT_WaterPitComponent>()
               ->Graph();
    ASSERT_NE(pit_, nullptr);
    selector_ =
        pit_skeleton_->Find(waterpit::kFlowSelector)->GetComponent<PuzzleItemRotateSegments>();
    ASSERT_NE(selector_, nullptr);
    settled_ = selector_->FinishedMoving.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++settlings_; });
    Step();
  }

  // The pit's items of a kind, out of the way of taps, reading their states from the game's
  // definitions; `dress` sets up what the level gives the item beyond that.
  template <class T>
  void PitItemKind(const char* kind, void (*dress)(T&) = nullptr) {
    pit_skeleton_->Kind(kind, [dress](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      T* item = object.AddComponent<T>();
      item->SetStateDefinition(Definition(kGameScene, object.Name()));
      if (dress != nullptr) dress(*item);
    });
  }

  static bool Woken(const std::string& name) {
    using namespace waterpit;
    for (const char* woken : {kPuzzle2, kCodePuzzle, kPickup1, kPickup2, kSideA, kSideB, kSideC})
      if (name == woken) return true;
    return false;
  }

  // The selector asked for a segment, as a held touch does; it settles there by itself.
  void Turn(int segment) {
    const int before = settlings_;
    selector_->OnAITouchMove(static_cast<float>(segment));
    FramesUntil([&] { return settlings_ > before; }, nullptr, 600);
    ASSERT_EQ(settlings_, before + 1) << "the selector did not settle on " << segment;
    ASSERT_EQ(selector_->CurrentSegment(), segment);
  }

  // The garden streamed in: the controller tells its listeners.
  void GardenLoaded() {
    controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{garden::kGardenScene});
    Step();
  }

  std::unique_ptr<LevelSkeleton> pit_skeleton_;
  KIT_WaterPit* pit_ = nullptr;
  PuzzleItemRotateSegments* selector_ = nullptr;
  engine::Subscription settled_;
  int settlings_ = 0;
};

// The supply on, the selector moved away from the pit (or away and back), the garden loaded:
// the back wall's water runs only while the pit's water is diverted.
TEST_F(GardenKitchenWaterTest, TheBackWallRunsItsWaterOnTheGardensLoadOnlyWhileThePitDiverts) {
  struct Case {
    const char* what;
    std::vector<int> turns;
    bool runs;
  };
  const Case cases[] = {
      {"diverted", {1}, true},
      {"diverted to another segment", {2}, true},
      {"diverted and back into the pit", {1, 0}, false},
      {"never moved", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    pit_->ActivateWaterSupply();
    Step();
    for (int segment : c.turns) Turn(segment);
    ASSERT_FALSE(WallShown(10)) << "nothing runs before the garden loads";
    GardenLoaded();
    if (c.runs)
      UntilEffect();
    else
      StepSeconds(1.0f);
    EXPECT_EQ(WallShown(10), c.runs);
    EXPECT_EQ(EffectRunning(), c.runs);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    settled_.Remove();
    settlings_ = 0;
    Again();
  }
}

// The diversion offers the back wall's second pickup by the garden's scene and its name: the back
// wall's own object of that name.
TEST_F(GardenKitchenWaterTest, TheDiversionOffersTheHintOfTheBackWallsSecondPickup) {
  Build();
  const std::string key =
      CrossSceneReference::MakeKey(waterpit::kFirstOtherArea, waterpit::kRemoteHint2);
  ASSERT_FALSE(hints_->IsHintAvailableByKey(key));
  pit_->ActivateWaterSupply();
  Step();
  Turn(1);
  EXPECT_TRUE(hints_->IsHintAvailableByKey(key));
  EXPECT_EQ(Wall(18), Named(waterpit::kRemoteHint2)) << "the back wall's second pickup";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Every hint the pit makes available in another area names that area's scene and an object the
// game's written file of that scene holds.
TEST(GardenKitchenWaterScenes, EveryRemoteHintOfThePitIsAnObjectOfItsScene) {
  const std::pair<const char*, const char*> hints[] = {
      {waterpit::kFirstOtherArea, waterpit::kRemoteHint1},
      {waterpit::kFirstOtherArea, waterpit::kRemoteHint2},
      {waterpit::kSecondOtherArea, waterpit::kRemoteHint3},
  };
  for (const auto& [scene, name] : hints) {
    const std::set<std::string> names = testing::WrittenSceneNames(scene);
    EXPECT_EQ(names.count(name), 1u) << name << " in " << scene;
  }
}

}  // namespace
}  // namespace cindral::levels
