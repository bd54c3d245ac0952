// The glyph dial, its dial turned and rested by real touches.
#include "game/puzzles/items/PuzzleItemGlyphDial.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

constexpr float kDialRadius = 0.3f;

// Four glyphs at 0, 90, 180 and 270 degrees of a dial that stops when let go; the code is
// 1, 3, 2. The glyph item waits, locked, for a level graph to make it active.
class GlyphDialTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Dial", PuzzleItem::kActive);
    Define("Glyphs", PuzzleItem::kLocked);
    MakeGameScene();
  }

  PuzzleItemGlyphDial* MakeGlyphs(bool with_dial = true) {
    renderers_.clear();
    dial_ = MakeItem<PuzzleItemFreeRotate>("Dial");
    dial_->SetDamping(1.0f);
    glyphs_ = MakeItem<PuzzleItemGlyphDial>("Glyphs", Vector3(0, 3, 10));
    std::vector<DialGlyph> glyphs;
    for (int i = 0; i < 4; ++i) {
      auto* renderer =
          engine::GameObject::CreateIn(game_scene_, "Glyph")->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
      renderers_.push_back(renderer);
      glyphs.push_back(DialGlyph{90.0f * i, engine::Ref<engine::Renderer>(renderer)});
    }
    glyphs_->SetGlyphs(std::move(glyphs));
    glyphs_->SetCodeSequence({1, 3, 2});
    if (with_dial) glyphs_->SetDial(dial_);
    glyphs_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    Step();
    glyphs_->SetState(PuzzleItem::kActive);
    return glyphs_;
  }

  // Turns the dial by touch onto the angle, lets go and waits the seconds.
  void RestAt(float degrees, float seconds) {
    Down(OnCircle(kFront, kDialRadius, dial_->TotalAngle()));
    TurnTo(dial_, kFront, kDialRadius, degrees);
    Up();
    Step(static_cast<int>(seconds * 60.0f));
  }
  float Lit(int glyph) const {
    return renderers_[glyph]->Material()->GetFloat(PuzzleItemGlyphDial::kBrightnessProperty);
  }

  engine::Shader shader_{"Glyph"};
  engine::Material material_{&shader_};
  std::vector<engine::MeshRenderer*> renderers_;
  PuzzleItemFreeRotate* dial_ = nullptr;
  PuzzleItemGlyphDial* glyphs_ = nullptr;
  int solved_ = 0;
};

TEST_F(GlyphDialTest, AGlyphIsSelectedAfterResting) {
  struct Case {
    float seconds;
    int progress;
  };
  for (const Case& c : {Case{0.4f, 0}, Case{0.6f, 1}}) {
    SCOPED_TRACE(c.seconds);
    Restart();
    SetUp();
    MakeGlyphs();
    RestAt(90.0f, c.seconds);
    ASSERT_EQ(glyphs_->PointedGlyph(), 1);
    EXPECT_EQ(glyphs_->Progress(), c.progress);
    EXPECT_EQ(glyphs_->SelectedGlyph(), c.progress == 1 ? 1 : -1);
  }
  // Resting on, it is not selected again: a second selection would be a wrong step.
  Step(120);
  EXPECT_EQ(glyphs_->Progress(), 1);
  EXPECT_GT(Lit(1), 4.0f);
}

TEST_F(GlyphDialTest, TheCodeInOrderSolvesAndOnlyItsGlyphsStayLit) {
  MakeGlyphs();
  RestAt(90.0f, 0.7f);
  RestAt(270.0f, 0.7f);
  EXPECT_EQ(glyphs_->Progress(), 2);
  RestAt(180.0f, 0.7f);
  EXPECT_EQ(glyphs_->Progress(), 3);
  EXPECT_EQ(solved_, 1);
  glyphs_->SetState(PuzzleItem::kDisabled);
  RestAt(0.0f, 3.0f);  // glyph 0 is not in the code
  EXPECT_EQ(solved_, 1);
  EXPECT_FLOAT_EQ(Lit(0), 0.0f);
  for (int lit : {1, 2, 3}) EXPECT_NEAR(Lit(lit), 5.0f, 1e-3f) << lit;
}

TEST_F(GlyphDialTest, AWrongGlyphRestartsTheEntryAndTheEnteredGlyphsFade) {
  MakeGlyphs();
  RestAt(90.0f, 0.7f);
  RestAt(270.0f, 2.0f);
  ASSERT_EQ(glyphs_->Progress(), 2);
  float lit = Lit(1);
  EXPECT_GT(lit, 4.0f);
  RestAt(360.0f, 2.0f);  // glyph 0
  EXPECT_EQ(glyphs_->Progress(), 0);
  EXPECT_LT(Lit(1), 0.1f);
  EXPECT_LT(Lit(3), 0.1f);
  EXPECT_GT(Lit(0), 4.0f) << "the wrong glyph is the selected one and stays lit";
  EXPECT_EQ(solved_, 0);
}

TEST_F(GlyphDialTest, ATurnSlowerThanMaxDwellSpeedCountsAsRestUnderThePointer) {
  struct Case {
    float degrees_per_second;  // of the finger across glyph 1 (89..91 degrees)
    bool selected;
  };
  for (const Case& c : {Case{1.5f, true}, Case{3.0f, false}}) {
    SCOPED_TRACE(c.degrees_per_second);
    Restart();
    SetUp();
    MakeGlyphs();
    glyphs_->SetPointTolerance(1.0f);
    // Either speed keeps glyph 1 under the pointer for more than the 0.5 s dwell.
    glyphs_->SetMaxDwellSpeed(2.0f);
    Down(OnCircle(kFront, kDialRadius, 0.0f));
    TurnTo(dial_, kFront, kDialRadius, 87.0f);
    float a = dial_->TotalAngle();
    for (int i = 0; i < 5 * 60; ++i) {
      a += c.degrees_per_second / 60.0f;
      MoveTo(OnCircle(kFront, kDialRadius, a));
    }
    Up();
    EXPECT_GT(dial_->TotalAngle(), 92.0f);
    EXPECT_EQ(glyphs_->Progress(), c.selected ? 1 : 0);
  }
}

TEST_F(GlyphDialTest, NothingIsSelectedUntilALevelGraphMakesItActive) {
  MakeGlyphs();
  glyphs_->SetState(PuzzleItem::kLocked);
  RestAt(90.0f, 1.0f);
  EXPECT_EQ(glyphs_->Progress(), 0);
  glyphs_->SetState(PuzzleItem::kActive);
  Step(40);
  EXPECT_EQ(glyphs_->Progress(), 1);
}

TEST_F(GlyphDialTest, WithoutADialItIsLoggedOnceAndStaysInert) {
  MakeGlyphs(/*with_dial=*/false);
  Step(30);
  EXPECT_FALSE(glyphs_->Enabled());
  EXPECT_EQ(glyphs_->PointedGlyph(), -1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Dial"));
}

}  // namespace
}  // namespace cindral
