// Glow on hold: the glow step rule, the progress glow's targets, the hold glow's slow rise and
// quick fall, completion with its symbol, the fade out (one of no length included) and a solved
// item restored through the save system.
#include "game/puzzles/families/PuzzleItemGlowOnHold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

TEST(GlowOnHoldStepTest, SmallChangesMoveByTheMinimumStepAndLargeOnesStand) {
  struct Row {
    float old_value, new_value, stepped;
  };
  const Row rows[] = {
      {0.5f, 0.5f, 0.5f},                            // no change
      {0.5f, 0.51f, 0.52f},                          // small rise: a full step
      {0.5f, 0.495f, 0.48f},                         // small fall: a full step
      {0.3f, 0.35f, 0.35f},                          // a large change stands
      {0.6f, 0.1f, 0.1f},    {0.99f, 0.995f, 1.0f},  // heading for 1: there in one step, clamped
      {0.01f, 0.005f, 0.0f},                         // heading for 0: there, clamped
      {0.0f, 0.001f, 0.02f},
  };
  for (const Row& row : rows)
    EXPECT_NEAR(PuzzleItemGlowOnHold::StepGlow(row.old_value, row.new_value), row.stepped, 1e-6f)
        << row.old_value << " -> " << row.new_value;
  // This case cannot be a row of the table, because a value that is not a number is not near
  // anything, not even itself.
  EXPECT_TRUE(
      std::isnan(PuzzleItemGlowOnHold::StepGlow(0.5f, std::numeric_limits<float>::quiet_NaN())));
}

class GlowOnHoldTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeRig();
  }
  // Some tests call this again after Restart, so it drops the item pointers of the old scene and
  // sets the solved count back to 0. Everything is wired up before the Step at the end, so the
  // first update already sees the items and renderers.
  void MakeRig(bool with_hold_renderer = true) {
    for (const char* name : {"Glow", "I0", "I1", "I2", "I3", "Panel"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    items_.clear();
    std::vector<engine::Ref<PuzzleItem>> refs;
    for (int i = 0; i < 4; ++i) {
      std::string name = "I" + std::to_string(i);
      items_.push_back(MakeItem<PuzzleItemEmpty>(name, {static_cast<float>(i), 3, 10}));
      refs.emplace_back(items_.back());
    }
    glow_ = MakeItem<PuzzleItemGlowOnHold>("Glow", {0, 0, 10});
    progress_ =
        GameObject::CreateIn(game_scene_, "ProgressLamp")->AddComponent<engine::MeshRenderer>();
    progress_->SetSharedMaterial(&material_);
    hold_ = GameObject::CreateIn(game_scene_, "HoldLamp")->AddComponent<engine::MeshRenderer>();
    hold_->SetSharedMaterial(&material_);
    panel_ = MakeItem<PuzzleItemSymbolPanel>("Panel", {0, -3, 10});
    symbol_ = GameObject::CreateIn(game_scene_, "Symbol")->AddComponent<SaveableMaterialState>();
    glow_->SetItems(refs);
    glow_->SetRenderers(progress_, with_hold_renderer ? hold_ : nullptr);
    glow_->SetSymbol(panel_, symbol_);
    glow_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    solved_ = 0;
    Step();
  }
  // Leaves exactly the first n of the four items solved and unsolves the others, so a test can go
  // down as well as up.
  void SolveItems(int n) {
    for (int i = 0; i < 4; ++i) i < n ? items_[i]->ItemSolved() : items_[i]->Unsolve();
  }
  float Shown(engine::MeshRenderer* r, const char* p = PuzzleItemSymbolPanel::kGlowProperty) {
    return r->Material()->GetFloat(p);
  }

  // Declared before the material, which is built with its address; members are constructed in this
  // order and destroyed in reverse.
  engine::Shader shader_{"Glow"};
  engine::Material material_{&shader_};
  std::vector<PuzzleItemEmpty*> items_;
  PuzzleItemGlowOnHold* glow_ = nullptr;
  engine::MeshRenderer* progress_ = nullptr;
  engine::MeshRenderer* hold_ = nullptr;
  PuzzleItemSymbolPanel* panel_ = nullptr;
  SaveableMaterialState* symbol_ = nullptr;
  int solved_ = 0;
};

TEST_F(GlowOnHoldTest, TheProgressGlowHeadsForTheShareOfSolvedItems) {
  struct Row {
    int solved;
    float target;
  };
  // One solved item of four has a target of 0.25 by the single item setting, which here equals its
  // share; the next test tells the two apart. The last row covers the way back down.
  for (Row row : {Row{1, 0.25f}, Row{2, 0.5f}, Row{3, 0.75f}, Row{0, 0.0f}}) {
    SolveItems(row.solved);
    Step(600);
    // A target off the step's grid is circled within half a step: the least move is a step.
    EXPECT_NEAR(glow_->ProgressGlow(), row.target, 0.01f + 1e-5f) << row.solved << " solved";
    EXPECT_NEAR(Shown(progress_), glow_->ProgressGlow(), 1e-6f);
    EXPECT_NEAR(Shown(progress_, PuzzleItemSymbolPanel::kGlowScaledProperty),
                0.8f * glow_->ProgressGlow(), 1e-6f);
  }
  // At most three of the four items were solved at once, so the hold glow never had a reason to
  // rise.
  EXPECT_FLOAT_EQ(glow_->HoldGlow(), 0.0f);
}

TEST_F(GlowOnHoldTest, OneSolvedItemGlowsByItsOwnSettingAndMoreByTheirShare) {
  glow_->SetSingleItemGlow(0.4f);
  struct Row {
    int solved;
    float target;
  };
  // The setting replaces the share of 0.25 for one item only; two give 2 / 4 = 0.5. Going back to
  // one shows that the target follows the present count, not the highest one reached.
  for (Row row : {Row{1, 0.4f}, Row{2, 0.5f}, Row{1, 0.4f}, Row{0, 0.0f}}) {
    SolveItems(row.solved);
    Step(600);
    EXPECT_NEAR(glow_->ProgressGlow(), row.target, 0.01f + 1e-5f) << row.solved << " solved";
  }
}

TEST_F(GlowOnHoldTest, TheHoldGlowRisesSlowlyFallsQuicklyAndPastItsThresholdCompletes) {
  SolveItems(4);
  // A rising glow gains at least 0.02 a frame, so ten frames bring it to about 0.2, between the
  // two bounds below and well short of the threshold.
  Step(10);
  const float risen = glow_->HoldGlow();
  EXPECT_GT(risen, 0.1f);
  EXPECT_LT(risen, 0.8f);
  // One item let go below the threshold: the glow falls, faster than it rose.
  items_[2]->Unsolve();
  Step();
  EXPECT_LT(glow_->HoldGlow(), risen);
  // An exact 0 can be waited for, because the least step is clamped there instead of coming ever
  // closer.
  StepUntil([&] { return glow_->HoldGlow() == 0.0f; }, 120);
  EXPECT_FLOAT_EQ(glow_->HoldGlow(), 0.0f);
  EXPECT_FALSE(glow_->IsSolved());

  // All solved again until past the threshold; then nothing is needed to complete.
  SolveItems(4);
  StepUntil([&] { return glow_->HoldGlow() > 0.8f; }, 600);
  SolveItems(0);
  StepUntil([&] { return glow_->IsSolved(); }, 600);
  EXPECT_TRUE(glow_->IsSolved());
  // Solved once in all, although the glow had already risen and fallen before.
  EXPECT_EQ(solved_, 1);
  EXPECT_FALSE(glow_->Enabled());
  EXPECT_NEAR(Shown(hold_), 1.0f, 1e-4f);
  ASSERT_EQ(panel_->Symbols().size(), 1u);
  EXPECT_EQ(panel_->Symbols()[0].Get(), symbol_);
  for (PuzzleItemEmpty* item : items_) EXPECT_EQ(item->GetState(), PuzzleItem::kDisabled);
}

TEST_F(GlowOnHoldTest, WithoutAHoldRendererItNeverCompletesByItself) {
  // SetUp has already built a rig with a hold renderer, so the scene is started afresh before the
  // other kind is made.
  Restart();
  MakeRig(/*with_hold_renderer=*/false);
  SolveItems(4);
  // At 0.02 or more a frame a rising hold glow would be full within 50 frames, so 600 leave no
  // doubt that it stays at 0.
  Step(600);
  EXPECT_FLOAT_EQ(glow_->HoldGlow(), 0.0f);
  EXPECT_FALSE(glow_->IsSolved());
  EXPECT_NEAR(glow_->ProgressGlow(), 1.0f, 1e-6f);
}

TEST_F(GlowOnHoldTest, TheFadeOutDimsAlongItsCurveAndOneOfNoLengthIsOverAtOnce) {
  struct Row {
    float duration;
    int frames_to_dark;  // at most
  };
  // One second is about 60 frames, and the fade ends only once its timer is past the duration,
  // hence the small margin. Durations of 0 and below must be over in their first frame.
  for (Row row : {Row{1.0f, 62}, Row{0.0f, 1}, Row{-1.0f, 1}}) {
    Restart();
    MakeRig();
    SolveItems(4);
    StepUntil([&] { return glow_->IsSolved(); }, 600);
    ASSERT_TRUE(glow_->IsSolved());
    glow_->StartFadeOut(row.duration);
    int frames = 0;
    float last = glow_->HoldGlow();
    // The cap of 200 frames makes a fade that does not end fail the test instead of hanging it.
    while (glow_->Enabled() && frames < 200) {
      Step();
      ++frames;
      EXPECT_LE(glow_->HoldGlow(), last);  // never rises
      EXPECT_FALSE(std::isnan(glow_->HoldGlow()));
      last = glow_->HoldGlow();
    }
    EXPECT_LE(frames, row.frames_to_dark) << row.duration;
    EXPECT_FLOAT_EQ(glow_->HoldGlow(), 0.0f) << row.duration;
    EXPECT_FLOAT_EQ(glow_->ProgressGlow(), 0.0f) << row.duration;
    // The renderer is checked as well as the value, since the last dark glow has to be written
    // before the item is disabled.
    EXPECT_FLOAT_EQ(Shown(hold_), 0.0f);
  }
}

TEST_F(GlowOnHoldTest, ARestoredSolvedItemGlowsFullAtOnceAndCompletesAgain) {
  SolveItems(4);
  StepUntil([&] { return glow_->IsSolved(); }, 600);
  std::string saved = SavedGameScene();
  Restart();
  MakeRig();
  // The rig is new and none of its items has been solved, so the state checked below comes from
  // the loaded scene.
  LoadGameScene(saved);
  EXPECT_TRUE(glow_->IsSolved());
  EXPECT_FLOAT_EQ(glow_->HoldGlow(), 1.0f);
  EXPECT_FLOAT_EQ(glow_->ProgressGlow(), 1.0f);
  EXPECT_FLOAT_EQ(Shown(hold_), 1.0f);
  EXPECT_FLOAT_EQ(Shown(progress_), 1.0f);
  EXPECT_EQ(panel_->Symbols().size(), 1u);
  for (PuzzleItemEmpty* item : items_) EXPECT_EQ(item->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(glow_->Enabled());
}

}  // namespace
}  // namespace cindral
