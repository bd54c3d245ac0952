// The arithmetic activator row: the fold of its entries left to right, buttons tapped by real
// touches stepping their activators, the forwarded puzzle state and the saved entries.
#include "game/puzzles/framework/PuzzleItemActivatorCombo.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Entry = LinkedActivatorEntry;

constexpr int kAdd = Entry::kAdd;
constexpr int kSub = Entry::kSubtract;
constexpr int kMul = Entry::kMultiply;
constexpr int kDiv = Entry::kDivide;

// Three buttons, A to C, each carry an activator on their own object, and a combo over the three
// aims at 12. At first each activator stands on its entry 0, so the row reads 1, + 2, / 3.
class ActivatorComboTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"A", "B", "C", "Combo", "Empty"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    for (int i = 0; i < 3; ++i) {
      PuzzleItemButton* button =
          MakeItem<PuzzleItemButton>(std::string(1, static_cast<char>('A' + i)), Where(i));
      LinkedActivator* activator = button->GetGameObject()->AddComponent<LinkedActivator>();
      activator->SetItem(button);
      buttons_.push_back(button);
      activators_.push_back(activator);
    }
    // 6, then -2 or +2, then x3 or /3.
    activators_[0]->SetEntries({{1, kAdd}, {6, kAdd}});
    activators_[1]->SetEntries({{2, kAdd}, {2, kSub}});
    activators_[2]->SetEntries({{3, kDiv}, {3, kMul}});
    combo_ = MakeItem<PuzzleItemActivatorCombo>("Combo", {0, -3, 5});
    combo_->SetTargetValue(12);
    combo_->SetActivators({activators_[0], activators_[1], activators_[2]});
    // The first step runs Start, which subscribes to the activators, so the row has to be set by
    // now.
    Step();
  }

  // Spreads the buttons along x at -2, 0 and 2, so each tap can aim at one of them.
  static Vector3 Where(int i) { return {-2.0f + 2.0f * static_cast<float>(i), 0, 5}; }

  std::vector<PuzzleItemButton*> buttons_;
  std::vector<LinkedActivator*> activators_;
  PuzzleItemActivatorCombo* combo_ = nullptr;
};

TEST_F(ActivatorComboTest, TheRowFoldsStrictlyLeftToRight) {
  struct Case {
    std::vector<Entry> row;
    int result;
  };
  const Case cases[] = {
      {{{6, kAdd}, {2, kSub}, {3, kMul}}, 12},
      {{{6, kAdd}, {2, kAdd}, {3, kMul}}, 24},  // no precedence: (6 + 2) x 3
      {{{6, kAdd}, {0, kDiv}, {5, kAdd}}, 5},   // dividing by 0 gives 0
      {{{7, kAdd}, {-1, kDiv}, {0, kAdd}}, -7},
      {{{-7, kSub}, {2, kDiv}, {0, kAdd}}, -3},  // the first value only, truncated toward 0
      {{{INT_MIN, kAdd}, {-1, kDiv}, {0, kAdd}}, INT_MIN},  // wraps, as the game's ints do
      {{{INT_MAX, kAdd}, {1, kAdd}, {0, kAdd}}, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Each activator is cut down to the single entry of its column, so index 0 is the entry under
    // test.
    for (int i = 0; i < 3; ++i) {
      activators_[i]->SetEntries({c.row[i]});
      activators_[i]->SetCurrentIndex(0);
    }
    // Result is read directly, so the target and the solved flag play no part in this check.
    EXPECT_EQ(combo_->Result(), c.result);
  }
}

TEST_F(ActivatorComboTest, TappingTheButtonsStepsTheirActivatorsAndSolvesOnTheTarget) {
  // 1 + 2 / 3 = 1 at start: nothing is evaluated until an activator changes.
  combo_->SetTargetValue(1);
  Step();
  EXPECT_FALSE(combo_->IsSolved());
  combo_->SetTargetValue(12);
  Tap(Where(0));  // 6 + 2 / 3 = 2
  EXPECT_EQ(activators_[0]->CurrentIndex(), 1);
  EXPECT_FALSE(combo_->IsSolved());
  Tap(Where(1));  // 6 - 2 / 3 = 1
  EXPECT_FALSE(combo_->IsSolved());
  Tap(Where(2));  // 6 - 2 x 3 = 12
  EXPECT_TRUE(combo_->IsSolved());
  // (6 - 2) / 3 = 1 misses the target, so the same path that solved the row now unsolves it.
  Tap(Where(2));  // wraps back to / 3
  EXPECT_EQ(activators_[2]->CurrentIndex(), 0);
  EXPECT_FALSE(combo_->IsSolved());
}

TEST_F(ActivatorComboTest, ItsStateReachesTheItemsAndOnlyActiveItemsStepTheirActivators) {
  // The state goes from the combo to each activator and from there to the button given to it by
  // SetItem.
  combo_->SetState(PuzzleItem::kLocked);
  for (PuzzleItemButton* button : buttons_) EXPECT_EQ(button->GetState(), PuzzleItem::kLocked);
  // The touch handler is called directly, so it is the locked state, not the input path, that
  // keeps the index at 0.
  activators_[0]->OnTouchStart(*std::make_shared<TouchRecord>());
  EXPECT_EQ(activators_[0]->CurrentIndex(), 0);
  combo_->SetState(PuzzleItem::kActive);
  activators_[0]->OnTouchStart(*std::make_shared<TouchRecord>());
  EXPECT_EQ(activators_[0]->CurrentIndex(), 1);
}

TEST_F(ActivatorComboTest, AnEmptyRowIsLoggedAndStaysUnsolved) {
  auto* empty = MakeItem<PuzzleItemActivatorCombo>("Empty", {0, 3, 5});
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Activators"));
  EXPECT_TRUE(empty->IsMisconfigured());
  // This combo keeps the default target of 0, the same number Result gives for an empty row;
  // Evaluate must not take that for a match.
  empty->Evaluate();
  EXPECT_FALSE(empty->IsSolved());
  EXPECT_EQ(empty->Result(), 0);
}

TEST_F(ActivatorComboTest, AnActivatorWithoutEntriesCountsAsAddingZeroAndIsLogged) {
  activators_[1]->SetEntries({});
  activators_[0]->SetCurrentIndex(1);  // 6 + nothing / 3 = 2
  EXPECT_EQ(combo_->Result(), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no entry"));
  // With no entries there is nothing to step to; the call only has to return.
  activators_[1]->Next();
  // Index 7 lies outside the two entries, so the activator is expected to keep index 1.
  activators_[0]->SetCurrentIndex(7);
  EXPECT_EQ(activators_[0]->CurrentIndex(), 1);
}

TEST_F(ActivatorComboTest, TheCurrentEntriesAndTheSolvedFlagRoundTripThroughTheSave) {
  Tap(Where(0));
  Tap(Where(1));
  Tap(Where(2));
  ASSERT_TRUE(combo_->IsSolved());
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
  // B wraps back to + 2, so the row reads (6 + 2) x 3 = 24 and the load has a real change to undo.
  Tap(Where(1));
  ASSERT_FALSE(combo_->IsSolved());
  std::string error;
  // Reading the state back from text covers the written form as well as the captured object.
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_TRUE(combo_->IsSolved());
  EXPECT_EQ(activators_[1]->CurrentIndex(), 1);
  // 12 needs B back on its second entry; with the first one the row would still read 24.
  EXPECT_EQ(combo_->Result(), 12);
}

}  // namespace
}  // namespace cindral
