// The knight maze driven by real touches: the crank wound to its top starts a turn whose
// seeded sequence the pieces show, ending in FinalHandle; the handles pushed in that order
// solve it, a wrong one sends every handle home; and mazes whose parts are missing.
#include "game/puzzles/items/PuzzleItemKnightMaze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Transform;
using engine::Vector3;

// Half a unit nearer along z than the crank, which is placed at (3, 0, 8); every circle the finger
// traces is centred on this point.
const Vector3 kCrankFront(3, 0, 7.5f);

class KnightMazeTest : public testing::FamilyTest {
 protected:
  // The definitions go in before the scene is made, and their names must match the ones Build
  // gives its items.
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Maze", PuzzleItem::kActive);
    Define("Crank", PuzzleItem::kActive);
    for (int i = 0; i < 6; ++i) Define(HandleName(i), PuzzleItem::kActive);
    MakeDefinitionsAndScene();
    Build();
  }

  static std::string HandleName(int i) { return "Handle" + std::to_string(i); }
  // One column at x = -2 with a unit between neighbours: handle 0 sits at y = 2.5 and handle 5 at
  // y = -2.5.
  static Vector3 HandleAt(int i) { return {-2.0f, 2.5f - static_cast<float>(i), 8.0f}; }

  // Runs again for each seed in the first test, so it empties the pointer lists and the event
  // count before filling them. The closing Step gives the items a first frame before a finger
  // touches anything.
  void Build() {
    maze_ = MakeItem<PuzzleItemKnightMaze>("Maze", {0, 0, 30});
    crank_ = MakeItem<PuzzleItemAutoRotateBetweenPoints>("Crank", {3, 0, 8});
    crank_->SetMinAngle(0.0f);
    crank_->SetMaxAngle(90.0f);
    crank_->SetAngleToPushToMax(1000.0f);  // always falls back once pushed
    crank_->SetDamping(0.0f);
    handles_.clear();
    pieces_.clear();
    handles_live_ = 0;
    std::vector<engine::Ref<PuzzleItemSlider>> handles;
    std::vector<engine::Ref<Transform>> pieces;
    for (int i = 0; i < 6; ++i) {
      auto* handle = MakeItem<PuzzleItemSlider>(HandleName(i), HandleAt(i));
      handle->SetSlideAxis({1, 0, 0});
      handle->SetLength(1.0f);
      handle->SetMaxSpeed(4.0f);
      handle->SetDisableOnSolve(false);
      handles_.push_back(handle);
      handles.emplace_back(handle);
      Transform* piece =
          engine::GameObject::CreateIn(game_scene_, "Piece" + std::to_string(i))->GetTransform();
      piece->SetPosition({static_cast<float>(i), -5.0f, 20.0f});
      pieces_.push_back(piece);
      pieces.emplace_back(piece);
    }
    engine::GameObject* secret = engine::GameObject::CreateIn(game_scene_, "Secret");
    secret->AddComponent<engine::MeshRenderer>();
    reveal_ = secret->AddComponent<VisibilityController>();
    reveal_->SetVisible<PuzzleItemKnightMaze>(false);  // hidden until the maze shows it
    maze_->SetHandles(handles);
    maze_->SetPieces(pieces);
    maze_->SetCrank(crank_);
    maze_->SetRevealTarget(reveal_);
    // Lift and delay are both below the maze's defaults of 2.2 and 0.5, which shortens the display
    // that WatchSequence has to step through.
    maze_->SetPieceLift(0.5f);
    maze_->SetStepDelay(0.1f);
    maze_->SetLowerSounds({engine::Ref<engine::AudioClip>(&lower_)});
    maze_->SetRaiseSounds({engine::Ref<engine::AudioClip>(&raise_)});
    maze_->AllHandlesMovedToCenter.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++handles_live_; });
    Step();
  }

  // A finger winds the crank from its start over the top.
  void WindCrank() {
    // Twenty moves of 5.5 degrees end at 110, beyond the 90 that Build sets as the maximum, so the
    // crank is carried past its top before the finger lifts.
    Down(OnCircle(kCrankFront, 0.4f, 0.0f));
    for (int i = 1; i <= 20; ++i) MoveTo(OnCircle(kCrankFront, 0.4f, 110.0f * i / 20.0f));
    Up();
  }

  // Steps through the display, noting the order in which pieces go down.
  std::vector<int> WatchSequence() {
    // Stops as soon as the handles are live. The limit of 1200 frames keeps a stuck maze from
    // hanging the run, so a caller that depends on a complete display checks MazeState afterwards.
    std::vector<int> lowered;
    for (int frame = 0;
         frame < 1200 && maze_->MazeState() != PuzzleItemKnightMaze::kWaitingForHandles; ++frame) {
      Step();
      for (int i = 0; i < 6; ++i) {
        // Pieces are created at y = -5 and a lift of 0.5 straight up tops out at -4.5, so a height
        // under -4.6 means the piece has left its raised place.
        bool down = pieces_[static_cast<size_t>(i)]->Position().y < -4.6f;
        // A piece stays low for many frames; comparing with the last entry records it once per
        // descent. Piece 2 seen low for ten frames adds a single 2.
        if (down && (lowered.empty() || lowered.back() != i)) lowered.push_back(i);
      }
    }
    return lowered;
  }

  // A finger pushes the handle fully in and lets go.
  void Push(int i) {
    // The finger travels 1.2 along the slide axis while the slider is 1.0 long, so the push
    // reaches the end with some to spare. The hold before release gives a handle of limited speed
    // time to catch up.
    Vector3 from = HandleAt(i) + Vector3(0.2f, 0, 0);
    Down(from);
    for (int k = 1; k <= 20; ++k) MoveTo(from + Vector3(1.2f * k / 20.0f, 0, 0));
    Hold(10);
    Up();
    Step(5);
  }

  // Asks the sliders themselves, so the answer does not lean on the maze's own count of returned
  // handles.
  bool AllHome() const {
    return std::all_of(handles_.begin(), handles_.end(),
                       [](const PuzzleItemSlider* h) { return h->IsAtStart(); });
  }
  // Looks only at what was requested under the maze's type, the same key Build uses to hide the
  // target at the start.
  bool Revealed() const { return reveal_->IsVisibleForSource(typeid(PuzzleItemKnightMaze)); }

  PuzzleItemKnightMaze* maze_ = nullptr;
  PuzzleItemAutoRotateBetweenPoints* crank_ = nullptr;
  std::vector<PuzzleItemSlider*> handles_;
  std::vector<Transform*> pieces_;
  VisibilityController* reveal_ = nullptr;
  engine::AudioClip lower_{"Lower", 30.0f};
  engine::AudioClip raise_{"Raise", 30.0f};
  // Number of AllHandlesMovedToCenter events since the last Build, one for each display that ran
  // to its end.
  int handles_live_ = 0;
};

TEST_F(KnightMazeTest, AWoundCrankShowsASeededSequenceEndingInTheFinalHandle) {
  for (int seed : {1, 7, 42}) {
    SCOPED_TRACE(seed);
    Restart();
    Define("Maze", PuzzleItem::kActive);
    MakeDefinitionsAndScene();
    Build();
    // Seeded after Build and right before the wind, so nothing random during setup can shift the
    // draw.
    engine::Random::InitState(seed);
    WindCrank();
    std::vector<int> lowered = WatchSequence();
    ASSERT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kWaitingForHandles);
    const auto& sequence = maze_->Sequence();
    EXPECT_EQ(lowered, std::vector<int>(sequence.begin(), sequence.end()));
    // Build leaves the final handle at its default, which is 4.
    EXPECT_EQ(sequence[3], 4);
    std::vector<int> first(sequence.begin(), sequence.begin() + 3);
    // Sorting comes first because std::unique only finds equal neighbours: {5, 0, 5} becomes {0,
    // 5, 5}, and unique then returns an iterator short of the end. The search for 4 afterwards
    // proves that the final handle was not drawn early.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end());
    EXPECT_EQ(std::find(first.begin(), first.end(), 4), first.end());
    EXPECT_EQ(handles_live_, 1);
    EXPECT_EQ(ClipPlays(lower_), 4);
    EXPECT_EQ(ClipPlays(raise_), 4);
    for (const PuzzleItemSlider* h : handles_) EXPECT_EQ(h->GetState(), PuzzleItem::kActive);
    // The crank fell back by itself and is live again for the next turn.
    EXPECT_TRUE(crank_->AtLowerLimit());
    EXPECT_EQ(crank_->GetState(), PuzzleItem::kActive);
    EXPECT_FLOAT_EQ(crank_->PushSpeed(), 0.0f);
  }
}

TEST_F(KnightMazeTest, TheHandlesPushedInOrderRevealAfterThreeAndSolveOnTheFourth) {
  engine::Random::InitState(7);
  WindCrank();
  WatchSequence();
  // Sequence() returns a reference into the maze; the copy keeps this turn's order whatever the
  // maze does later.
  const auto sequence = maze_->Sequence();
  for (int k = 0; k < 3; ++k) {
    // Checked before each push, so a reveal after one or two right handles would fail here.
    EXPECT_FALSE(Revealed());
    Push(sequence[static_cast<size_t>(k)]);
    EXPECT_EQ(handles_[static_cast<size_t>(sequence[static_cast<size_t>(k)])]->GetState(),
              PuzzleItem::kDisabled);
  }
  EXPECT_TRUE(Revealed());
  EXPECT_FALSE(maze_->IsSolved());
  Push(sequence[3]);
  EXPECT_TRUE(maze_->IsSolved());
  EXPECT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kIdle);
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kDisabled);
  Step(120);
  for (int i = 0; i < 6; ++i) {
    // Only the last handle pushed stays in. With 4 as the final handle, IsAtStart must be false
    // for 4 and true for the other five, though all six are active again.
    EXPECT_EQ(handles_[static_cast<size_t>(i)]->IsAtStart(), i != sequence[3]) << i;
    EXPECT_EQ(handles_[static_cast<size_t>(i)]->GetState(), PuzzleItem::kActive) << i;
  }
  // The crank stays locked, even back at its lower limit.
  crank_->SetAngle(20.0f);
  crank_->Wake();
  Step(2);
  // In the seeded test a crank back at its lower limit is active again; once the maze is solved,
  // the same arrival must change nothing.
  crank_->SetAngle(0.0f);
  Step(2);
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kDisabled);
}

TEST_F(KnightMazeTest, AWrongHandleSendsEveryHandleHomeAndNothingIsJudgedUntilTheNextWind) {
  engine::Random::InitState(42);
  WindCrank();
  WatchSequence();
  auto sequence = maze_->Sequence();
  Push(sequence[0]);
  Push(sequence[1]);
  Push(sequence[2]);
  ASSERT_TRUE(Revealed());
  // Finds the lowest handle that is still live and not next. After 0, 1 and 2 were pushed with 4
  // to come, it settles on 3. Three pushed handles and the final one leave two candidates out of
  // six, so the search ends inside the list.
  int wrong = 0;
  while (wrong == sequence[3]) ++wrong;
  // A handle already pushed is disabled; pick a live one that is not next.
  while (handles_[static_cast<size_t>(wrong)]->GetState() != PuzzleItem::kActive ||
         wrong == sequence[3])
    ++wrong;
  Push(wrong);
  EXPECT_FALSE(Revealed());
  // Progress is back to zero straight after the push, without waiting for the handles to arrive.
  EXPECT_EQ(maze_->Progress(), 0);
  EXPECT_TRUE(StepUntil([&] { return AllHome(); }, 300));
  // One more frame after the sliders are home, so the maze has had an update in which to go idle.
  Step();
  EXPECT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kIdle);
  for (const PuzzleItemSlider* h : handles_) EXPECT_EQ(h->GetState(), PuzzleItem::kActive);
  Push(sequence[0]);  // live, but not judged
  // During a turn a right push leaves the handle disabled, as the previous test checks; staying
  // active shows that this one was ignored.
  EXPECT_EQ(handles_[static_cast<size_t>(sequence[0])]->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(maze_->IsSolved());

  WindCrank();  // a handle is out: they go home first, then the turn starts
  EXPECT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kHandlesReturning);
  EXPECT_TRUE(
      StepUntil([&] { return maze_->MazeState() == PuzzleItemKnightMaze::kShowingSequence; }, 300));
  WatchSequence();
  EXPECT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kWaitingForHandles);
  // Two displays have finished since Build: the first turn and this one.
  EXPECT_EQ(handles_live_, 2);
}

TEST_F(KnightMazeTest, LockCrankDisablesTheCrankAndLetsGoOfTheFinger) {
  Down(OnCircle(kCrankFront, 0.4f, 0.0f));
  // Ten degrees is far short of the top, so the crank cannot have been disabled by being wound;
  // the finger is still down when LockCrank is called.
  MoveTo(OnCircle(kCrankFront, 0.4f, 10.0f));
  ASSERT_GT(crank_->GetTouchInterface()->TouchCount(), 0);
  maze_->LockCrank();
  EXPECT_EQ(crank_->GetTouchInterface()->TouchCount(), 0);
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kDisabled);
  Up();
}

TEST_F(KnightMazeTest, MissingPartsAreLoggedOnceAndLeaveTheMazeInert) {
  struct Case {
    const char* field;
    int handles;
    int pieces;
    bool crank;
    int final_handle;
  };
  // Each row spoils one thing and names the field the error must mention: five handles instead of
  // six, no pieces, a null crank, and a final handle of 6 where valid indices end at 5.
  const Case cases[] = {{"Handles", 5, 6, true, 4},
                        {"Pieces", 6, 0, true, 4},
                        {"Crank", 6, 6, false, 4},
                        {"FinalHandle", 6, 6, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Restart();
    Define("Maze", PuzzleItem::kActive);
    MakeDefinitionsAndScene();
    maze_ = MakeItem<PuzzleItemKnightMaze>("Maze", {0, 0, 30});
    crank_ = MakeItem<PuzzleItemAutoRotateBetweenPoints>("Crank", {3, 0, 8});
    std::vector<engine::Ref<PuzzleItemSlider>> handles;
    std::vector<engine::Ref<Transform>> pieces;
    for (int i = 0; i < c.handles; ++i)
      handles.emplace_back(MakeItem<PuzzleItemSlider>(HandleName(i), HandleAt(i)));
    for (int i = 0; i < c.pieces; ++i)
      pieces.emplace_back(engine::GameObject::CreateIn(game_scene_, "P")->GetTransform());
    maze_->SetHandles(handles);
    maze_->SetPieces(pieces);
    maze_->SetCrank(c.crank ? crank_ : nullptr);
    maze_->SetFinalHandle(c.final_handle);
    // Emptied after setup, so the error has to come from the maze's first frame.
    Logged().Clear();
    Step();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.field)) << Logged().Dump();
    EXPECT_TRUE(maze_->IsMisconfigured());
    WindCrank();
    Step(30);
    EXPECT_EQ(maze_->MazeState(), PuzzleItemKnightMaze::kIdle);
  }
}

}  // namespace
}  // namespace cindral
