// The telegraph with real levers and a real position slider: which symbol two held levers key,
// the tile's half turn and its sounds, the solve after the last flip, letting go of the levers,
// broken scene data, and the message through the save system.
#include "game/puzzles/families/PuzzleItemTelegraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/TelegraphTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/setpieces/Spinner.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using Names = std::vector<std::string>;

const std::string kBlank = PuzzleItemTelegraph::kBlankSymbol;

class TelegraphTest : public testing::PuzzleTest {
 protected:
  // A fresh world with the telegraph of three positions (slider notches), two levers and the
  // symbols K, M and S besides the blank; one frame is stepped.
  void Build(int tiles = 3, Names solution = {"K", "M", kBlank}) {
    Restart();
    parts_ = {};
    buttons_.clear();
    changes_ = 0;
    solves_ = 0;
    for (const char* name : {"Telegraph", "Slider", "A1", "B1", "A2", "B2"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    telegraph_ = MakeItem<PuzzleItemTelegraph>("Telegraph", {0, 5, 40});
    slider_ = MakeItem<PuzzleItemNotchedSlider>("Slider", {0, -5, 40});
    slider_->SetNotchCount(3);
    slider_->SetSlideAxis({1, 0, 0});
    slider_->SetLimit(2.0f);
    first_ = MakeLever("1");
    second_ = MakeLever("2");
    telegraph_->SetLevers({first_, second_});
    telegraph_->SetPositionSlider(slider_);
    telegraph_->SetReleaseAudio({engine::Ref<engine::AudioClip>(&release_)});
    telegraph_->SetFlipAudio(&flip_, &flip2_);
    telegraph_->TileChanged.Add([this](engine::Object*, const engine::EventArgs&) { ++changes_; });
    telegraph_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solves_; });
    parts_.MakeSymbols(game_scene_, {"K", "M", "S"});
    telegraph_->SetSymbols(parts_.symbols);
    telegraph_->SetSolution(std::move(solution));
    parts_.MakeTiles(game_scene_, tiles);
    telegraph_->SetTiles(parts_.tiles);
    Step();
  }

  Spinner* MakeLever(const std::string& n) {
    auto* lever = engine::GameObject::CreateIn(game_scene_, "Lever" + n)->AddComponent<Spinner>();
    auto* a = MakeItem<PuzzleItemButton>("A" + n, {20, 20, 40});
    auto* b = MakeItem<PuzzleItemButton>("B" + n, {20, 20, 40});
    for (PuzzleItemButton* button : {a, b}) button->SetSolvesButton(false);
    lever->SetButtons(a, b);
    buttons_.push_back(a);
    buttons_.push_back(b);
    return lever;
  }
  PuzzleItemButton* Button(int lever, int side) const {
    return buttons_[static_cast<size_t>(lever * 2 + side)];
  }
  // Presses the lever's button for the side and lets it turn there and settle.
  void Key(int lever, int side) {
    Button(lever, side)->Press();
    Step(30);
  }
  void AtPosition(int notch) {
    slider_->GetTransform()->SetLocalPosition(slider_->NotchPosition(notch));
  }
  // "K" written, the slider at the second position and the second lever set off towards the "M"
  // that completes the message; its flip comes next.
  void KeyTheLastSymbol() {
  AtPosition(1);
  telegraph_->LoadState(
      [] {
        PuzzleItemTelegraphState record;
        record.enabled = true;
        record.message = {"K", kBlank, kBlank};
        return record;
      }(),
      1);
  second_->SetSymbols({}, {}, {"M"}, {"S"});
  first_->SetSymbols({"M"}, {}, {}, {});
  Key(0, 0);
  Button(1, 1)->Press();
  }
  const TelegraphTile& Tile(int i) const { return telegraph_->Tiles()[static_cast<size_t>(i)]; }
  // The texture offset x of a face: the index of the symbol it shows.
  float FaceSymbol(int tile, int face) const {
    return parts_.tiles[static_cast<size_t>(tile)]
        .faces[static_cast<size_t>(face)]
        .Get()
        ->SharedMaterial()
        ->GetTextureOffset(PuzzleItemTelegraph::kFaceTextureProperty)
        .x;
  }

  PuzzleItemTelegraph* telegraph_ = nullptr;
  PuzzleItemNotchedSlider* slider_ = nullptr;
  Spinner* first_ = nullptr;
  Spinner* second_ = nullptr;
  std::vector<PuzzleItemButton*> buttons_;
  testing::TelegraphParts parts_;
  engine::AudioClip release_{"Release", 10.0f};
  engine::AudioClip flip_{"Flip", 10.0f};
  engine::AudioClip flip2_{"Flip2", 10.0f};
  int changes_ = 0;
  int solves_ = 0;
};

TEST_F(TelegraphTest, TwoSettledLeversKeyTheFirstSymbolBothOfferAtTheSlidersPosition) {
  struct Case {
    const char* what;
    Names a_first, a_second, b_first, b_second;
    bool both = true;
    Names message;
    int changes;
    Names lamps;  // lit afterwards
  };
  const Case cases[] = {
      {"one lever only", {"K"}, {}, {"K"}, {}, false, {kBlank, kBlank, kBlank}, 0, {}},
      {"first in the first lever's list",
       {"S", "K"},
       {},
       {"K", "S"},
       {},
       true,
       {"S", kBlank, kBlank},
       1,
       {"S"}},
      {"nothing in common", {"K"}, {"M"}, {"S"}, {"K"}, true, {kBlank, kBlank, kBlank}, 0, {}},
      {"the second lists as well: the second write wins",
       {"K"},
       {"M"},
       {"K"},
       {"M"},
       true,
       {"M", kBlank, kBlank},
       2,
       {"K", "M"}},
      {"already there: lamp only",
       {kBlank},
       {},
       {kBlank},
       {},
       true,
       {kBlank, kBlank, kBlank},
       0,
       {kBlank}},
      {"a name the telegraph does not know is passed over",
       {"Z", "K"},
       {},
       {"K", "Z"},
       {},
       true,
       {"K", kBlank, kBlank},
       1,
       {"K"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    first_->SetSymbols(c.a_first, c.a_second, {}, {});
    second_->SetSymbols({}, {}, c.b_first, c.b_second);
    Key(0, 0);
    if (c.both) Key(1, 1);
    Step(2);
    EXPECT_EQ(telegraph_->Message(), c.message);
    EXPECT_EQ(changes_, c.changes);
    for (const std::string& name : Names{"K", "M", "S", kBlank}) {
      bool lit = std::find(c.lamps.begin(), c.lamps.end(), name) != c.lamps.end();
      EXPECT_EQ(parts_.Lamp(name), lit ? 1.0f : 0.0f) << name;
    }
    EXPECT_EQ(ClipPlays(flip_), c.changes);
    EXPECT_EQ(ClipPlays(flip2_), c.changes);
    EXPECT_FALSE(telegraph_->IsPending());
    EXPECT_EQ(slider_->GetState(), PuzzleItem::kActive);
  }
}

TEST_F(TelegraphTest, ALeverStillTiltingKeysNothingUntilItHasSettled) {
  Build();
  first_->SetSymbols({"K"}, {}, {}, {});
  second_->SetSymbols({}, {}, {"K"}, {});
  Key(0, 0);
  Button(1, 1)->Press();
  Step(2);
  ASSERT_FALSE(second_->IsAtEnd());
  // An evaluation while it turns only clears the lamps and lets the slider go.
  telegraph_->RequestEvaluation();
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kLocked);
  Step();
  EXPECT_FALSE(telegraph_->IsPending());
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(telegraph_->Message(), (Names{kBlank, kBlank, kBlank}));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(parts_.Lamp("K"), 0.0f);
  // Settled at its side it asks again, and the common symbol is keyed.
  Step(30);
  ASSERT_TRUE(second_->IsAtEnd());
  EXPECT_EQ(telegraph_->Message(), (Names{"K", kBlank, kBlank}));
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(parts_.Lamp("K"), 1.0f);
}

TEST_F(TelegraphTest, AKeyedTileTurnsHalfAroundItsAxisAndShowsTheSymbolOnItsOtherFace) {
  Build();
  first_->SetSymbols({"M"}, {}, {}, {});
  second_->SetSymbols({}, {}, {"M"}, {});
  AtPosition(1);
  Key(0, 0);
  Button(1, 1)->Press();
  // Both at their sides after 0.3 s, evaluated the frame after.
  ASSERT_TRUE(
      StepUntil([&] { return telegraph_->FlipState() == PuzzleItemTelegraph::kFlipping; }, 60));
  EXPECT_EQ(telegraph_->Message(), (Names{kBlank, "M", kBlank}));
  EXPECT_EQ(Tile(1).current_face, 1);
  EXPECT_FLOAT_EQ(FaceSymbol(1, 0), 2.0f);  // "M" is the third symbol
  // 180 degrees at 200 a second: 0.9 s.
  Step(50);
  EXPECT_EQ(telegraph_->FlipState(), PuzzleItemTelegraph::kFlipping);
  Step(6);
  EXPECT_NE(telegraph_->FlipState(), PuzzleItemTelegraph::kFlipping);
  Quaternion half = Quaternion::AngleAxis(-180.0f, {1, 0, 0});
  EXPECT_LT(Quaternion::Angle(parts_.pivots[1]->LocalRotation(), half), 0.01f);
  EXPECT_EQ(Quaternion::Angle(parts_.pivots[0]->LocalRotation(), Quaternion::Identity()), 0.0f);
}

TEST_F(TelegraphTest, TheLastSymbolSolvesTheFrameAfterItsFlipAndLetsGoOfTheLevers) {
  Build();
  KeyTheLastSymbol();
  ASSERT_TRUE(StepUntil(
      [&] { return telegraph_->FlipState() == PuzzleItemTelegraph::kFlipFinished; }, 120));
  EXPECT_FALSE(telegraph_->IsSolved());  // the flip finished, the check comes next frame
  EXPECT_TRUE(Button(0, 0)->IsPressed());
  Step();
  EXPECT_TRUE(telegraph_->IsSolved());
  EXPECT_EQ(solves_, 1);
  EXPECT_EQ(telegraph_->SlotHolder(0), nullptr);
  EXPECT_EQ(telegraph_->SlotHolder(1), nullptr);
  EXPECT_FALSE(Button(0, 0)->IsPressed());
  EXPECT_FALSE(Button(1, 1)->IsPressed());
  EXPECT_EQ(ClipPlays(release_), 1);
}

TEST_F(TelegraphTest, MovingTheSliderLetsGoOfHeldLeversWithAReleaseSoundAndNotOtherwise) {
  Build();
  PuzzleItemNotchedSlider::NotchEventArgs same{0, 0};
  PuzzleItemNotchedSlider::NotchEventArgs moved{1, 0};
  slider_->NotchChanged.Invoke(slider_, moved);  // nothing held
  EXPECT_EQ(ClipPlays(release_), 0);
  Key(0, 0);
  slider_->NotchChanged.Invoke(slider_, same);  // settled where it was
  EXPECT_EQ(telegraph_->SlotHolder(0), first_);
  slider_->NotchChanged.Invoke(slider_, moved);
  EXPECT_EQ(telegraph_->SlotHolder(0), nullptr);
  EXPECT_FALSE(Button(0, 0)->IsPressed());
  EXPECT_EQ(ClipPlays(release_), 1);
}

TEST_F(TelegraphTest, AssigningAnOccupiedSlotReleasesTheOtherLeverFirst) {
  Build();
  Key(0, 0);
  Button(1, 0)->Press();
  EXPECT_EQ(telegraph_->SlotHolder(0), second_);
  EXPECT_EQ(telegraph_->SelectedSlot(), 0);
  EXPECT_FALSE(Button(0, 0)->IsPressed());
  EXPECT_TRUE(Button(1, 0)->IsPressed());
  telegraph_->RemoveLever(first_);  // holds no slot: nothing
  EXPECT_EQ(telegraph_->SlotHolder(0), second_);
  telegraph_->AssignSlot(first_, 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "neither 0 nor 1"));
}

TEST_F(TelegraphTest, AShortSolutionNeverMatchesAndSaysSo) {
  Build(3, {kBlank});
  first_->SetSymbols({"S"}, {}, {}, {});
  second_->SetSymbols({}, {}, {"S"}, {});
  AtPosition(2);
  Key(0, 0);
  Key(1, 1);
  Step(60);
  EXPECT_EQ(telegraph_->Message(), (Names{kBlank, kBlank, "S"}));
  EXPECT_FALSE(telegraph_->IsSolved());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "a solution of 1 symbols for 3 positions"));
}

TEST_F(TelegraphTest, APositionWithoutATileIsNeverWritten) {
  Build(/*tiles=*/2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "2 tiles for 3 positions"));
  first_->SetSymbols({"S"}, {}, {}, {});
  second_->SetSymbols({}, {}, {"S"}, {});
  AtPosition(2);
  Key(0, 0);
  Key(1, 1);
  Step(5);
  EXPECT_EQ(telegraph_->Message(), (Names{kBlank, kBlank, kBlank}));
  EXPECT_EQ(changes_, 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no tile at position 2"));
}

TEST_F(TelegraphTest, TheMessageRoundTripsThroughTheSaveSystemAndTheTilesShowIt) {
  Build();
  first_->SetSymbols({"S"}, {}, {}, {});
  second_->SetSymbols({}, {}, {"S"}, {});
  AtPosition(1);
  Key(0, 0);
  Key(1, 1);
  Step(60);
  ASSERT_EQ(telegraph_->Message(), (Names{kBlank, "S", kBlank}));
  std::string saved = SavedGameScene();
  Build();
  LoadGameScene(saved);
  EXPECT_EQ(telegraph_->Message(), (Names{kBlank, "S", kBlank}));
  // The face towards the player (the one not written next) shows "S".
  EXPECT_EQ(Tile(1).current_face, 0);
  EXPECT_FLOAT_EQ(FaceSymbol(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(FaceSymbol(0, 1), 0.0f);
}

// A save between a lever's move and its evaluation, or during the flip of the tile that
// completes the message: loaded, the telegraph gives its slider back (a pending evaluation kept
// it locked) and checks the message it shows, which solves it.
TEST_F(TelegraphTest, ALoadFinishesAPendingEvaluationAndTheCheckOfAFlipUnderWay) {
  Build();
  telegraph_->RequestEvaluation();
  ASSERT_EQ(slider_->GetState(), PuzzleItem::kLocked);
  std::string saved = SavedGameScene();
  Build();
  LoadGameScene(saved);
  ASSERT_EQ(slider_->GetState(), PuzzleItem::kLocked);
  Step(2);
  EXPECT_FALSE(telegraph_->IsPending());
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(telegraph_->IsSolved());

  Build();
  KeyTheLastSymbol();
  ASSERT_TRUE(
      StepUntil([&] { return telegraph_->FlipState() == PuzzleItemTelegraph::kFlipping; }, 60));
  saved = SavedGameScene();
  Build();
  LoadGameScene(saved);
  EXPECT_EQ(telegraph_->Message(), (Names{"K", "M", kBlank}));
  Step(2);
  EXPECT_TRUE(telegraph_->IsSolved());
  EXPECT_EQ(solves_, 1);
}

TEST_F(TelegraphTest, ASavedMessageOfAnotherLengthIsFittedToThePositionsWithBlanks) {
  Build();
  struct Case {
    Names saved;
    Names loaded;
  };
  const Case cases[] = {
      {{"K"}, {"K", kBlank, kBlank}},
      {{"K", "M", "S", "S"}, {"K", "M", "S"}},
      {{}, {kBlank, kBlank, kBlank}},
  };
  for (const Case& c : cases) {
    Logged().Clear();
    PuzzleItemTelegraphState record;
    record.message = c.saved;
    telegraph_->LoadState(record, 1);
    EXPECT_EQ(telegraph_->Message(), c.loaded);
    EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "fitted with blanks"));
  }
  // A saved name the telegraph does not know: its tile is left as it is.
  PuzzleItemTelegraphState unknown;
  unknown.message = {"Z", kBlank, kBlank};
  telegraph_->LoadState(unknown, 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "knows no symbol \"Z\""));
  Step();
  EXPECT_FALSE(telegraph_->IsSolved());
}

}  // namespace
}  // namespace cindral
