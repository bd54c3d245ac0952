// The two-button rocker worked by real fingers on its buttons, and the telegraph that keys the
// symbol two held rockers offer.
#include "game/scenefx/setpieces/Spinner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"
#include "game/puzzles/families/TelegraphTestSupport.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Names = std::vector<std::string>;

// Two rockers with an A and a B button each, wired to one telegraph with a position slider.
// Presses go through simulated touches unless a test calls Press itself.
class SpinnerTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The button names must match the ones MakeRocker builds from its letter and number, such as
    // "A" + "1".
    for (const char* name : {"Telegraph", "Selector", "A1", "B1", "A2", "B2"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    telegraph_ = MakeItem<PuzzleItemTelegraph>("Telegraph", {0, 5, 20});
    selector_ = MakeItem<PuzzleItemNotchedSlider>("Selector", {0, -5, 20});
    selector_->SetNotchCount(2);
    selector_->SetSlideAxis({1, 0, 0});
    selector_->SetLimit(1.0f);
    // The lists run A first, A second, B first, B second. With rocker 1 held to A and rocker 2 to
    // B, the first lists share K and M and the second lists share S.
    first_ = MakeRocker("1", -2.0f, {"K", "M"}, {"S"}, {"T"}, {"U"});
    second_ = MakeRocker("2", 2.0f, {"X"}, {"Y"}, {"M", "K"}, {"S"});
    telegraph_->SetLevers({first_, second_});
    telegraph_->SetPositionSlider(selector_);
    parts_.MakeTiles(game_scene_, 2);
    parts_.MakeSymbols(game_scene_, {"K", "M", "S", "T", "U", "X", "Y", "Q"});
    telegraph_->SetTiles(parts_.tiles);
    telegraph_->SetSymbols(parts_.symbols);
    telegraph_->SetSolution({"K", PuzzleItemTelegraph::kBlankSymbol});
    telegraph_->TileChanged.Add([this](engine::Object*, const engine::EventArgs&) { ++tiles_; });
    // Runs the rockers' Start, which subscribes to the buttons and records the rest pose, so both
    // must be in place by now.
    Step();
  }

  Spinner* MakeRocker(const std::string& n, float x, Names a_first, Names a_second, Names b_first,
                      Names b_second) {
    auto* rocker = engine::GameObject::CreateIn(game_scene_, "Rocker" + n)->AddComponent<Spinner>();
    rocker->GetTransform()->SetPosition({x, 0, 8});
    auto* a = MakeItem<PuzzleItemButton>("A" + n, {x - 0.5f, 0, 5});
    auto* b = MakeItem<PuzzleItemButton>("B" + n, {x + 0.5f, 0, 5});
    for (PuzzleItemButton* button : {a, b}) {
      // The two buttons' centres are 1 apart and the boxes 0.4 wide, so a touch on one cannot hit
      // the other.
      button->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      button->SetSolvesButton(false);
      button->SetAllowMultiTouch(true);
      buttons_.push_back(button);
    }
    rocker->SetButtons(a, b);
    rocker->SetSymbols(std::move(a_first), std::move(a_second), std::move(b_first),
                       std::move(b_second));
    return rocker;
  }

  PuzzleItemButton* Button(const std::string& name) const {
    for (PuzzleItemButton* b : buttons_)
      if (b->GetGameObject()->Name() == name) return b;
    // Callers use the result unchecked, so a name must belong to a button made by MakeRocker.
    return nullptr;
  }
  void Hold(const std::string& name, int finger) {
    Touches().TouchDown(finger,
                        ScreenOf(Button(name)->GetTransform()->Position() - Vector3(0, 0, 0.2f)));
    Step();
  }
  void Lift(int finger) {
    Touches().TouchUp(finger);
    Step();
  }
  // Signed degrees of the rocker's turn about its up.
  static float Turn(const Spinner* rocker) {
    // Turning the forward vector and measuring about up keeps the sign, which tells side A
    // (positive) from side B (negative).
    Vector3 forward = rocker->GetTransform()->LocalRotation() * Vector3::Forward();
    return Vector3::SignedAngle(Vector3::Forward(), forward, Vector3::Up());
  }

  PuzzleItemTelegraph* telegraph_ = nullptr;
  PuzzleItemNotchedSlider* selector_ = nullptr;
  testing::TelegraphParts parts_;
  Spinner* first_ = nullptr;
  Spinner* second_ = nullptr;
  std::vector<PuzzleItemButton*> buttons_;
  int tiles_ = 0;
};

TEST_F(SpinnerTest, HoldingATurnsTheRockerToItsSideOffersTheAListsAndReportsTheEndOnce) {
  EXPECT_EQ(first_->CurrentFirstSymbols(), nullptr);  // at rest nothing is offered
  Hold("A1", 0);
  EXPECT_EQ(first_->Mode(), Spinner::kTurningA);
  EXPECT_EQ(telegraph_->SlotHolder(0), first_);
  // 30 degrees at 100 per second: three tenths of a second.
  Step(16);
  // Hold already ran one step, so 17 have passed. At a sixtieth of a second each that is about 28
  // of the 30 degrees; the end needs 18 steps.
  EXPECT_FALSE(first_->IsAtEnd());
  Step(3);
  EXPECT_TRUE(first_->IsAtEnd());
  EXPECT_NEAR(Turn(first_), 30.0f, 1e-3f);
  ASSERT_NE(first_->CurrentFirstSymbols(), nullptr);
  EXPECT_EQ(*first_->CurrentFirstSymbols(), (Names{"K", "M"}));
  EXPECT_EQ(*first_->CurrentSecondSymbols(), (Names{"S"}));
  // The end was reported once: evaluated at the next frame, with the selector active again.
  Step();
  EXPECT_FALSE(telegraph_->IsPending());
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kActive);
  // Staying at the end for more frames must not reset the telegraph again, which would make it
  // pending.
  Step(5);
  EXPECT_FALSE(telegraph_->IsPending());
  Lift(0);
  EXPECT_EQ(first_->Mode(), Spinner::kReturning);  // released, and on its way back
  EXPECT_EQ(telegraph_->SlotHolder(0), nullptr);
  // The way back takes the same 18 steps or so; 30 leave room for the frame spent in kReleased.
  Step(30);
  EXPECT_EQ(first_->Mode(), Spinner::kAtRest);
  EXPECT_FALSE(first_->Enabled());
  EXPECT_NEAR(Turn(first_), 0.0f, 1e-3f);
  EXPECT_EQ(first_->CurrentFirstSymbols(), nullptr);
}

TEST_F(SpinnerTest, PressingBWhileAIsDownLetsAGoAndTurnsThroughRestToTheOtherSide) {
  Hold("A1", 0);
  Step(30);
  ASSERT_TRUE(first_->IsAtEnd());
  // Press is called directly because finger 0 still rests on A. A's release handler runs inside
  // this call, yet the mode must end up as kTurningB.
  Button("B1")->Press();  // the other button pressed while A is still held
  EXPECT_FALSE(Button("A1")->IsPressed());
  EXPECT_EQ(first_->Mode(), Spinner::kTurningB);
  EXPECT_EQ(telegraph_->SlotHolder(1), first_);
  EXPECT_EQ(telegraph_->SlotHolder(0), nullptr);
  // About 33 degrees in 20 steps: from 30 down to roughly -3, through rest but not yet at the
  // other end. The next 25 bring the total to 75, more than the 60 needed.
  Step(20);
  EXPECT_GT(Turn(first_), -30.0f);  // 60 degrees to go at 100 per second
  Step(25);
  EXPECT_NEAR(Turn(first_), -30.0f, 1e-3f);
  EXPECT_EQ(*first_->CurrentFirstSymbols(), (Names{"T"}));
  Lift(0);
}

TEST_F(SpinnerTest, AMovedRockerLocksTheSelectorUntilTheNextEvaluation) {
  // Reset is what a rocker calls on reaching its end or being released; here it is called alone to
  // show its effect on the selector.
  telegraph_->Reset();
  EXPECT_TRUE(telegraph_->IsPending());
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kLocked);
  Step();
  EXPECT_FALSE(telegraph_->IsPending());
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kActive);
}

TEST_F(SpinnerTest, ReleasedBeforeTheEndItReturnsAndNeverReportsAnEnd) {
  Hold("A1", 0);
  // Six steps with the hold's own, about 10 of the 30 degrees.
  Step(5);
  Lift(0);
  Step(60);
  EXPECT_EQ(first_->Mode(), Spinner::kAtRest);
  EXPECT_FALSE(first_->IsAtEnd());
  // The release also resets the telegraph, but by then the rocker offers nothing, so no tile
  // changes.
  EXPECT_EQ(tiles_, 0);
}

TEST_F(SpinnerTest, TwoHeldRockersKeyTheFirstSymbolBothOfferAndSolveTheTelegraph) {
  Hold("A1", 0);
  Hold("B2", 1);
  EXPECT_EQ(telegraph_->SlotHolder(0), first_);
  EXPECT_EQ(telegraph_->SlotHolder(1), second_);
  // Both rockers need 18 steps, so by now both have arrived and the telegraph has seen the two
  // offers together.
  Step(40);
  ASSERT_TRUE(first_->IsAtEnd());
  ASSERT_TRUE(second_->IsAtEnd());
  // "K" comes first in the first rocker's list; "S" is common to the second lists and wins.
  EXPECT_EQ(tiles_, 2);
  EXPECT_EQ(telegraph_->Message(), (Names{"S", PuzzleItemTelegraph::kBlankSymbol}));
  // The solution wants K in the first place and S was keyed there, so the puzzle stays open.
  EXPECT_FALSE(telegraph_->IsSolved());
  Lift(1);
  Lift(0);
}

TEST_F(SpinnerTest, AMatchingMessageSolvesAndLetsGoOfTheRockers) {
  // Rocker 2 held to B now offers K and Q. Q has no match in rocker 1's second list, S, so the
  // shared K of the first lists is keyed, as the solution asks.
  second_->SetSymbols({"X"}, {"Y"}, {"K"}, {"Q"});
  Hold("A1", 0);
  Hold("B2", 1);
  Step(40);
  EXPECT_EQ(telegraph_->Message(), (Names{"K", PuzzleItemTelegraph::kBlankSymbol}));
  Step(60);  // the tile's half turn
  EXPECT_TRUE(telegraph_->IsSolved());
  // Solving released the buttons although both fingers are still down; the lifts below only end
  // the touches.
  EXPECT_EQ(telegraph_->SlotHolder(0), nullptr);
  EXPECT_FALSE(Button("A1")->IsPressed());
  EXPECT_FALSE(Button("B2")->IsPressed());
  Lift(1);
  Lift(0);
}

TEST_F(SpinnerTest, ASecondRockerInTheSameDirectionLetsTheFirstGo) {
  Hold("A1", 0);
  // Both rockers are turned to side A and so claim slot 0; the telegraph gives it to the newcomer
  // and lets the earlier holder go.
  Hold("A2", 1);
  EXPECT_EQ(telegraph_->SlotHolder(0), second_);
  EXPECT_FALSE(Button("A1")->IsPressed());
  EXPECT_EQ(first_->Mode(), Spinner::kReturning);
  Lift(1);
  Lift(0);
}

}  // namespace
}  // namespace cindral
