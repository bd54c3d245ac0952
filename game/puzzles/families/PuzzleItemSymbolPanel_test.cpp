// The light-bar symbol panel by real strokes through the touch input manager: exact matches,
// one symbol a stroke, the partial and full solve events, the glow ramp, more symbols than the
// record once held, and the panel's flags through the save system.
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/LightBarTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

constexpr int kBars = 4;

// Four bars: rows y = 1.5, 0.5, -0.5, -1.5.
class PuzzleItemSymbolPanelTest : public testing::LightBarTest {
 protected:
  void SetUp() override {
    LightBarTest::SetUp();
    Define("Panel", PuzzleItem::kActive);
    Build();
  }

  // The game scene with the panel and its bars, no symbols yet; it starts with the next frame.
  void Build() {
    bars_.clear();
    glows_.clear();
    partials_ = solves_ = 0;
    MakeGameScene();
    panel_ = MakeItem<PuzzleItemSymbolPanel>("Panel", {0, 0, kPanelZ});
    auto* box = panel_->GetComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 0.1f});
    panel_->SetPanelCollider(box);
    panel_->SetLightBars(MakeBars(kBars));
    panel_->SetBarSettings(0.5f, 0.12f);
    panel_->SetBarClip(&bar_clip_);
    panel_->SetSymbolSolvedClip(&solved_clip_);
    panel_->SetSymbolClips(
        {engine::Ref<engine::AudioClip>(&first_clip_), engine::Ref<engine::AudioClip>(nullptr)});
    panel_->PartiallySolved.Add([this](engine::Object*, const engine::EventArgs&) { ++partials_; });
    panel_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solves_; });
  }

  // A symbol of the listed bars, with a glow renderer of its own.
  SaveableMaterialState* Symbol(const std::string& name, const std::vector<int>& bars) {
    SaveableMaterialState* symbol = MakeSymbol(name, bars);
    panel_->AddSymbol(symbol);
    glows_.emplace_back(MakeSymbolRenderer(name + "Glow"));
    panel_->SetSymbolRenderers(glows_);
    return symbol;
  }
  float Glow(size_t i, const char* property = PuzzleItemSymbolPanel::kGlowProperty) {
    return glows_[i]->Material()->GetFloat(property);
  }

  PuzzleItemSymbolPanel* panel_ = nullptr;
  std::vector<engine::Ref<engine::Renderer>> glows_;
  engine::AudioClip bar_clip_{"Bar", 10.0f};
  engine::AudioClip solved_clip_{"Solved", 10.0f};
  engine::AudioClip first_clip_{"First", 10.0f};
  int partials_ = 0;
  int solves_ = 0;
};

TEST_F(PuzzleItemSymbolPanelTest,
       AStrokeSolvesOnlyTheFirstUnsolvedSymbolWhoseBarsAreExactlyTheLitOnes) {
  SaveableMaterialState* pair = Symbol("Pair", {0, 1});
  SaveableMaterialState* twin_a = Symbol("TwinA", {2});
  SaveableMaterialState* twin_b = Symbol("TwinB", {2});
  Symbol("Last", {3});
  Step();
  struct Case {
    std::vector<int> drawn;
    SaveableMaterialState* solved;  // none
    int count;
  };
  const Case cases[] = {
      {{0, 1, 2}, nullptr, 0},  // the pair plus one extra bar
      {{0}, nullptr, 0},        // part of the pair
      {{1, 0}, pair, 1},        // drawn backwards in one stroke
      {{0, 1}, nullptr, 1},     // the pair again: already solved
      {{2}, twin_a, 2},         // two symbols of one bar set: the first in list order
      {{2}, twin_b, 3},         // then the second
  };
  for (const Case& c : cases) {
    bool before[] = {pair->Found(), twin_a->Found(), twin_b->Found()};
    Stroke(Bars(c.drawn));
    SaveableMaterialState* all[] = {pair, twin_a, twin_b};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(all[i]->Found(), before[i] || all[i] == c.solved)
          << all[i]->GetGameObject()->Name();
    EXPECT_EQ(panel_->SolvedCount(), c.count);
    for (PuzzleItemLightBar* bar : bars_) EXPECT_FALSE(bar->IsLit());  // reset after the lift
    EXPECT_EQ(panel_->LastBar(), nullptr);
  }
  EXPECT_TRUE(panel_->IsSymbolSolved(0));
  EXPECT_FALSE(panel_->IsSolved());
}

TEST_F(PuzzleItemSymbolPanelTest,
       EarlierSymbolsRaiseTheirOwnEventAndPartialSolveTheLastOnlySolvesThePanel) {
  SaveableMaterialState* top = Symbol("Top", {0});
  SaveableMaterialState* bottom = Symbol("Bottom", {3});
  int top_events = 0;
  int bottom_events = 0;
  top->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++top_events; });
  bottom->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++bottom_events; });
  Step();
  Stroke(Bars({0}));
  EXPECT_EQ(top_events, 1);
  EXPECT_EQ(partials_, 1);
  EXPECT_EQ(solves_, 0);
  EXPECT_EQ(ClipPlays(first_clip_), 1);  // the clip of the first symbol solved
  EXPECT_EQ(ClipPlays(solved_clip_), 1);
  Stroke(Bars({3}));
  EXPECT_EQ(bottom_events, 0);
  EXPECT_EQ(partials_, 1);
  EXPECT_EQ(solves_, 1);
  EXPECT_TRUE(panel_->IsSolved());
  EXPECT_EQ(ClipPlays(first_clip_), 1);  // the second entry is empty
  EXPECT_EQ(ClipPlays(solved_clip_), 2);
  // A symbol added after the solve is drawable, and the panel stays solved.
  SaveableMaterialState* late = Symbol("Late", {1});
  Stroke(Bars({1}));
  EXPECT_TRUE(late->Found());
  EXPECT_EQ(solves_, 1);
}

TEST_F(PuzzleItemSymbolPanelTest, ABarPaintedBelowItsFillFractionDoesNotCountAsLit) {
  SaveableMaterialState* pair = Symbol("Pair", {0, 1});
  SaveableMaterialState* top = Symbol("Top", {0});
  Step();
  // The whole of bar 0, then the first three vertices of bar 1: four of its ten are painted.
  Stroke({{0}, {1, 0, 2}});
  EXPECT_FALSE(pair->Found());
  EXPECT_TRUE(top->Found());
  EXPECT_EQ(panel_->SolvedCount(), 1);
}

TEST_F(PuzzleItemSymbolPanelTest, MovingOnFromACompletedBarPlaysTheBarClip) {
  Symbol("Pair", {0, 1});
  Step();
  Stroke({{0}}, /*lift=*/false);
  EXPECT_EQ(ClipPlays(bar_clip_), 0);
  Touches().TouchMove(0, ScreenOf(BarPoint(1, 0)));
  Step();
  EXPECT_EQ(ClipPlays(bar_clip_), 1);
  EXPECT_TRUE(bars_[0]->IsLit());
  Touches().TouchUp(0);
  Step();
}

TEST_F(PuzzleItemSymbolPanelTest, AFourthSymbolHasAFlagAndGlowOfItsOwn) {
  SaveableMaterialState* symbols[] = {Symbol("S0", {0}), Symbol("S1", {1}), Symbol("S2", {2}),
                                      Symbol("S3", {3})};
  panel_->SetGlowTime(0.5f);
  Step();
  for (int b = 0; b < 4; ++b) Stroke(Bars({b}));
  for (SaveableMaterialState* s : symbols) EXPECT_TRUE(s->Found());
  EXPECT_TRUE(panel_->IsSymbolSolved(3));
  EXPECT_TRUE(panel_->IsSolved());
  Step(40);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Glow(i), 1.0f) << i;
}

TEST_F(PuzzleItemSymbolPanelTest, TheGlowRampsByCosineOverGlowTimeAndFadesOutForEverySymbol) {
  Symbol("Top", {0});
  Symbol("Bottom", {3});
  panel_->SetGlowTime(1.0f);
  Step();
  Stroke(Bars({0}));
  float g = panel_->GlowValues()[0];
  EXPECT_GT(g, 0.0f);
  EXPECT_NEAR(Glow(0), MathUtil::CosineEase(g), 1e-5f);
  EXPECT_NEAR(Glow(0, PuzzleItemSymbolPanel::kGlowScaledProperty),
              MathUtil::CosineEase(g) * panel_->GlowScale(), 1e-5f);
  EXPECT_EQ(Glow(1), 0.0f);  // unsolved symbols stay dark
  Step(70);
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
  panel_->FadeOutSymbols();
  Step(70);
  EXPECT_FLOAT_EQ(Glow(0), 0.0f);
  EXPECT_FLOAT_EQ(Glow(1), 0.0f);
}

TEST_F(PuzzleItemSymbolPanelTest, AGlowTimeOfZeroGlowsFullyAtOnceAndFadesOutAtOnce) {
  Symbol("Top", {0});
  Symbol("Bottom", {3});
  panel_->SetGlowTime(0.0f);
  Step();
  Stroke(Bars({0}));
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
  EXPECT_FALSE(std::isnan(Glow(1)));
  panel_->FadeOutSymbols();
  Step();
  EXPECT_FLOAT_EQ(Glow(0), 0.0f);
  EXPECT_FLOAT_EQ(Glow(1), 0.0f);
}

TEST_F(PuzzleItemSymbolPanelTest, CountFadeAndFlagsRoundTripThroughTheSaveSystemAndGlowUpAgain) {
  SaveableMaterialState* top = Symbol("Top", {0});
  Symbol("Middle", {1});
  Symbol("Bottom", {2});
  panel_->SetGlowTime(0.5f);
  Step();
  Stroke(Bars({0}));
  Step(40);
  ASSERT_FLOAT_EQ(Glow(0), 1.0f);
  std::string saved = SavedGameScene();
  Stroke(Bars({1}));
  panel_->FadeOutSymbols();
  top->SetFound(false);
  LoadGameScene(saved);
  EXPECT_EQ(panel_->SolvedCount(), 1);
  EXPECT_FALSE(panel_->FadingOut());
  EXPECT_TRUE(panel_->IsSymbolSolved(0));
  EXPECT_FALSE(panel_->IsSymbolSolved(1));
  EXPECT_TRUE(top->Found());
  Step();
  EXPECT_LT(Glow(0), 0.5f);  // up again from 0
  Step(40);
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
  Stroke(Bars({1}));
  Stroke(Bars({2}));
  EXPECT_TRUE(panel_->IsSolved());
}

TEST_F(PuzzleItemSymbolPanelTest, APanelWithoutSymbolsIsNotSolvedByAStroke) {
  Step();
  Stroke(Bars({0}));
  EXPECT_FALSE(panel_->IsSolved());
  EXPECT_EQ(solves_, 0);
  // The symbols arrive later; drawing the only one solves it.
  SaveableMaterialState* top = Symbol("Top", {0});
  Stroke(Bars({0}));
  EXPECT_TRUE(top->Found());
  EXPECT_TRUE(panel_->IsSolved());
  EXPECT_EQ(solves_, 1);
}

// Symbols arrive while the game runs, so a load lists them again in the order the scene
// restores them, before or after the panel's own record: each keeps its own glow.
TEST_F(PuzzleItemSymbolPanelTest, EachSymbolKeepsItsGlowWhenALoadListsTheSymbolsAnew) {
  for (bool panel_first : {false, true}) {
    SCOPED_TRACE(panel_first ? "the panel's record first" : "the symbols first");
    Restart();
    Build();
    // Top came first and has glow 0; Bottom, glow 1, is drawn.
    Symbol("Top", {0});
    Symbol("Bottom", {3});
    panel_->SetGlowTime(0.5f);
    Step();
    Stroke(Bars({3}));
    Step(40);
    ASSERT_FLOAT_EQ(Glow(1), 1.0f);
    ASSERT_FLOAT_EQ(Glow(0), 0.0f);
    const std::string saved = SavedGameScene();

    Restart();
    Build();
    SaveableMaterialState* top = MakeSymbol("Top", {0});
    SaveableMaterialState* bottom = MakeSymbol("Bottom", {3});
    glows_ = {engine::Ref<engine::Renderer>(MakeSymbolRenderer("TopGlow")),
              engine::Ref<engine::Renderer>(MakeSymbolRenderer("BottomGlow"))};
    panel_->SetSymbolRenderers(glows_);
    panel_->SetGlowTime(0.5f);
    Step();
    if (panel_first) LoadGameScene(saved);
    panel_->AddSymbol(bottom);
    panel_->AddSymbol(top);
    if (!panel_first) LoadGameScene(saved);
    Step(40);
    EXPECT_FLOAT_EQ(Glow(1), 1.0f) << "Bottom glows on its own renderer";
    EXPECT_FLOAT_EQ(Glow(0), 0.0f);
    Stroke(Bars({0}));
    Step(40);
    EXPECT_TRUE(top->Found());
    EXPECT_FLOAT_EQ(Glow(0), 1.0f) << "and Top on its own";
    EXPECT_TRUE(panel_->IsSolved());
  }
}

TEST_F(PuzzleItemSymbolPanelTest, ARecordOfThreeFlagsLoadsIntoAPanelOfFourSymbols) {
  Symbol("S0", {0});
  Symbol("S1", {1});
  Symbol("S2", {2});
  SaveableMaterialState* fourth = Symbol("S3", {3});
  Step();
  PuzzleItemSymbolPanelState record;
  ASSERT_EQ(record.symbol_solved.size(), 3u);
  record.solved_count = 3;
  record.symbol_solved = {true, true, true};
  panel_->LoadState(record, 1);
  EXPECT_EQ(panel_->SolvedCount(), 3);
  EXPECT_TRUE(panel_->IsSymbolSolved(2));
  EXPECT_FALSE(panel_->IsSymbolSolved(3));
  Stroke(Bars({3}));
  EXPECT_TRUE(fourth->Found());
  EXPECT_TRUE(panel_->IsSymbolSolved(3));
  EXPECT_TRUE(panel_->IsSolved());
  // And the four flags are saved.
  PuzzleItemSymbolPanelState out;
  panel_->SaveState(out);
  EXPECT_EQ(out.symbol_solved, (std::vector<bool>{true, true, true, true}));
}

}  // namespace
}  // namespace cindral
