// The material flash: touches toggle it, its colour blends to the new state's colour over the
// transition time (reversing from wherever it is), and follows the puzzle state.
#include "game/puzzles/families/PuzzleItemMaterialFlash.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Color;

// Active and solved differ only in green and blue, so on the way from one to the other green runs
// between 0 and 1 and shows by itself how far a blend has come.
const Color kActive{0, 0, 1, 1};
const Color kSolved{0, 1, 0, 1};
const Color kInactive{0.5f, 0.5f, 0.5f, 1};

// Gives each test an item with two materials, of which only the second is assigned to the flash.
class MaterialFlashTest : public testing::FamilyTest {
 protected:
  PuzzleItemMaterialFlash* Make() {
    // Each call makes a new item and points renderer_ at it, so Shown reads the item made last.
    auto* flash = MakeItem<PuzzleItemMaterialFlash>("Item");
    renderer_ = flash->GetGameObject()->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterials({&first_, &second_});
    flash->SetMaterialIndex(1);
    flash->SetColours(kActive, kSolved, kInactive);
    flash->SetColourProperties({"_Color", "_EmissionColor"});
    flash->SetTransitionTime(1.0f);
    flash->SetTouchClip(&click_);
    return flash;
  }
  Color Shown(const char* property = "_Color") {
    return renderer_->Materials()[1]->GetColor(property);
  }
  // Alpha is not compared, so a difference in it alone passes.
  static void ExpectColour(const Color& a, const Color& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
  }

  engine::Shader shader_{"Flash"};
  engine::Material first_{&shader_};
  engine::Material second_{&shader_};
  engine::AudioClip click_{"Click", 2.0f};
  engine::MeshRenderer* renderer_ = nullptr;
};

TEST_F(MaterialFlashTest, ATouchTogglesAndTheColourBlendsOverTheTransitionTime) {
  PuzzleItemMaterialFlash* flash = Make();
  Step();
  ExpectColour(Shown(), kActive);
  EXPECT_FALSE(flash->Enabled());  // asleep until a blend
  Tap(flash->GetTransform()->Position());
  EXPECT_TRUE(flash->IsSolved());
  EXPECT_EQ(ClipPlays(click_), 1);
  EXPECT_TRUE(flash->Enabled());
  // Part of the blend has already run by the time Tap returns, so green must lie strictly between
  // its two ends.
  Color mid = Shown();
  EXPECT_GT(mid.g, 0.0f);
  EXPECT_LT(mid.g, 1.0f);
  // The component puts itself to sleep when a blend ends, which makes Enabled the sign to wait
  // for; 120 steps bound the wait.
  StepUntil([&] { return !flash->Enabled(); }, 120);
  ExpectColour(Shown(), kSolved);
  ExpectColour(Shown("_EmissionColor"), kSolved);
  // Material index 1 was chosen, so the material at index 0 must still have its untouched colour.
  ExpectColour(renderer_->Materials()[0]->GetColor("_Color"), Color(0, 0, 0, 0));
  Tap(flash->GetTransform()->Position());
  EXPECT_FALSE(flash->IsSolved());
  StepUntil([&] { return !flash->Enabled(); }, 120);
  ExpectColour(Shown(), kActive);
}

TEST_F(MaterialFlashTest, ASecondTouchInsideTheBlendTurnsBackFromWhereTheColourIs) {
  PuzzleItemMaterialFlash* flash = Make();
  Step();
  Tap(flash->GetTransform()->Position());
  Step(20);
  Color turned_at = Shown();
  // Makes sure the colour is well inside the blend; near either end the checks below would prove
  // nothing about turning back.
  ASSERT_GT(turned_at.g, 0.2f);
  ASSERT_LT(turned_at.g, 0.9f);
  Tap(flash->GetTransform()->Position());
  EXPECT_FALSE(flash->IsSolved());
  // Heading back to the active colour from the part-way colour, never further towards solved.
  float g = Shown().g;
  EXPECT_LE(g, turned_at.g);
  while (flash->Enabled()) {
    Step();
    // Green may only fall or stay from step to step; the 1e-6 allows for float rounding.
    EXPECT_LE(Shown().g, g + 1e-6f);
    g = Shown().g;
  }
  ExpectColour(Shown(), kActive);
}

TEST_F(MaterialFlashTest, TheColourFollowsThePuzzleState) {
  struct Case {
    bool solved;
    int state;
    Color blended_to;
  };
  const Case cases[] = {
      {false, PuzzleItem::kLocked, kInactive},
      {false, PuzzleItem::kDisabled, kInactive},
      {true, PuzzleItem::kLocked, kSolved},  // a solved item keeps its colour in every state
      {true, PuzzleItem::kDisabled, kSolved},
  };
  for (const Case& c : cases) {
    PuzzleItemMaterialFlash* flash = Make();
    Step();
    // Marks the item solved without a touch, so the blend under test is started by the state
    // change alone.
    if (c.solved) flash->SetSolvedFlag();
    flash->SetState(c.state);
    EXPECT_TRUE(flash->Enabled());
    StepUntil([&] { return !flash->Enabled(); }, 120);
    ExpectColour(Shown(), c.blended_to);
    flash->SetState(PuzzleItem::kActive);
    StepUntil([&] { return !flash->Enabled(); }, 120);
    ExpectColour(Shown(), c.solved ? kSolved : kActive);
    // The next round makes another item with the same name, so the finished one is switched off
    // first.
    flash->GetGameObject()->SetActive(false);
  }
}

TEST_F(MaterialFlashTest, ALoadedSolvedItemShowsItsColourAtOnce) {
  PuzzleItemMaterialFlash* flash = Make();
  Step();
  Tap(flash->GetTransform()->Position());
  std::string saved = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  // The item must exist again before the load, and the old pointer belongs to the scene before
  // Restart.
  flash = Make();
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(flash->IsSolved());
  ExpectColour(Shown(), kSolved);
  // A load must set the colour outright: one step later no blend may be running.
  EXPECT_FALSE(flash->Enabled());
}

}  // namespace
}  // namespace cindral
