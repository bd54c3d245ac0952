// The hint stage row: looks, centring, progress and stage selection.
#include "game/playeraids/HintHud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/scenefx/levelprops/HintDefinition.h"

namespace cindral {
namespace {

using engine::GameObject;
using Look = HintHud::Look;

// Builds a row of five indicators by hand, each part a plain Image, beside real hint and text
// managers. Both managers are created before Initialise(), which subscribes to them.
class HintHudTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // Four consecutive keys make CountStages find four stages for the set LAMP.
    testing::UseStringTable(
        Localization::kDefaultLanguage,
        {{"LAMP_H1", "a"}, {"LAMP_H2", "b"}, {"LAMP_H3", "c"}, {"LAMP_H4", "d"}});
    text_ = GameObject::Create("HintText")->AddComponent<HintTextManager>();
    hints_ = GameObject::Create("Hints")->AddComponent<HintManager>();
    row_ = GameObject::Create("Row");
    GameObject* row = row_;
    // x starts off centre so that a test sees OnHintShown replace it, while y must survive.
    row->GetTransform()->SetLocalPosition({5.0f, -30.0f, 0.0f});
    hud_ = GameObject::Create("HintHud")->AddComponent<HintHud>();
    hud_->SetRow(row);
    for (int i = 0; i < 5; ++i) {
      GameObject* root = GameObject::Create("Indicator" + std::to_string(i), row->GetTransform());
      auto part = [&](const char* name) {
        return GameObject::Create(name, root->GetTransform())->AddComponent<engine::Image>();
      };
      HintIndicator indicator;
      indicator.root = root;
      indicator.viewed_image = part("Viewed");
      indicator.unviewed_image = part("Unviewed");
      indicator.highlight_a = part("HighlightA");
      indicator.highlight_b = part("HighlightB");
      indicator.viewed_marker = part("Marker");
      indicator.frame = part("Frame");
      indicator.progress_a = part("ProgressA");
      indicator.progress_b = part("ProgressB");
      indicator.progress_c = part("ProgressC");
      // Each ring gets a material of its own, held by the fixture, so that a value written for one
      // stage can be read apart from the others.
      materials_.push_back(engine::MakeObject<engine::Material>());
      indicator.progress_c->SetMaterial(materials_.back().get());
      hud_->Indicators().push_back(indicator);
    }
    hud_->Initialise();
    Step();
  }

  std::vector<Look> Looks() const {
    std::vector<Look> looks;
    for (int i = 0; i < 5; ++i) looks.push_back(hud_->LookOf(i));
    return looks;
  }

  GameObject* Row() { return row_; }

  // The current hint: four stages of the LAMP set.
  void MakeLampHint() {
    HintDefinition lamp;
    // Names the scene made in SetUp: the hint can be chosen only while that scene is loaded.
    lamp.SetSceneName("Game");
    lamp.SetObjectPath("/Lamp");
    lamp.SetHintSets({"LAMP"});
    hints_->AddDefinition(lamp);
    // Adding a definition does not make it a candidate; the puzzle flag does, and with it the hint
    // becomes the current one with its stages counted.
    hints_->SetPuzzleActiveByKey(lamp.Key(), true);
  }

  HintTextManager* text_ = nullptr;
  HintManager* hints_ = nullptr;
  HintHud* hud_ = nullptr;
  GameObject* row_ = nullptr;
  std::vector<std::unique_ptr<engine::Material>> materials_;
};

TEST_F(HintHudTest, TheRowShowsViewedReadingWaitingAndNotViewedStages) {
  struct Case {
    int level;
    int count;
    std::vector<Look> looks;
    int waiting;
    float x;
  };
  // With the default spacing of 48, four stages put x at -(4 * 48) / 2 = -96. At level 4 of 4 no
  // stage is left to wait for, hence -1.
  const Case cases[] = {
      {2, 4, {Look::kViewed, Look::kReading, Look::kWaiting, Look::kNotViewed, Look::kHidden}, 2,
       -96.0f},
      {4, 4, {Look::kViewed, Look::kViewed, Look::kViewed, Look::kReading, Look::kHidden}, -1,
       -96.0f},
      {0, 0, {Look::kHidden, Look::kHidden, Look::kHidden, Look::kHidden, Look::kHidden}, -1,
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " of " << c.count);
    hud_->OnHintShown(c.level, c.count);
    EXPECT_EQ(Looks(), c.looks);
    EXPECT_EQ(hud_->WaitingIndex(), c.waiting);
    EXPECT_EQ(hud_->Enabled(), c.count > 0);
    EXPECT_FLOAT_EQ(Row()->GetTransform()->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(Row()->GetTransform()->LocalPosition().y, -30.0f);
    // The row waits for the text to show.
    EXPECT_FALSE(Row()->ActiveSelf());
    // Showing a text leads to TextShown, to which OnHintShown has just subscribed.
    text_->ShowText("LAMP_H1", "", 5.0f);
    Step();
    EXPECT_TRUE(Row()->ActiveSelf());
  }
}

TEST_F(HintHudTest, TheWaitingRingFollowsTheCountdown) {
  MakeLampHint();
  hints_->SetCountdown(40.0f);
  hud_->OnHintShown(1, 4);
  hints_->SetCountdown(40.0f);
  Step(600);  // 10 s
  float fraction = hints_->Countdown() / 40.0f;
  // Level 1 makes index 1 the waiting stage, so its material takes the fraction: 600 steps are 10
  // s, leaving 30 of 40 s, or 0.75.
  EXPECT_NEAR(materials_[1]->GetFloat(HintHud::kProgressProperty), fraction, 1e-4f);
  EXPECT_NEAR(materials_[1]->GetFloat(HintHud::kProgressProperty), 0.75f, 0.01f);
}

TEST_F(HintHudTest, SelectingAnotherStageCrossFadesAndReplacesTheTextInPlace) {
  MakeLampHint();
  // Makes stage 2 the shown one, to match level 3, whose reading index is 2.
  hints_->ShowStageText(2);
  hud_->OnHintShown(3, 4);
  Step(30);
  hud_->SelectStage(2);  // the stage shown: nothing
  EXPECT_EQ(hud_->FadeCount(), 0);
  hud_->SelectStage(0);
  EXPECT_EQ(hints_->ShownStage(), 0);
  EXPECT_EQ(text_->Text(), "LAMP_H1");
  // One fade takes stage 2 out, the other brings stage 0 in.
  EXPECT_EQ(hud_->FadeCount(), 2);
  Step(12);  // 0.2 s: half way
  EXPECT_EQ(hud_->FadeCount(), 2);
  // A full fade takes 0.4 s or 24 steps, so 12 + 14 = 26 steps pass its end with two to spare.
  Step(14);
  EXPECT_EQ(hud_->FadeCount(), 0);
  EXPECT_EQ(hud_->LookOf(0), Look::kReading);
  EXPECT_EQ(hud_->LookOf(2), Look::kViewed);
}

}  // namespace
}  // namespace cindral
