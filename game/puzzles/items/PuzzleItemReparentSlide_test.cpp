// Sliders slid home onto their targets: pinned and carried there, the targets activated, and
// the chain solved when every target is.
#include "game/puzzles/items/PuzzleItemReparentSlide.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Two sliders along +x (length 3, home at 2.7) at y 0 and y -2, their targets above them.
class ReparentSlideTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    testing::FamilyTest::SetUp();
    Build(PuzzleItem::kActive);
  }

  // Replaces the whole scene: two active sliders, two locked targets and a chain in the given
  // state. A saved scene is loaded after the items exist but before the first Step, so the
  // restored records are in place when the chain first updates.
  void Build(int chain_state, const std::string& saved_scene = "") {
    Restart();
    Define("Chain", chain_state);
    for (const char* name : {"Slider0", "Slider1"}) Define(name, PuzzleItem::kActive);
    for (const char* name : {"Target0", "Target1"}) Define(name, PuzzleItem::kLocked);
    MakeGameScene();
    chain_ = MakeItem<PuzzleItemReparentSlide>("Chain", {0, 3, 12});
    std::vector<SlidePair> pairs;
    for (int i = 0; i < 2; ++i) {
      // Pair i lies 2 lower than the one before: the sliders start at y 0 and -2, their targets at
      // y 1 and -1.
      auto* slider = MakeItem<PuzzleItemCollidingSlider>("Slider" + std::to_string(i),
                                                         {0, -2.0f * i, 5});
      slider->SetAxis({1, 0, 0});
      slider->SetLength(3.0f);
      // The home is a fraction of the length, 0.9 * 3 = 2.7, which is the distance SlideHome
      // drags.
      slider->SetSolutionFraction(0.9f);
      slider->SetSolveTolerance(0.3f);
      sliders_[i] = slider;
      targets_[i] = MakeItem<PuzzleItemEmpty>("Target" + std::to_string(i), {3, 1 - 2.0f * i, 6});
      SlidePair pair;
      pair.slider = slider;
      pair.target = targets_[i];
      pairs.push_back(pair);
    }
    chain_->SetPairs(std::move(pairs));
    all_slid_ = 0;
    chain_->AllSlid.Add([this](engine::Object*, const engine::EventArgs&) { ++all_slid_; });
    if (!saved_scene.empty()) LoadGameScene(saved_scene);
    Step();
  }

  // A finger slides the slider from where it stands to its home and lets go.
  void SlideHome(int i) {
    // The finger lands 0.2 along the slider's axis from its origin and travels 2.7, so the slider
    // moves by the drag and not by the grab offset.
    Vector3 at = sliders_[i]->GetTransform()->Position() + Vector3(0.2f, 0, 0);
    DragLine(at, at + Vector3(2.7f, 0, 0), 20);
    Up();
    // Gives the chain an update in which to see the solved slider and move it.
    Step();
  }

  // Each Build refills these pointers, so a copy taken before a rebuild belongs to the old scene.
  PuzzleItemReparentSlide* chain_ = nullptr;
  PuzzleItemCollidingSlider* sliders_[2] = {};
  PuzzleItem* targets_[2] = {};
  int all_slid_ = 0;
};

TEST_F(ReparentSlideTest, ASliderSlidHomeRidesOnItsTargetAndTheChainSolvesWithTheTargets) {
  SlideHome(0);
  ASSERT_TRUE(sliders_[0]->IsSolved());
  EXPECT_EQ(sliders_[0]->GetTransform()->Parent(), targets_[0]->GetTransform());
  EXPECT_EQ(sliders_[0]->GetState(), PuzzleItem::kLocked);
  EXPECT_FALSE(sliders_[0]->Enabled());
  EXPECT_EQ(targets_[0]->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(targets_[1]->GetState(), PuzzleItem::kLocked);
  // Slider1 is not home yet, so the check over all pairs stops there and raises nothing.
  EXPECT_EQ(all_slid_, 0);

  // The target carries the slider, pinned where it arrived.
  Vector3 offset = sliders_[0]->GetTransform()->Position() - targets_[0]->GetTransform()->Position();
  targets_[0]->GetTransform()->SetPosition({1, 2, 7});
  Step();
  EXPECT_TRUE(engine::Vector3::Distance(sliders_[0]->GetTransform()->Position(),
                                        Vector3(1, 2, 7) + offset) < 1e-4f);

  SlideHome(1);
  EXPECT_EQ(all_slid_, 1);
  EXPECT_FALSE(chain_->IsSolved());  // every slider home, not every target
  // One solved target is not enough: the chain solves only in an update that finds both solved,
  // and that same update disables them.
  targets_[0]->ItemSolved();
  Step();
  EXPECT_FALSE(chain_->IsSolved());
  targets_[1]->ItemSolved();
  Step();
  EXPECT_TRUE(chain_->IsSolved());
  EXPECT_TRUE(targets_[0]->IsDisabled());
  EXPECT_TRUE(targets_[1]->IsDisabled());
}

// A locked chain's Update returns at once, so the solved slider keeps its old parent. The move
// needs no fresh solved event, because Update looks at the slider's solved flag and not at the
// event.
TEST_F(ReparentSlideTest, ASliderSolvedWhileTheChainWaitsIsMovedAtItsFirstActiveFrame) {
  Build(PuzzleItem::kLocked);
  SlideHome(0);
  ASSERT_TRUE(sliders_[0]->IsSolved());
  EXPECT_NE(sliders_[0]->GetTransform()->Parent(), targets_[0]->GetTransform());
  chain_->SetState(PuzzleItem::kActive);
  Step();
  EXPECT_EQ(sliders_[0]->GetTransform()->Parent(), targets_[0]->GetTransform());
  EXPECT_EQ(targets_[0]->GetState(), PuzzleItem::kActive);
}

TEST_F(ReparentSlideTest, ARestoredSliderIsPinnedUnderItsTargetWhereItWasSaved) {
  SlideHome(0);
  // Moving the target changes the slider's world position but not its local one, and the local one
  // is what the record holds.
  targets_[0]->GetTransform()->SetPosition({2, 2, 7});
  Step();
  Vector3 local = sliders_[0]->GetTransform()->LocalPosition();
  // The argument is evaluated before Build runs, so the scene is saved before the restart discards
  // it.
  Build(PuzzleItem::kActive, SavedGameScene());
  // Several frames show that the pin holds and that no later update moves the slider afresh.
  Step(3);
  EXPECT_EQ(sliders_[0]->GetTransform()->Parent(), targets_[0]->GetTransform());
  EXPECT_TRUE(engine::Vector3::Distance(sliders_[0]->GetTransform()->LocalPosition(), local) <
              1e-4f);
  // Its flag was saved as false, so the load leaves the second slider under its own parent.
  EXPECT_NE(sliders_[1]->GetTransform()->Parent(), targets_[1]->GetTransform());
}

// Three flags against two pairs give one error, and two entries are read. The first moves Slider0
// to (0.5, 0, 0), the second is false, and the third has no pair.
TEST_F(ReparentSlideTest, ARecordWithMoreFlagsThanPairsIsLoggedAndItsPairsStillLoad) {
  ReparentSlideState record;
  record.reparented = {true, false, true};
  record.pinned_positions = {Vector3(0.5f, 0, 0), Vector3(), Vector3()};
  engine::LogCapture log;
  chain_->LoadState(record, 0);
  EXPECT_EQ(log.Count(LogLevel::kError), 1);
  EXPECT_EQ(sliders_[0]->GetTransform()->Parent(), targets_[0]->GetTransform());
  // No Step has run, so the position comes from LoadState itself and not from the pinning in
  // Update.
  EXPECT_EQ(sliders_[0]->GetTransform()->LocalPosition(), Vector3(0.5f, 0, 0));
}

}  // namespace
}  // namespace cindral
