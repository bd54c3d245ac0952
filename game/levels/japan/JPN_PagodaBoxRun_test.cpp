// The pagoda box on its skeleton scene with the pagoda object nested, played by a finger: the
// two box pieces in the four orders, the sliders' clamps, the box opening and its pickups, the
// insert cycle, the switches and the final item, a save after the final item's release restored
// in a fresh World, and the faults the level's design leaves open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/japan/JPN_PagodaBox.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/levels/japan/JPN_PagodaTestSupport.h"
#include "game/scenefx/setpieces/GravityFallMover.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"

namespace cindral::levels {
namespace {

using namespace pagoda;
using namespace pagoda_box;

class PagodaBoxTest : public testing::PagodaTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    component_ = BuildPagoda<JPN_PagodaBox_Component, JPN_PagodaBox>(saved);
    ASSERT_NE(component_, nullptr);
    ASSERT_NE(component_->Graph(), nullptr);
  }
  void DropPiece(const char* item, int receiver) { DropAt(item, kBoxReceiverAt[receiver]); }
  engine::Cutscene* CutsceneOf(const char* name) const { return Item<engine::Cutscene>(name); }
  // Until the cutscene has played and ended.
  void ThroughCutscene(const char* name) {
    engine::Cutscene* cutscene = CutsceneOf(name);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_TRUE(RunUntil([&] { return cutscene->IsPlaying(); })) << name;
    ASSERT_TRUE(RunUntil([&] { return !cutscene->IsPlaying(); })) << name;
    Run(10);
  }
  // The first piece on one receiver and the second on the other, through both cutscenes.
  void BothPieces(int first_on = 1) {
    DropPiece(kBoxPieceOne, first_on);
    ThroughCutscene(first_on == 0 ? kCutsceneA1 : kCutsceneB1);
    DropPiece(kBoxPieceTwo, 1 - first_on);
    ThroughCutscene(first_on == 0 ? kCutsceneB2 : kCutsceneA2);
  }
  JPN_PagodaBox_Component* component_ = nullptr;
};

// The first piece on receiver B, the second on receiver A: F2 and F5, then F3 and F6.
TEST_F(PagodaBoxTest, TheFirstPieceOnBThenTheSecondOnAOpenBothStages) {
  Build();
  Logged().Clear();
  EXPECT_TRUE(HintOn(kHintTarget));
  DropPiece(kBoxPieceOne, 1);
  EXPECT_FALSE(inventory_->IsHeld(kBoxPieceOne));
  EXPECT_TRUE(Shown(kPlaceSpotB));
  EXPECT_FALSE(Shown(kPlaceSpotA));
  EXPECT_EQ(State(kReceiverB), PuzzleItem::kDisabled);
  EXPECT_FALSE(HintOn(kHintTarget));
  EXPECT_GE(Blocks(), 1) << "the pause blocks input";
  ASSERT_TRUE(RunUntil([&] { return CutsceneOf(kCutsceneB1)->IsPlaying(); }));
  EXPECT_FALSE(HudShown()) << "hidden for the cutscene";
  ThroughCutscene(kCutsceneB1);
  EXPECT_TRUE(HudShown());
  for (const char* item : {kSliderA, kSliderB, kPuzzleB, kPuzzleA})
    EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
  EXPECT_TRUE(HintOn(kPuzzleA));
  EXPECT_TRUE(HintOn(kFaces[0]));
  EXPECT_TRUE(Locked(kFaces[5]));
  EXPECT_FALSE(Locked(kFaces[2]));
  EXPECT_FALSE(Locked(kFaces[0]));
  EXPECT_TRUE(Checkpointed(kFirstItemCheckpoint));
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(kFaces[2])) << "the cutscene's end";

  for (const char* entry : kRevealList) ASSERT_FALSE(Shown(entry)) << entry;
  DropPiece(kBoxPieceTwo, 0);
  EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
  EXPECT_TRUE(Shown(kPlaceSpotA));
  ASSERT_TRUE(RunUntil([&] { return CutsceneOf(kCutsceneA2)->IsPlaying(); }));
  for (const char* entry : kRevealList) EXPECT_TRUE(Shown(entry)) << entry;
  EXPECT_FALSE(HudShown());
  ThroughCutscene(kCutsceneA2);
  EXPECT_TRUE(HudShown());
  for (const char* item : {kToggledParts[1], kToggledParts[0], kPuzzleF})
    EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
  for (const char* face : {kFaces[3], kFaces[6], kFaces[4]}) EXPECT_FALSE(Locked(face)) << face;
  EXPECT_TRUE(Locked(kFaces[8]));
  for (const char* face : {kFaces[2], kFaces[7]})
    EXPECT_EQ(Item<Face>(face)->ParentFace(), Item<Face>(kReturnFace)) << face;
  EXPECT_TRUE(Checkpointed(kSecondItemCheckpoint));
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(kFaces[4]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
