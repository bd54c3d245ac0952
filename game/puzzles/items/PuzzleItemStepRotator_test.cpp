// The step rotator, worked by real touches on its four buttons.
#include "game/puzzles/items/PuzzleItemStepRotator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/World.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Buttons on the z = 5 plane, in front of the camera.
const Vector3 kLiftForwardAt{-1.5f, 1.5f, 5};
const Vector3 kLiftBackAt{1.5f, 1.5f, 5};
const Vector3 kTurnForwardAt{-1.5f, -1.5f, 5};
const Vector3 kTurnBackAt{1.5f, -1.5f, 5};

// Fixture that builds a ring, its four buttons and its indicators in a game scene, then works them
// through taps. The tests stay in step with the rotator by polling its mode instead of counting
// frames.
class PuzzleItemStepRotatorTest : public testing::PuzzleTest {
 protected:
  // Three pieces at x = 0, 3, 6 (z = 20), each checked at the point one unit along its local
  // x. Pieces 0 and 2 are right after one forward quarter turn (the check point then lies one
  // unit towards -z); piece 1 is right as it stands.
  PuzzleItemStepRotator* MakeRotator(int piece_count = 3, bool start = true) {
    for (const char* name : {"Rotator", "LiftForward", "LiftBack", "TurnForward", "TurnBack"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    rotator_ = MakeItem<PuzzleItemStepRotator>("Rotator", {0, -10, 30});
    const Vector3 at[] = {kLiftForwardAt, kLiftBackAt, kTurnForwardAt, kTurnBackAt};
    const char* names[] = {"LiftForward", "LiftBack", "TurnForward", "TurnBack"};
    for (int i = 0; i < 4; ++i) {
      buttons_[i] = MakeItem<PuzzleItemButton>(names[i], at[i]);
      buttons_[i]->SetPressDirection({0, 0, 1});
      buttons_[i]->SetSolvesButton(false);
    }
    rotator_->SetButtons(buttons_[0], buttons_[1], buttons_[2], buttons_[3]);
    handle_ = engine::GameObject::CreateIn(game_scene_, "Handle")->GetTransform();
    rotator_->SetHandle(handle_);
    std::vector<Ref<Transform>> pieces, checks, solutions;
    for (int i = 0; i < piece_count; ++i) {
      Transform* piece =
          engine::GameObject::CreateIn(game_scene_, "Piece" + std::to_string(i))->GetTransform();
      piece->SetPosition({3.0f * i, 0, 20});
      // As a child of the piece the check point swings with it: piece 2's sits at (7, 0, 20)
      // unturned and at (6, 0, 19) after 90 degrees about y.
      Transform* check = engine::GameObject::Create("Check", piece)->GetTransform();
      check->SetLocalPosition({1, 0, 0});
      pieces.emplace_back(piece);
      checks.emplace_back(check);
      pieces_.push_back(piece);
      Transform* solution =
          engine::GameObject::CreateIn(game_scene_, "Solution" + std::to_string(i))->GetTransform();
      // Gives (0, 0, 19), (4, 0, 20) and (6, 0, 19) for a ring of three, so exactly one piece is
      // right before any press.
      solution->SetPosition(i == 1 ? Vector3{3.0f * i + 1, 0, 20} : Vector3{3.0f * i, 0, 19});
      solutions.emplace_back(solution);
      ThreeStateMotion* indicator =
          engine::GameObject::CreateIn(game_scene_, "Indicator")->AddComponent<ThreeStateMotion>();
      indicator->SetScale(1.0f);
      indicators_.push_back(indicator);
    }
    rotator_->SetPieces(pieces);
    rotator_->SetCheckPoints(checks);
    rotator_->SetSolutionPoints(solutions);
    std::vector<Ref<ThreeStateMotion>> indicators(indicators_.begin(), indicators_.end());
    rotator_->SetPieceIndicators(indicators);
    progress_ =
        engine::GameObject::CreateIn(game_scene_, "Progress")->AddComponent<ThreeStateMotion>();
    progress_->SetScale(1.0f);
    rotator_->SetProgressIndicators({Ref<ThreeStateMotion>(progress_)});
    // These speeds are well above the defaults of 1, so that a whole step ends within the 600
    // frames Settle waits.
    rotator_->SetMoveSpeed(4);
    rotator_->SetTurnSpeed(360);
    rotator_->SetPieceTurnSpeed(360);
    // The three handlers write to one list, so a test can check the order of different events as
    // well as their number.
    rotator_->HandleLifting.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("lifting"); });
    rotator_->PiecesTurning.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("turning"); });
    rotator_->OnSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("solved"); });
    // With start false the caller can still swap arrays before the first step runs the rotator's
    // Start.
    if (start) Step();
    return rotator_;
  }

  void Press(const Vector3& button) { Tap(button); }
  // Waits for the running step to end. Callers assert the result, so a step that never returns to
  // idle fails the test there and not at some later check.
  bool Settle() {
    return StepUntil([this] { return rotator_->Mode() == PuzzleItemStepRotator::kIdle; }, 600);
  }
  // Index of the one engaged piece of a ring of three.
  int EngagedIndex() const {
    // Gives -1 both when the number engaged is not one and when the engaged piece is not among
    // those made here.
    const auto& engaged = rotator_->Engaged();
    if (engaged.size() != 1) return -1;
    for (size_t i = 0; i < pieces_.size(); ++i)
      if (engaged[0].Get() == pieces_[i]) return static_cast<int>(i);
    return -1;
  }
  // Hands over the events and empties the list, so each check sees just what was raised since the
  // last call.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  PuzzleItemStepRotator* rotator_ = nullptr;
  PuzzleItemButton* buttons_[4] = {};
  Transform* handle_ = nullptr;
  std::vector<Transform*> pieces_;
  std::vector<ThreeStateMotion*> indicators_;
  ThreeStateMotion* progress_ = nullptr;
  std::vector<std::string> events_;
};

// The shortest route to a solve: turn piece 2, shift the ring so that piece 0 is engaged, turn
// piece 0. The count of right pieces goes 1, 2, 3.
TEST_F(PuzzleItemStepRotatorTest, TurnsLiftsAndTurnsAgainUntilEveryPieceIsRight) {
  MakeRotator();
  // The rotator is expected to be disabled whenever it is idle, at the start and again after a
  // lift step.
  EXPECT_FALSE(rotator_->Enabled());
  EXPECT_EQ(rotator_->LastCorrect(), 1);  // piece 1 from the start
  EXPECT_EQ(indicators_[1]->Mode(), ThreeStateMotion::kToA);
  EXPECT_EQ(EngagedIndex(), 2);

  Press(kTurnForwardAt);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"turning"}));
  EXPECT_EQ(rotator_->LastCorrect(), 2);
  EXPECT_EQ(indicators_[2]->Mode(), ThreeStateMotion::kToA);
  EXPECT_NE(indicators_[0]->Mode(), ThreeStateMotion::kToA) << "still wrong, still shown so";
  EXPECT_FLOAT_EQ(progress_->ValueA(), 2.0f / 3.0f);

  Press(kLiftForwardAt);
  EXPECT_EQ(rotator_->Mode(), PuzzleItemStepRotator::kLiftStep);
  // The new piece is engaged as soon as the lift begins, while the handle is still moving. With
  // offset 1 the start is 1 + 2 = 3, which wraps to piece 0.
  EXPECT_EQ(EngagedIndex(), 0);
  EXPECT_TRUE(StepUntil([this] { return rotator_->LiftPhase() == 2; }, 600));
  // MakeRotator leaves the lift distance at its default of 1, hence a height of 1 here.
  EXPECT_NEAR(handle_->LocalPosition().y, 1.0f, 1e-4f);  // lifted out along LiftAxis
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(MathUtil::ApproxEqualVector3Default(handle_->LocalPosition(), Vector3::Zero()));
  // One step turns the handle by the default 90 degrees about the default y axis, and the position
  // check above shows it is back where it began.
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternionDefault(handle_->LocalRotation(),
                                                     engine::Quaternion::AngleAxis(90, {0, 1, 0})));
  EXPECT_FALSE(rotator_->Enabled());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"lifting"}));

  Press(kTurnForwardAt);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"turning", "solved"}));
  EXPECT_TRUE(rotator_->IsSolved());
}

TEST_F(PuzzleItemStepRotatorTest, APressDuringAStepIsIgnoredAndRaisesNothing) {
  MakeRotator();
  Press(kLiftForwardAt);
  ASSERT_EQ(rotator_->Mode(), PuzzleItemStepRotator::kLiftStep);
  // Drops the "lifting" of the accepted press, so the final check covers the two ignored ones
  // alone.
  TakeEvents();
  Press(kTurnForwardAt);
  Press(kLiftBackAt);
  EXPECT_EQ(rotator_->Mode(), PuzzleItemStepRotator::kLiftStep);
  // Had the second lift press counted, the offset would be back at 0.
  EXPECT_EQ(rotator_->RingOffset(), 1);
  EXPECT_TRUE(TakeEvents().empty());
}

// The offset itself runs on without wrapping; the engaged index is offset + 2 taken round the
// ring. Offset -3 gives -1, which must become 2, whereas the plain C++ remainder of -1 by 3 would
// stay -1.
TEST_F(PuzzleItemStepRotatorTest, TheEngagedPieceWrapsRoundTheRingBothWays) {
  MakeRotator();
  struct Case {
    const Vector3* button;
    int offset;
    int engaged;
  };
  const Case cases[] = {{&kLiftBackAt, -1, 1},    {&kLiftBackAt, -2, 0},    {&kLiftBackAt, -3, 2},
                        {&kLiftForwardAt, -2, 0}, {&kLiftForwardAt, -1, 1}, {&kLiftForwardAt, 0, 2},
                        {&kLiftForwardAt, 1, 0}};
  for (const Case& c : cases) {
    Press(*c.button);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(rotator_->RingOffset(), c.offset);
    EXPECT_EQ(EngagedIndex(), c.engaged) << "offset " << c.offset;
  }
}

TEST_F(PuzzleItemStepRotatorTest, ProgressMovesOnlyWhenTheCountChangesAndSharedPointsCount) {
  MakeRotator();
  EXPECT_EQ(progress_->Mode(), ThreeStateMotion::kToA);  // 0 -> 1 at start
  // Puts the motion at its target so that it rests; any later mode other than idle then means that
  // a new move was started.
  progress_->SetValue(progress_->ValueA());
  EXPECT_EQ(progress_->Mode(), ThreeStateMotion::kIdle);
  rotator_->CheckSolution();  // same count: stays at rest
  EXPECT_EQ(progress_->Mode(), ThreeStateMotion::kIdle);

  // Both outer pieces turned and checked against one shared point: still all right.
  pieces_[0]->SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0}));
  // Piece 2 now stands where piece 0 does, so both check points land on (0, 0, 19). Solution point
  // 2 is left without a piece, which does not matter.
  pieces_[2]->SetPosition({0, 0, 20});
  pieces_[2]->SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0}));
  rotator_->CheckSolution();
  EXPECT_TRUE(rotator_->IsSolved());
  EXPECT_EQ(progress_->Mode(), ThreeStateMotion::kToA);
  // Moves piece 0's check point to (1, 0, 20), off every solution point. The count drops from 3 to
  // 2, and a falling count sends the indicator the other way.
  pieces_[0]->SetLocalRotation(engine::Quaternion::Identity());
  rotator_->CheckSolution();
  EXPECT_EQ(progress_->Mode(), ThreeStateMotion::kToB);
}

// Empty indicator arrays are a valid setup and log nothing, unlike arrays that are merely too
// short.
TEST_F(PuzzleItemStepRotatorTest, SolvesWithoutAnyIndicators) {
  MakeRotator(3, /*start=*/false);
  rotator_->SetPieceIndicators({});
  rotator_->SetProgressIndicators({});
  Step();
  for (const Vector3* press : {&kTurnForwardAt, &kLiftForwardAt, &kTurnForwardAt}) {
    Press(*press);
    ASSERT_TRUE(Settle());
  }
  EXPECT_TRUE(rotator_->IsSolved());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

// All but two pieces are engaged, so a ring of two would have nothing to turn.
TEST_F(PuzzleItemStepRotatorTest, ARingOfFewerThanThreePiecesStaysInert) {
  MakeRotator(2);
  EXPECT_TRUE(rotator_->IsMisconfigured());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Pieces"));
  Press(kTurnForwardAt);
  Press(kLiftForwardAt);
  EXPECT_EQ(rotator_->Mode(), PuzzleItemStepRotator::kIdle);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PuzzleItemStepRotatorTest, ShortCheckPointsAndIndicatorsAreLoggedOnceAndNeverSolve) {
  MakeRotator(3, /*start=*/false);
  std::vector<Ref<Transform>> checks;
  // Child 0 is the check point made in MakeRotator; piece 2 is left without one.
  for (int i = 0; i < 2; ++i) checks.emplace_back(pieces_[i]->GetChild(0));
  rotator_->SetCheckPoints(checks);
  rotator_->SetPieceIndicators({Ref<ThreeStateMotion>(indicators_[0])});
  Step();
  for (const Vector3* press : {&kTurnForwardAt, &kLiftForwardAt, &kTurnForwardAt}) {
    Press(*press);
    ASSERT_TRUE(Settle());
  }
  EXPECT_FALSE(rotator_->IsSolved()) << "a piece that cannot be checked is never right";
  EXPECT_EQ(rotator_->LastCorrect(), 2);
  // Two arrays are short and the check runs several times, yet a single error is expected for the
  // whole item.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(PuzzleItemStepRotatorTest, ADestroyedRotatorNoLongerListensToItsButtons) {
  MakeRotator();
  engine::Destroy(rotator_->GetGameObject());
  // Lets the destruction take effect before the handlers are looked at.
  Step();
  // The buttons outlive the rotator, so a handler left behind would call into a destroyed object.
  for (PuzzleItemButton* button : buttons_) EXPECT_FALSE(button->ButtonPressed.HasHandlers());
  Press(kLiftForwardAt);
  EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
}  // namespace cindral
