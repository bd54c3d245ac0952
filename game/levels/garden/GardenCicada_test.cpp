// The garden's final item and the Japanese area's cicada in one game: the item the garden hands
// out and examines is the one the cicada gives its new state, and the hint the garden offers is
// the one the cicada offers and switches to its set, an object of the garden's written scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/garden/GAR_FinalItem.h"
#include "game/levels/garden/GardenTestSupport.h"
#include "game/levels/japan/JPN_Cicada.h"
#include "game/levels/japan/RegisterJapanTypes.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using Final = GAR_FinalItem;
constexpr float kClipSeconds = 0.5f;
// Where the bowl's reward (the final item's trigger) and the cicada's puzzle stand: apart from
// the final item's pickup and each other.
const engine::Vector3 kRewardAt = LevelSkeleton::ItemPosition(0);
const engine::Vector3 kCicadaPuzzleAt = LevelSkeleton::ItemPosition(4);

class GardenCicadaTest : public testing::GardenGraphTest {
 protected:
  void SetUp() override {
    GardenGraphTest::SetUp();
    RegisterJapanTypes(engine::TypeRegistry::Global());
  }

  // Both graphs on the skeletons of their own bindings in one game; the pickup hands out the item
  // the final item examines, as the garden's scene gives it.
  void Build() {
    Define(Final::kTrigger, PuzzleItem::kActive);
    Define(Final::kPickup, PuzzleItem::kDisabled);
    Define(JPN_Cicada::kPuzzle, PuzzleItem::kActive);
    DefineItem(Final::kRemovedItem);
    DefineItem(Final::kExaminedItem);
    final_skeleton_ = FinalItemSkeleton(Final::kExaminedItem);
    BuildGraph<GAR_FinalItemComponent, Final>(*final_skeleton_);
    PlaceTheReward(*final_skeleton_, kRewardAt);
    GiveClip(final_skeleton_->Find(Final::kReveal), Final::kRevealClip, kClipSeconds);

    cicada_skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    cicada_skeleton_->LeaveOut(kInventoryHost);  // the game's own
    JPN_Cicada shape;
    cicada_skeleton_->Build(game_scene_, shape);
    engine::GameObject* puzzle = cicada_skeleton_->Find(JPN_Cicada::kPuzzle);
    puzzle->GetTransform()->SetPosition(kCicadaPuzzleAt);
    desk_->PuzzleObjects().emplace_back(puzzle->GetTransform());
    engine::GameObject* body = cicada_skeleton_->Find(JPN_Cicada::kAnimated);
    GiveClip(body, JPN_Cicada::kClip, kClipSeconds);
    body->AddComponent<AnimationSaver>();
    engine::GameObject::CreateIn(game_scene_, "CicadaGraph")->AddComponent<JPN_Cicada_Component>();
    hints_->AddHint(HintKey(), false);
    Step();
  }

  static std::string HintKey() {
    return CrossSceneReference::MakeKey(Final::kHintScene, Final::kHintName);
  }
  const InventoryEntry* Held() const { return inventory_->FindItem(Final::kExaminedItem); }

  std::unique_ptr<LevelSkeleton> final_skeleton_;
  std::unique_ptr<LevelSkeleton> cicada_skeleton_;
};

// The garden's item taken and examined, the examine view left; later the cicada solved by a
// tap: its state step finds that item, and its hint steps reach the garden's hint.
TEST_F(GardenCicadaTest, TheCicadaGivesItsStateToTheGardensItemAndSwitchesTheGardensHint) {
  Build();
  Tap(kRewardAt);  // the reward collected: the final item's trigger
  auto* pickup = final_skeleton_->Find(Final::kPickup)->GetComponent<InventoryItemPickup>();
  ASSERT_LT(FramesUntil([&] { return pickup->IsActive(); }), 600);
  DismissPrompt();  // the reward's
  Tap(testing::kFinalItemPickupAt);
  ASSERT_NE(Held(), nullptr) << "the pickup hands out the examined item";
  DismissPrompt();
  ASSERT_TRUE(inventory_->IsExamining());
  EXPECT_TRUE(hints_->IsHintAvailableByKey(HintKey())) << "offered by the garden";
  EXPECT_EQ(hints_->FindHint(HintKey())->set_index, 0);
  inventory_->ExitExamine();
  Step(30);
  ASSERT_TRUE(Held()->state_string.empty());

  Tap(kCicadaPuzzleAt);
  ASSERT_TRUE(cicada_skeleton_->Find(JPN_Cicada::kPuzzle)->GetComponent<PuzzleItem>()->IsSolved());
  ASSERT_LT(FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); }), 600);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->state_string, JPN_Cicada::kNewState);
  EXPECT_TRUE(hints_->IsHintAvailableByKey(HintKey()));
  EXPECT_EQ(hints_->FindHint(HintKey())->set_index, JPN_Cicada::kHintSet)
      << "switched by the cicada";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The hint both graphs offer is an object of the garden's written scene.
TEST(GardenCicadaScenes, TheHintBothOfferIsAnObjectOfTheGardensScene) {
  EXPECT_EQ(testing::WrittenSceneNames(GAR_FinalItem::kHintScene).count(GAR_FinalItem::kHintName),
            1u);
}

}  // namespace
}  // namespace cindral::levels
