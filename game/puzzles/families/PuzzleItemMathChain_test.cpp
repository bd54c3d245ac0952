// The arithmetic chain of levers, worked by real turns of its switches, and the operations'
// integer rules, overflow included.
#include "game/puzzles/families/PuzzleItemMathChain.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/scenefx/setpieces/MathOperation.h"
#include "game/scenefx/setpieces/MathOperationSwitchLink.h"
#include "game/scenefx/setpieces/MathOperationToggle.h"

namespace cindral {
namespace {

using engine::Vector3;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Plain int arithmetic would be undefined on overflow, on division by 0 and for kMin / -1, so
// Apply needs a defined result for each of these.
TEST(MathOperationTest, TheFourOperationsWrapAsThirtyTwoBitIntegersAndDivideTruncates) {
  struct Case {
    int operation, value, operand, result;
  };
  // 65536 * 65536 is 2^32, whose low 32 bits are 0. -7 / 2 is -3.5 and is cut towards zero to -3,
  // not down to -4. kMin / -1 would be 2^31, one more than kMax, and wraps back to kMin.
  const Case cases[] = {
      {MathOperation::kAdd, 2, 3, 5},
      {MathOperation::kAdd, kMax, 1, kMin},
      {MathOperation::kSubtract, kMin, 1, kMax},
      {MathOperation::kSubtract, 0, kMin, kMin},
      {MathOperation::kMultiply, -6, 7, -42},
      {MathOperation::kMultiply, 65536, 65536, 0},
      {MathOperation::kMultiply, kMin, -1, kMin},
      {MathOperation::kDivide, -7, 2, -3},
      {MathOperation::kDivide, 7, -2, -3},
      {MathOperation::kDivide, 5, 0, 0},
      {MathOperation::kDivide, kMin, -1, kMin},
      {MathOperation::kDivide, kMax, -1, -kMax},
  };
  for (const Case& c : cases) {
    MathOperation op;
    op.operation = c.operation;
    op.operand = c.operand;
    // Apply works through the function that Configure picks from the operation code, so the code
    // must be set first.
    op.Configure();
    EXPECT_EQ(op.Apply(c.value), c.result)
        << "operation " << c.operation << " of " << c.value << " and " << c.operand;
  }
}

TEST(MathOperationTest, AnUnknownOperationKeepsTheFunctionItHad) {
  MathOperation op;
  op.operation = MathOperation::kMultiply;
  op.operand = 3;
  op.Configure();
  // Configure leaves the function alone for a code it does not know, so this still multiplies: 2 *
  // 3 = 6. With no function ever picked, Apply hands the value back unchanged.
  op.operation = 7;
  op.Configure();
  EXPECT_EQ(op.Apply(2), 6);
  MathOperation never;
  never.operation = -1;
  never.Configure();
  EXPECT_EQ(never.function, nullptr);
  EXPECT_EQ(never.Apply(9), 9);
}

// Fills in the two settings but does not call Configure; that is left to the toggle that receives
// the option.
MathOperation Op(int operation, int operand) {
  MathOperation op;
  op.operation = operation;
  op.operand = operand;
  return op;
}

// Three switches at x = -2, 0 and 2, each with its toggle and link: 3 or 5, then times 2 or
// minus 4, then plus 1 or halved.
class MathChainTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();  // definitions of its own before the scene
    for (const char* name : {"Chain", "Lever0", "Lever1", "Lever2"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    chain_ = MakeItem<PuzzleItemMathChain>("Chain", {0, 5, 20});
    const MathOperation options[3][2] = {
        {Op(MathOperation::kAdd, 3), Op(MathOperation::kAdd, 5)},
        {Op(MathOperation::kMultiply, 2), Op(MathOperation::kSubtract, 4)},
        {Op(MathOperation::kAdd, 1), Op(MathOperation::kDivide, 2)},
    };
    std::vector<engine::Ref<MathOperationToggle>> toggles;
    for (int i = 0; i < 3; ++i) {
      auto* lever =
          MakeItem<PuzzleItemSwitch>("Lever" + std::to_string(i), {-2.0f + 2.0f * i, 0, 5});
      lever->SetMaxAngle(90.0f);
      engine::GameObject* object = lever->GetGameObject();
      object->SetActive(false);  // the toggle and link wake with their settings
      auto* toggle = object->AddComponent<MathOperationToggle>();
      toggle->SetOptions(options[i][0], options[i][1]);
      links_[i] = object->AddComponent<MathOperationSwitchLink>();
      object->SetActive(true);
      switches_[i] = lever;
      toggles_[i] = toggle;
      toggles.emplace_back(toggle);
    }
    chain_->SetToggles(toggles);
    // Of the eight lever settings only 5 * 2 / 2 comes to 5: levers 0 and 2 flipped, lever 1 left
    // alone. The chain begins at 3 * 2 + 1 = 7.
    chain_->SetTarget(5);
    // The toggles have to be set before this first step, because the chain's Start subscribes only
    // to those it finds in its list.
    Step();
  }

  // A real finger turns the lever most of the way over and lets it go.
  void Flip(int i) {
    Vector3 front = switches_[i]->GetTransform()->Position() + Vector3(0, 0, -0.5f);
    bool was_on = switches_[i]->IsOn();
    if (!was_on) {
      // The arc begins at the angle where the lever now rests, 0 when off and 90 when on, and
      // stops short of the far end, so the lever has to finish the throw after the release.
      DragArc(front, 0.4f, 0.0f, 80.0f, 20);
    } else {
      DragArc(front, 0.4f, 90.0f, 5.0f, 20);
    }
    Up();
    // Waits up to 300 steps for the switch to report its new side. A failed ASSERT here leaves
    // only Flip; the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return switches_[i]->IsOn() != was_on; }, 300));
    Hold();
  }

  PuzzleItemMathChain* chain_ = nullptr;
  PuzzleItemSwitch* switches_[3] = {};
  MathOperationToggle* toggles_[3] = {};
  MathOperationSwitchLink* links_[3] = {};
};

TEST_F(MathChainTest, FlippingTheLeversToTheRightChoicesSolvesAtTheTargetAndAnotherUnsolves) {
  EXPECT_EQ(chain_->Evaluate(), 7);  // 3 * 2 + 1
  Flip(0);
  EXPECT_EQ(toggles_[0]->CurrentIndex(), 1);
  // 5 * 2 + 1, with only lever 2 still on the wrong choice.
  EXPECT_EQ(chain_->Evaluate(), 11);
  EXPECT_FALSE(chain_->IsSolved());
  Flip(2);
  EXPECT_EQ(chain_->Evaluate(), 5);  // 5 * 2 / 2
  EXPECT_TRUE(chain_->IsSolved());
  Flip(1);
  EXPECT_EQ(chain_->Evaluate(), 0);  // (5 - 4) / 2
  EXPECT_FALSE(chain_->IsSolved());
}

TEST_F(MathChainTest, TwoQuickFlipsReturnTheChoiceAndRaiseChangedTwice) {
  int changes = 0;
  toggles_[1]->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++changes; });
  // Raises the switch's event directly, with no lever movement and no step between, so both
  // changes must be handled within the calls: choice 0 to 1 and back to 0.
  switches_[1]->SwitchChanged.Invoke(switches_[1]);
  switches_[1]->SwitchChanged.Invoke(switches_[1]);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(toggles_[1]->CurrentIndex(), 0);
}

TEST_F(MathChainTest, TheStartOptionChoosesAtWakeAndAnyOtherValueKeepsTheFirst) {
  for (int start : {0, 1, 2, -1}) {
    auto* object = engine::GameObject::CreateIn(game_scene_, "Lone");
    // The choice is made on waking, so the options and the start option must be in place before
    // the object is activated.
    object->SetActive(false);
    auto* toggle = object->AddComponent<MathOperationToggle>();
    toggle->SetOptions(Op(MathOperation::kAdd, 1), Op(MathOperation::kAdd, 2));
    toggle->SetStartOption(start);
    object->SetActive(true);
    // Only 1 picks the second option, giving 10 + 2 = 12; 0, 2 and -1 all stay with the first,
    // giving 10 + 1 = 11.
    EXPECT_EQ(toggle->CurrentIndex(), start == 1 ? 1 : 0) << start;
    EXPECT_EQ(toggle->Current().Apply(10), start == 1 ? 12 : 11);
  }
}

TEST_F(MathChainTest, TheChainsStateGoesToEverySwitch) {
  // The state passes through the chain's OnStateChanged and each link to its switch within the
  // call, so no step is needed before checking.
  chain_->SetState(PuzzleItem::kLocked);
  for (PuzzleItemSwitch* lever : switches_) EXPECT_EQ(lever->GetState(), PuzzleItem::kLocked);
  chain_->SetState(PuzzleItem::kActive);
  for (PuzzleItemSwitch* lever : switches_) EXPECT_EQ(lever->GetState(), PuzzleItem::kActive);
}

TEST_F(MathChainTest, ALinkWithoutItsSwitchSaysSo) {
  auto* object = engine::GameObject::CreateIn(game_scene_, "Bare");
  object->AddComponent<MathOperationToggle>();
  // The object is already active, so the link wakes as it is added and its message is in the log
  // by the next line.
  auto* link = object->AddComponent<MathOperationSwitchLink>();
  EXPECT_TRUE(Logged().Contains("no switch on the object"));
  link->SetItemState(PuzzleItem::kLocked);  // nothing to pass it to
}

}  // namespace
}  // namespace cindral
