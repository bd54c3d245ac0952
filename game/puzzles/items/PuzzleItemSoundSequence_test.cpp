// The token-swapping puzzle played by real taps on its tokens: slides, hops, bounces and moves
// out of range towards the solved order, the reset home, and the jump distance.
#include "game/puzzles/items/PuzzleItemSoundSequence.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/setpieces/HopToken.h"

namespace cindral {
namespace {

using engine::Vector3;

// Has to equal the puzzle's default slot spacing, which the fixture leaves unchanged; otherwise At
// would point beside the places where the tokens come to rest.
constexpr float kSpacing = 0.65f;

// Five slots along -x from x = 1.3 at z = 5; tokens A0, A1 left of the gap (moving to higher
// slots), B3, B4 right of it.
class SoundSequenceTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // Names for the boards that single tests add later are defined here too, before the scene is
    // made.
    for (const char* name :
         {"Tokens", "A0", "A1", "B3", "B4", "ResetButton", "Small", "S0", "S3", "S4", "Off"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    // The board object stands well behind and above the row, out of the way of the taps aimed at
    // the tokens.
    puzzle_ = MakeItem<PuzzleItemSoundSequence>("Tokens", {0, 5, 20});
    std::vector<engine::Ref<HopToken>> tokens;
    for (const auto& [name, slot] :
         std::vector<std::pair<std::string, int>>{{"A0", 0}, {"A1", 1}, {"B3", 3}, {"B4", 4}}) {
      auto* button = MakeItem<PuzzleItemButton>(name, At(slot));
      // Boxes 0.5 wide at a spacing of 0.65 leave 0.15 between neighbours, so a tap at a token's
      // centre meets that token alone.
      button->GetComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
      auto* token = button->GetGameObject()->AddComponent<HopToken>();
      tokens_[name] = token;
      tokens.emplace_back(token);
    }
    // Tokens, speeds and reset button are all set before the Step below, because Start lays out
    // the board from them and subscribes to the button.
    puzzle_->SetTokens(tokens);
    puzzle_->SetPauseTime(0.1f);
    puzzle_->SetSpeeds(5.0f, 2.0f);
    reset_ = MakeItem<PuzzleItemButton>("ResetButton", {0, -3, 5});
    puzzle_->SetResetButton(reset_);
    Step();
  }

  // Slot 0 is at x = 1.3, the gap at slot 2 at x = 0 and slot 4 at x = -1.3, so higher slots lie
  // towards negative x.
  static Vector3 At(int slot) { return {1.3f - kSpacing * static_cast<float>(slot), 0, 5}; }

  // What each slot holds, by name: "A0 A1 _ B3 B4".
  std::string Board() const {
    std::string out;
    for (const auto& slot : puzzle_->Slots()) {
      if (!out.empty()) out += " ";
      out += slot.Get() != nullptr ? slot->GetGameObject()->Name() : "_";
    }
    return out;
  }

  bool AllIdle() const { return puzzle_->AllIdle(); }

  // A real tap on the token's face, then until every token is idle again.
  void TapToken(const std::string& name) {
    // at() throws on a name that is not in the map, where operator[] would insert a null token.
    HopToken* token = tokens_.at(name);
    // The offset of 0.25 is half the box's depth and puts the tap on the near face.
    Tap(token->GetTransform()->Position() + Vector3(0, 0, -0.25f));
    // A failed ASSERT leaves only this helper and not the calling test, which then goes on to its
    // own checks.
    ASSERT_TRUE(StepUntil([&] { return AllIdle(); }, 1200));
    Step();
  }

  PuzzleItemSoundSequence* puzzle_ = nullptr;
  PuzzleItemButton* reset_ = nullptr;
  std::map<std::string, HopToken*> tokens_;
};

TEST_F(SoundSequenceTest, StartPlacesTheTokensAroundTheGapFacingEachOther) {
  // The list A0, A1, B3, B4 fills the slots in turn and passes over the gap at 2.
  EXPECT_EQ(Board(), "A0 A1 _ B3 B4");
  EXPECT_EQ(tokens_["A1"]->Direction(), 0);
  EXPECT_EQ(tokens_["B3"]->Direction(), 1);
  EXPECT_EQ(tokens_["B4"]->Slot(), 4);
}

TEST_F(SoundSequenceTest, TapsSlideHopBounceAndRefuseOutOfRangeOnTheWayToTheSolvedOrder) {
  struct Move {
    const char* token;
    const char* board;
    const char* what;
  };
  // The moves are played in order on one board, so each row starts from the board of the row
  // before. Refused moves repeat that board unchanged.
  const Move moves[] = {
      {"A1", "A0 _ A1 B3 B4", "slide into the gap"},
      {"B4", "A0 _ A1 B3 B4", "bounce: the landing slot is taken"},
      {"B3", "A0 B3 A1 _ B4", "hop over A1"},
      {"B4", "A0 B3 A1 B4 _", "slide"},
      {"A1", "A0 B3 _ B4 A1", "hop over B4"},
      {"A1", "A0 B3 _ B4 A1", "out of range at the last slot"},
      {"A0", "_ B3 A0 B4 A1", "hop over B3"},
      {"B3", "B3 _ A0 B4 A1", "slide"},
      {"B4", "B3 B4 A0 _ A1", "hop over A0"},
      {"A0", "B3 B4 _ A0 A1", "slide: solved"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    // Checked before each tap, so the puzzle may become solved only through the last move.
    ASSERT_FALSE(puzzle_->IsSolved());
    TapToken(m.token);
    EXPECT_EQ(Board(), m.board);
    // Back at rest on its slot's place, with every button enabled again.
    HopToken* token = tokens_[m.token];
    EXPECT_NEAR((token->GetTransform()->Position() - At(token->Slot())).Magnitude(), 0.0f, 1e-4f);
    for (const auto& [name, t] : tokens_) EXPECT_EQ(t->Button()->GetState(), PuzzleItem::kActive);
  }
  EXPECT_TRUE(puzzle_->IsSolved());
  // The reset button sends the solved board home.
  Tap(reset_->GetTransform()->Position() + Vector3(0, 0, -0.5f));
  // The tokens keep the direction they were given at the start, so the reset still knows each
  // one's side: the A tokens go from slots 3 and 4 back to 0 and 1, three slots each.
  ASSERT_TRUE(puzzle_->IsResetting());
  ASSERT_TRUE(StepUntil([&] { return !puzzle_->IsResetting(); }, 1200));
  EXPECT_EQ(Board(), "A0 A1 _ B3 B4");
}

TEST_F(SoundSequenceTest, DuringAMoveEveryButtonIsDisabledAndAMoveLastsItsSegmentsAndPauses) {
  // One slide is timed from the tap until the token is idle: 0.05 + 0.13 + 0.05 seconds of
  // movement and 0.3 of pauses make 0.53 seconds.
  Tap(tokens_["A1"]->GetTransform()->Position() - Vector3(0, 0, 0.25f));
  EXPECT_EQ(tokens_["A1"]->Animation().stage, ButtonAnimation::kLifting);
  for (const auto& [name, t] : tokens_) EXPECT_EQ(t->Button()->GetState(), PuzzleItem::kDisabled);
  // Lift 0.1 at 2, slide 0.65 at 5, lower 0.1 at 2 and three pauses of 0.1.
  const float expected = 0.05f + 0.13f + 0.05f + 3 * 0.1f;
  int frames = 0;
  // The limit of 600 frames lets the test fail on the time below instead of hanging if the token
  // never becomes idle.
  while (!tokens_["A1"]->IsIdle() && frames < 600) {
    Step();
    ++frames;
  }
  // Each segment and pause ends on a fixed step.
  EXPECT_NEAR(frames * kFrameTime, expected, 0.15f);
}

TEST_F(SoundSequenceTest, AResetSendsEveryTokenHomeAndTheFirstAloneAnnouncesTheArrival) {
  engine::AudioClip home("AllHome", 1.0f);
  puzzle_->SetAllHomeClip(&home);
  // These two moves put one token of each group out of place, so the reset has to send A1 back one
  // slot and B3 up two, past each other.
  TapToken("A1");
  TapToken("B3");
  ASSERT_EQ(Board(), "A0 B3 A1 _ B4");
  Tap(reset_->GetTransform()->Position() + Vector3(0, 0, -0.5f));
  EXPECT_TRUE(puzzle_->IsResetting());
  for (const auto& [name, t] : tokens_) EXPECT_EQ(t->Button()->GetState(), PuzzleItem::kDisabled);
  // Every token waits raised until the last one has arrived.
  ASSERT_TRUE(StepUntil(
      [&] {
        // Idle is accepted as well as waiting, since tokens may already have gone on from the
        // raised wait when the condition is next looked at.
        for (const auto& [name, t] : tokens_)
          if (!t->IsWaiting() && !t->IsIdle()) return false;
        return true;
      },
      600));
  EXPECT_TRUE(StepUntil([&] { return !puzzle_->IsResetting(); }, 600));
  EXPECT_EQ(Board(), "A0 A1 _ B3 B4");
  // Four tokens arrive, yet the clip may play only once.
  EXPECT_EQ(ClipPlays(home), 1);
  for (const auto& [name, t] : tokens_) {
    EXPECT_NEAR((t->GetTransform()->Position() - At(t->Slot())).Magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(t->Button()->GetState(), PuzzleItem::kActive);
  }
}

TEST_F(SoundSequenceTest, AResetWhileATokenMovesIsIgnored) {
  Tap(tokens_["A1"]->GetTransform()->Position() + Vector3(0, 0, -0.25f));
  ASSERT_FALSE(puzzle_->AllIdle());
  // Called directly, so the refusal comes from Reset's own check that all tokens are idle and not
  // from the reset button.
  puzzle_->Reset();
  EXPECT_FALSE(puzzle_->IsResetting());
}

TEST_F(SoundSequenceTest, AHopCoversTheJumpDistanceInItsTestsAndItsMoveAlike) {
  // Reaching three slots: A0 at 0 can hop over A1 to slot 3 only once that is free.
  for (const auto& [name, t] : tokens_) {
    // Start has already configured the tokens, so each one is configured again after its distance
    // changes.
    t->SetJumpDistance(3);
    t->Configure(puzzle_);
  }
  TapToken("B3");  // slides into the gap
  ASSERT_EQ(Board(), "A0 A1 B3 _ B4");
  // Slot 3 is free now that B3 has moved to the gap, which lets A0 jump from slot 0 over both
  // tokens between.
  TapToken("A0");
  EXPECT_EQ(Board(), "_ A1 B3 A0 B4");
  EXPECT_EQ(tokens_["A0"]->Slot(), 3);
  // Three slots at 0.65 take A0 from x = 1.3 to x = -0.65.
  EXPECT_NEAR((tokens_["A0"]->GetTransform()->Position() - At(3)).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(SoundSequenceTest, TheResetPlanSendsEachGroupToItsOwnEndInTheOrderItStands) {
  using Token = PuzzleItemSoundSequence::PlannedToken;
  struct Case {
    std::vector<Token> tokens;
    int gap;
    std::vector<int> steps;
    bool crowded;
    const char* what;
  };
  // Each token is written as slot, direction. In the third case the left tokens at 0 and 2 aim at
  // 0 and 1, giving 0 and -1; the right ones, taken from the top, aim at 4 and 3, giving 0 for
  // slot 4 and +2 for slot 1.
  const Case cases[] = {
      {{{0, 0}, {1, 0}, {3, 1}, {4, 1}}, 2, {0, 0, 0, 0}, false, "already home: no moves"},
      {{{3, 0}, {4, 0}, {0, 1}, {1, 1}}, 2, {-3, -3, 3, 3}, false, "solved board back home"},
      {{{0, 0}, {2, 0}, {1, 1}, {4, 1}}, 2, {0, -1, 2, 0}, false, "A0 B3 A1 _ B4"},
      {{{4, 0}, {2, 0}, {3, 1}, {0, 1}}, 2, {-3, -2, 1, 3}, false, "order of slots, not of list"},
      {{{2, 0}, {4, 1}}, 2, {-2, 0}, false, "fewer tokens: the first slots of each end"},
      {{{1, 0}, {2, 0}, {3, 0}, {4, 1}}, 2, {-1, -1, 0, 0}, true, "three left of a gap at 2"},
      {{{0, 0}, {2, 1}, {3, 1}, {4, 1}}, 1, {0, 0, 0, 0}, false, "gap at 1: three on the right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // PlanReset only ever raises the flag, so it has to start at false for each case.
    bool crowded = false;
    EXPECT_EQ(PuzzleItemSoundSequence::PlanReset(c.tokens, c.gap, 5, &crowded), c.steps);
    EXPECT_EQ(crowded, c.crowded);
  }
}

TEST_F(SoundSequenceTest, TheSolvedTestNeedsBothSidesSwappedAndIgnoresWhateverTheGapHolds) {
  struct Case {
    std::vector<const char*> board;  // "" for an empty slot
    bool solved;
    const char* what;
  };
  const Case cases[] = {
      {{"B3", "B4", "", "A0", "A1"}, true, "the sides exchanged"},
      {{"B3", "B4", "A1", "A0", "A1"}, true, "a piece standing in the gap is not examined"},
      {{"B3", "B4", "B3", "A0", "A1"}, true, "whichever side it is"},
      {{"B3", "B4", "A0", "A1", ""}, false, "an empty slot past the gap"},
      {{"", "B3", "B4", "A0", "A1"}, false, "an empty slot before the gap"},
      {{"B3", "A0", "", "B4", "A1"}, false, "a piece on the wrong side"},
      {{"A0", "A1", "", "B3", "B4"}, false, "the start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the solved state of the case before, which would otherwise make the next unsolved
    // case fail.
    puzzle_->Unsolve();
    for (int i = 0; i < 5; ++i) {
      const std::string name = c.board[static_cast<size_t>(i)];
      // Written straight into the board, so the tokens neither move nor change their own Slot().
      // That is enough here, as CheckSolved reads only the board and each token's direction, and
      // it lets one token stand in two slots.
      puzzle_->SetSlot(i, name.empty() ? nullptr : tokens_.at(name));
    }
    puzzle_->CheckSolved();
    EXPECT_EQ(puzzle_->IsSolved(), c.solved);
  }
}

TEST_F(SoundSequenceTest, FewerTokensThanSlotsAreReportedOnceAndStillPlayAndReset) {
  // A second board beside the fixture's, with its own two tokens for four free slots.
  auto* small = MakeItem<PuzzleItemSoundSequence>("Small", {0, 5, 30});
  std::vector<engine::Ref<HopToken>> tokens;
  std::map<std::string, HopToken*> made;
  for (const auto& [name, slot] : std::vector<std::pair<std::string, int>>{{"S0", 0}, {"S3", 3}}) {
    // Two units lower than the fixture's row, so the boxes of the two boards do not overlap.
    auto* button = MakeItem<PuzzleItemButton>(name, At(slot) + Vector3(0, -2, 0));
    button->GetComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    made[name] = button->GetGameObject()->AddComponent<HopToken>();
    tokens.emplace_back(made[name]);
  }
  small->SetTokens(tokens);
  small->SetPauseTime(0.1f);
  small->SetSpeeds(5.0f, 2.0f);
  engine::AudioClip loop("Loop", 10.0f);
  small->SetLoopClip(&loop);
  Step();
  // The two empty slots share one error; they are not reported one by one.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "only 2 pieces"));
  // S0 at 0, S3 at 1 (the next slot after the gap is 3: the list fills 0, 1, 3, 4 in turn).
  EXPECT_EQ(made["S0"]->Slot(), 0);
  EXPECT_EQ(made["S3"]->Slot(), 1);
  EXPECT_EQ(small->GetSlot(3), nullptr);

  // S3 slides from slot 1 into the gap at 2, so the reset has a token to bring back and an old
  // entry to clear.
  Tap(made["S3"]->GetTransform()->Position() + Vector3(0, 0, -0.25f));
  ASSERT_TRUE(StepUntil([&] { return small->AllIdle(); }, 1200));
  ASSERT_EQ(made["S3"]->Slot(), 2);
  small->Reset();
  ASSERT_TRUE(small->IsResetting());
  ASSERT_TRUE(StepUntil([&] { return !small->IsResetting(); }, 1200));
  Step();
  // S3 belongs to the left group because it started at slot 1. As that group's second token it
  // goes home to 1.
  EXPECT_EQ(made["S3"]->Slot(), 1);
  EXPECT_EQ(small->GetSlot(1), made["S3"]);
  EXPECT_EQ(small->GetSlot(2), nullptr);  // no stale entry where it stood
  ASSERT_NE(small->LoopSource(), nullptr);
  // The source loops, so it is silent only because Update stopped it once both tokens had arrived.
  EXPECT_FALSE(small->LoopSource()->IsPlaying());
}

TEST_F(SoundSequenceTest, AGapOffTheBoardIsReportedAndTheBoardStaysInert) {
  auto* off = MakeItem<PuzzleItemSoundSequence>("Off", {0, 5, 30});
  // The board has five slots, numbered 0 to 4, so 7 is out of range.
  off->SetGapIndex(7);
  Step();
  EXPECT_TRUE(off->IsMisconfigured());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "gapIndex"));
  // Reset returns because the board is misconfigured, while CheckSolved stops at the first empty
  // slot: Start gave up before placing a token.
  off->Reset();
  off->CheckSolved();
  Step();
  EXPECT_FALSE(off->IsResetting());
  EXPECT_FALSE(off->IsSolved());
}

TEST_F(SoundSequenceTest, ADestroyedBoardNoLongerHearsItsResetButton) {
  // Destroys the object at once, so the board's OnDestroy has dropped the subscription before the
  // count is read.
  engine::DestroyImmediate(puzzle_->GetGameObject());
  EXPECT_EQ(reset_->ButtonReleased.Count(), 0);
  // The tap releases the button with the board already gone; a subscription left behind would call
  // into a destroyed object.
  Tap(reset_->GetTransform()->Position() + Vector3(0, 0, -0.5f));
}

}  // namespace
}  // namespace cindral
