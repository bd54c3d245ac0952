// The selector lever: released at a slot it snaps there, the enabling item's solve activates
// the slot's item, and the lever's fraction drives the Animators' parameters.
#include "game/puzzles/items/PuzzleItemSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/SelectorTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector2;

// The fixture reaches the rig's lever, enabler and slots through members of its base, so a test
// that builds a second rig can go on using the same names.
class SelectorTest : public testing::SelectorRigTest {
 protected:
  void SetUp() override {
    testing::SelectorRigTest::SetUp();
    Build(2);
  }

  // slot_items is how many slots get their item; 0 leaves the selector with slots that have
  // nothing to activate. A saved scene is loaded after the rig is made and before the first Step,
  // so the loaded values are in place when the rig first runs a frame.
  void Build(int slot_items, const std::string& saved_scene = "") {
    Restart();
    Define("Lever", PuzzleItem::kActive);
    Define("Enabler", PuzzleItem::kActive);
    // Both slots start disabled, so a slot found active later was activated during the test.
    for (const char* name : {"Slot0", "Slot1"}) Define(name, PuzzleItem::kDisabled);
    MakeGameScene();
    MakeSelectorRig(slot_items);
    if (!saved_scene.empty()) LoadGameScene(saved_scene);
    Step();
  }

  float Param(const char* name) { return animator_->GetFloat(name); }
};

TEST_F(SelectorTest, ReleasedAtASlotTheLeverSnapsThere) {
  struct Case {
    const char* name;
    float fx;
    int frames;
    int candidate;
  };
  const Case cases[] = {
      {"just short of slot 0, within its tolerance", 0.65f, 20, 0},
      {"beyond both slots: the later one", 0.85f, 20, 1},
      // The Animators' parameters are still short of slot 1 as the finger lifts.
      {"beyond both slots in a quick drag: still the later one", 0.85f, 3, 1},
      {"short of both", 0.4f, 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh rig, as a snap left over from the case before would already hold the
    // lever.
    Build(2);
    ReleaseAt(c.fx, 0.5f, c.frames);
    EXPECT_EQ(selector_->Candidate(), c.candidate);
    EXPECT_EQ(selector_->IsSnapping(), c.candidate >= 0);
    if (c.candidate >= 0) {
      Step();
      // The lever's x is twice its fraction, so the slots lie at fractions 0.7 and 0.8: candidate
      // 0 expects x = 1.4 and candidate 1 expects 1.6.
      EXPECT_NEAR(lever_->GetTransform()->Position().x, 1.4f + 0.2f * c.candidate, 1e-3f);
    }
  }
}

TEST_F(SelectorTest, TheGraphsCandidateIsTheLaterOfTwoMatchingSlots) {
  selector_->SetRestHorizontal(1.0f);
  enabler_->ItemSolved();  // no snap: the fraction stays where the lever was let go
  ReleaseAt(0.85f, 0.5f);
  // The fraction 0.85 is past both 0.7 and 0.8, so two slots match and the later one has to win.
  selector_->UpdateCandidate();
  EXPECT_EQ(selector_->Candidate(), 1);
  // With the enabling item solved, this call keeps the candidate it finds but starts no snap.
  selector_->ReleaseToRest();
  EXPECT_EQ(selector_->Candidate(), 1);
  EXPECT_FALSE(selector_->IsSnapping());
}

TEST_F(SelectorTest, TheEnablingSolveActivatesTheSlotUntilItIsUnsolvedAndBusyFollowsHandledEvents) {
  for (bool handled : {true, false}) {
    SCOPED_TRACE(handled);
    Build(2);
    std::vector<std::string> events;
    // Only the first pass has listeners: the selector counts as busy only when somebody handles
    // its event, so the second pass expects it free throughout.
    if (handled) {
      selector_->EventA.Add([&](engine::Object*, const auto&) { events.push_back("A"); });
      selector_->EventB.Add([&](engine::Object*, const auto&) { events.push_back("B"); });
    }
    // The release has to come before the solve, since the solve activates the slot the lever is
    // already snapped to.
    ReleaseAt(0.65f, 0.5f);
    enabler_->ItemSolved();
    Step();
    EXPECT_EQ(selector_->ActiveSlot(), 0);
    EXPECT_EQ(slots_[0]->GetState(), PuzzleItem::kActive);
    EXPECT_EQ(lever_->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ(selector_->IsBusy(), handled);
    enabler_->Unsolve();
    Step();
    EXPECT_EQ(selector_->ActiveSlot(), -1);
    EXPECT_EQ(slots_[0]->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ(lever_->GetState(), PuzzleItem::kActive);
    EXPECT_FALSE(selector_->IsBusy());
    // One activation and one release give exactly one A and then one B; the pass without listeners
    // records nothing.
    EXPECT_EQ(events, handled ? std::vector<std::string>({"A", "B"}) : std::vector<std::string>{});
  }
}

TEST_F(SelectorTest, WithTheEnablingItemSolvedAReleaseNeverSnapsAndSpringsBackToTheRest) {
  // Solved beforehand, the item blocks the snap that the same release at 0.85 makes to slot 1 in
  // the first test. The lever goes back to fraction 0.6 instead, which is x = 1.2.
  enabler_->ItemSolved();
  ReleaseAt(0.85f, 0.5f);
  Step();
  EXPECT_FALSE(selector_->IsSnapping());
  EXPECT_EQ(selector_->Candidate(), -1);
  EXPECT_NEAR(selector_->CurrentFraction().x, 0.6f, 1e-4f);
  EXPECT_NEAR(lever_->GetTransform()->Position().x, 1.2f, 1e-3f);
}

TEST_F(SelectorTest, TheParametersFollowTheLeverButNeverReachZeroOrOne) {
  enabler_->ItemSolved();
  ReleaseAt(-0.2f, 1.0f);  // held at the lever's lower and upper limits
  // The parameters lag behind the lever, as the quick drag in the first test shows, so many frames
  // pass before their final values are compared.
  Step(200);
  EXPECT_FLOAT_EQ(Param("Horizontal"), 0.0001f);
  EXPECT_FLOAT_EQ(Param("Vertical"), 0.9999f);
  // The second Animator has to receive the same clamped value as the first.
  EXPECT_FLOAT_EQ(second_->GetFloat("Vertical"), 0.9999f);
}

// Saved clamped, the lever comes back at its slot with the slot held, so that unsolving the
// enabling item frees it again, raising the release its graph hears.
TEST_F(SelectorTest, ALoadRestoresTheLeverAtItsSlotClampedUntilTheEnablingItemIsUnsolved) {
  ReleaseAt(0.65f, 0.5f);
  enabler_->ItemSolved();
  Step();
  ASSERT_EQ(selector_->ActiveSlot(), 0);
  // Taken by value before the rebuild, to compare with the lever of the loaded scene.
  Vector2 fraction = selector_->CurrentFraction();
  // The argument is evaluated before Build's body runs, so the scene is saved while the old rig
  // still stands.
  Build(2, SavedGameScene());
  int released = 0;
  // Subscribed on the rebuilt selector, so the count covers only the release that follows the
  // load.
  selector_->EventB.Add([&](engine::Object*, const auto&) { ++released; });
  EXPECT_NEAR(selector_->CurrentFraction().x, fraction.x, 1e-4f);
  EXPECT_NEAR(selector_->CurrentFraction().y, fraction.y, 1e-4f);
  EXPECT_TRUE(selector_->IsSnapping());
  EXPECT_EQ(selector_->ActiveSlot(), 0);
  EXPECT_EQ(lever_->GetState(), PuzzleItem::kDisabled);
  EXPECT_NEAR(lever_->GetTransform()->Position().x, 2.0f * fraction.x, 1e-3f);
  enabler_->Unsolve();
  Step();
  EXPECT_EQ(selector_->ActiveSlot(), -1);
  EXPECT_EQ(lever_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(slots_[0]->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(released, 1);
}

TEST_F(SelectorTest, ASlotWithoutItsItemIsLoggedOnceAndSkipped) {
  Build(0);
  engine::LogCapture log;
  ReleaseAt(0.65f, 0.5f);
  enabler_->ItemSolved();
  // Several frames with the enabler solved: an error raised per frame would be counted more than
  // once.
  Step(5);
  EXPECT_EQ(selector_->ActiveSlot(), -1);
  EXPECT_EQ(lever_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

TEST_F(SelectorTest, WithoutItsLeverTheSelectorLogsOnceAndStaysInert) {
  // The capture starts before the component exists, so an error from its first frame is counted
  // too.
  engine::LogCapture log;
  auto* other = engine::GameObject::CreateIn(game_scene_, "Lonely")->AddComponent<PuzzleItemSelector>();
  Step(3);
  // Called directly, both methods must cope without a lever and add no second error to the one
  // already logged.
  other->UpdateCandidate();
  other->UpdateLinkedDrives();
  EXPECT_EQ(log.Count(LogLevel::kError), 1);
  EXPECT_EQ(other->Candidate(), -1);
}

}  // namespace
}  // namespace cindral
