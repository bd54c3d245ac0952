// The symbol panel by real strokes over its light bars: exact matches, the first match
// winning, bars painted too little, the bar-lit sound, partial and full solves, symbols the
// finder has not made available, the indicators, and the found count through the save system.
#include "game/scenefx/observatory/OBS_PuzzleItemSymbolPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/puzzles/families/LightBarTestSupport.h"
#include "game/scenefx/observatory/SymbolPanelConfirmation.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

constexpr int kBars = 3;

// Three bars: rows y = 1, 0, -1.
class SymbolPanelTest : public testing::LightBarTest {
 protected:
  void SetUp() override {
    LightBarTest::SetUp();
    Define("Panel", PuzzleItem::kActive);
    Define("Finder", PuzzleItem::kActive);
    MakeGameScene();
    panel_ = MakeItem<OBS_PuzzleItemSymbolPanel>("Panel", {0, 0, kPanelZ});
    panel_->GetComponent<engine::BoxCollider>()->SetSize({4, 4, 0.1f});
    panel_->SetLightBars(MakeBars(kBars));
    panel_->SetBarSettings(0.5f, 0.12f);
    panel_->SetBarLitClip(&bar_lit_);
    panel_->SetSymbolFoundClip(&found_);
    panel_->SetFoundClips(
        {engine::Ref<engine::AudioClip>(&first_), engine::Ref<engine::AudioClip>(nullptr)});
    panel_->PartialSolve.Add([this](engine::Object*, const engine::EventArgs&) { ++partials_; });
    panel_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solves_; });
  }

  // A symbol made of the listed bars, with its indicator.
  SaveableMaterialState* Symbol(const std::string& name, const std::vector<int>& bars) {
    SaveableMaterialState* symbol = MakeSymbol(name, bars);
    panel_->AddSymbol(symbol);
    indicators_.emplace_back(MakeSymbolRenderer(name + "Indicator"));
    panel_->SetIndicators(indicators_);
    return symbol;
  }
  float Indicator(size_t i) {
    return indicators_[i]->Material()->GetFloat(OBS_PuzzleItemSymbolPanel::kIndicatorProperty);
  }

  OBS_PuzzleItemSymbolPanel* panel_ = nullptr;
  std::vector<engine::Ref<engine::Renderer>> indicators_;
  engine::AudioClip bar_lit_{"BarLit", 10.0f};
  engine::AudioClip found_{"Found", 10.0f};
  engine::AudioClip first_{"FirstFound", 10.0f};
  int partials_ = 0;
  int solves_ = 0;
};

TEST_F(SymbolPanelTest, OnlyTheExactSetOfLitBarsMatchesInWhateverOrderItWasDrawn) {
  SaveableMaterialState* pair = Symbol("Pair", {0, 1});
  SaveableMaterialState* middle = Symbol("Middle", {1});
  SaveableMaterialState* all = Symbol("All", {0, 1, 2});
  Step();
  struct Case {
    std::vector<int> drawn;
    SaveableMaterialState* found;
  };
  const Case cases[] = {
      {{1, 0}, pair},     // drawn backwards
      {{0, 2}, nullptr},  // no symbol has just these
      {{2, 1, 0}, all},   // more bars than the pair: only the whole set matches
      {{1}, middle},     {{}, nullptr},
  };
  int found = 0;
  for (const Case& c : cases) {
    for (SaveableMaterialState* s : {pair, middle, all}) s->SetFound(false);
    if (c.drawn.empty()) {
      Tap(BarPoint(0, 0) + Vector3(1.0f, 0.5f, 0));  // a tap paints nothing
    } else {
      Stroke(Bars(c.drawn));
    }
    for (SaveableMaterialState* s : {pair, middle, all})
      EXPECT_EQ(s->Found(), s == c.found) << s->GetGameObject()->Name();
    if (c.found != nullptr) ++found;
    EXPECT_EQ(panel_->FoundCount(), found);
    // Every bar is cleared after the stroke.
    for (PuzzleItemLightBar* bar : bars_) EXPECT_FALSE(bar->IsLit());
    EXPECT_EQ(panel_->LastBar(), nullptr);
  }
}

TEST_F(SymbolPanelTest, WhenTwoSymbolsMatchOnlyTheFirstIsFoundByTheStroke) {
  SaveableMaterialState* first = Symbol("First", {2});
  SaveableMaterialState* second = Symbol("Second", {2});
  Step();
  Stroke(Bars({2}));
  EXPECT_TRUE(first->Found());
  EXPECT_FALSE(second->Found());
  EXPECT_EQ(partials_, 1);
  Stroke(Bars({2}));
  EXPECT_TRUE(second->Found());
}

TEST_F(SymbolPanelTest, ABarPaintedBelowItsFractionIsClearedAndDoesNotCount) {
  SaveableMaterialState* middle = Symbol("Middle", {1});
  Step();
  // Touched at vertices 0 to 2, the finger paints vertices 0 to 3: four of ten.
  Stroke({{1}, {2, 0, 2}});
  EXPECT_TRUE(middle->Found());
  // Six of ten count: the lit pair matches nothing.
  middle->SetFound(false);
  Stroke({{1}, {2, 0, 4}});
  EXPECT_FALSE(middle->Found());
  EXPECT_EQ(panel_->FoundCount(), 1);
}

TEST_F(SymbolPanelTest, TheBarLitSoundPlaysOnMovingOnFromALitBarNotWhileStayingOnIt) {
  Symbol("Pair", {0, 1});
  Symbol("Other", {2});
  Step();
  Stroke({{0}, {0}}, /*lift=*/false);  // along the bar twice: painted, not yet left
  EXPECT_EQ(ClipPlays(bar_lit_), 0);
  Touches().TouchMove(0, ScreenOf(BarPoint(1, 0)));
  Step();
  EXPECT_EQ(ClipPlays(bar_lit_), 1);
  EXPECT_TRUE(bars_[0]->IsLit());
  // Moving on from a bar painted too little says nothing and clears it.
  for (int v = 1; v <= 2; ++v) {
    Touches().TouchMove(0, ScreenOf(BarPoint(1, v)));
    Step();
  }
  Touches().TouchMove(0, ScreenOf(BarPoint(2, 0)));
  Step();
  EXPECT_EQ(ClipPlays(bar_lit_), 1);
  EXPECT_FALSE(bars_[1]->IsLit());
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(ClipPlays(bar_lit_), 1);  // the lift commits without the sound
}

TEST_F(SymbolPanelTest, FindingTheLastSymbolSolvesWithoutAPartialSolve) {
  SaveableMaterialState* top = Symbol("Top", {0});
  SaveableMaterialState* bottom = Symbol("Bottom", {2});
  int changes = 0;
  top->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++changes; });
  Step();
  Stroke(Bars({0}));
  EXPECT_EQ(partials_, 1);
  EXPECT_EQ(solves_, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ClipPlays(first_), 1);  // the first find's own clip
  EXPECT_EQ(ClipPlays(found_), 1);
  Stroke(Bars({2}));
  EXPECT_TRUE(bottom->Found());
  EXPECT_EQ(partials_, 1);
  EXPECT_EQ(solves_, 1);
  EXPECT_TRUE(panel_->IsSolved());
  EXPECT_EQ(ClipPlays(first_), 1);  // the second entry is empty
  EXPECT_EQ(ClipPlays(found_), 2);
}

TEST_F(SymbolPanelTest, ASymbolThatIsNotAvailableIsNeverFoundEvenDrawnExactly) {
  SaveableMaterialState* hidden = Symbol("Hidden", {1});
  SaveableMaterialState* other = Symbol("Other", {0});
  hidden->SetValue(false);
  Step();
  Stroke(Bars({1}));
  EXPECT_FALSE(hidden->Found());
  EXPECT_EQ(panel_->FoundCount(), 0);
  hidden->SetValue(true);
  Stroke(Bars({1}));
  EXPECT_TRUE(hidden->Found());
  EXPECT_FALSE(other->Found());
}

TEST_F(SymbolPanelTest, IndicatorsShowFoundSymbolsAndTheOneTheFinderIsLockedOn) {
  SaveableMaterialState* top = Symbol("Top", {0});
  SaveableMaterialState* bottom = Symbol("Bottom", {2});
  // The finder points at the bottom symbol once its intro is over.
  auto* finder = MakeItem<PuzzleItemRotatingMirror>("Finder", {30, 30, 30});
  auto* confirmation = engine::GameObject::CreateIn(game_scene_, "Confirmation")
                           ->AddComponent<SymbolPanelConfirmation>();
  finder->SetPanel(confirmation);
  FinderTarget target;
  target.marker = bottom;
  finder->SetTargets({target});
  panel_->SetMirror(finder);
  Step();
  EXPECT_EQ(Indicator(0), panel_->IndicatorOff());
  EXPECT_EQ(Indicator(1), panel_->IndicatorOff());
  finder->ReadyA();
  finder->ReadyB();
  ASSERT_TRUE(
      StepUntil([&] { return finder->Mode() == PuzzleItemRotatingMirror::kInteractive; }, 600));
  bool seen_on = false;
  bool seen_off = false;
  for (int frame = 0; frame < 120; ++frame) {
    // The panel updates first in the frame: it reads what the finder ended the last one with.
    bool locked = finder->CurrentTarget() != nullptr &&
                  finder->BlinkPhase() == PuzzleItemRotatingMirror::kLit;
    Step();
    EXPECT_EQ(Indicator(1), locked ? panel_->IndicatorOn() : panel_->IndicatorOff()) << frame;
    (locked ? seen_on : seen_off) = true;
    EXPECT_EQ(Indicator(0), panel_->IndicatorOff());
  }
  EXPECT_TRUE(seen_on);
  EXPECT_TRUE(seen_off);
  // In view, the finder made the symbol available: drawing it finds it, and it stays lit.
  Stroke(Bars({2}));
  EXPECT_TRUE(bottom->Found());
  EXPECT_TRUE(confirmation->IsMarkerConfirmed(*bottom));
  EXPECT_FALSE(confirmation->IsMarkerConfirmed(*top));
  Step();
  EXPECT_EQ(Indicator(1), panel_->IndicatorOn());
}

TEST_F(SymbolPanelTest, TheFoundCountAndFlagsRoundTripThroughTheSaveSystem) {
  SaveableMaterialState* top = Symbol("Top", {0});
  Symbol("Middle", {1});
  Symbol("Bottom", {2});
  Step();
  Stroke(Bars({0}));
  ASSERT_EQ(panel_->FoundCount(), 1);
  std::string saved = SavedGameScene();
  Stroke(Bars({1}));
  top->SetFound(false);
  ASSERT_EQ(panel_->FoundCount(), 2);
  LoadGameScene(saved);
  EXPECT_EQ(panel_->FoundCount(), 1);
  EXPECT_TRUE(top->Found());
  Step();
  EXPECT_EQ(Indicator(0), panel_->IndicatorOn());
  EXPECT_EQ(Indicator(1), panel_->IndicatorOff());
  // Two more finds still solve it after the restore.
  Stroke(Bars({1}));
  Stroke(Bars({2}));
  EXPECT_TRUE(panel_->IsSolved());
}

TEST_F(SymbolPanelTest, ASavedCountBeyondTheSymbolsIsKeptWithinThemWithAWarning) {
  Symbol("Top", {0});
  Symbol("Bottom", {2});
  Step();
  struct Case {
    int saved;
    int kept;
  };
  for (const Case& c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
    Logged().Clear();
    OBS_PuzzleItemSymbolPanelState record;
    record.found_count = c.saved;
    panel_->LoadState(record, 1);
    EXPECT_EQ(panel_->FoundCount(), c.kept);
    EXPECT_EQ(Logged().Contains(LogLevel::kWarning, "symbols found of"), c.saved != c.kept);
  }
}

}  // namespace
}  // namespace cindral
