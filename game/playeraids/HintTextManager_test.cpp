// The hint text panel's fades, timing and events.
#include "game/playeraids/HintTextManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Builds the whole panel in code: a body text, a title and two title images. The counters record
// how often the manager raised its events, so a test can tell one event from a repeated one.
class HintTextManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // Ten words need 10 x 0.6 + 3 = 9 seconds and two need 4.2, so the two texts fall on either
    // side of the 5 second duration used below.
    testing::UseStringTable(Localization::kDefaultLanguage,
                            {{"TEN", "one two three four five six seven eight nine ten"},
                             {"TWO", "two words"},
                             {"TITLE", "Hint"}});
    panel_ = GameObject::Create("Panel");
    group_ = panel_->AddComponent<engine::CanvasGroup>();
    GameObject* body = GameObject::Create("Body", panel_->GetTransform());
    body->AddComponent<engine::CanvasGroup>();
    body_ = body->AddComponent<engine::Text>();
    auto* body_key = body->AddComponent<LocalizeText>();
    GameObject* title = GameObject::Create("Title", panel_->GetTransform());
    title_ = title->AddComponent<engine::Text>();
    auto* title_key = title->AddComponent<LocalizeText>();
    element_a_ = GameObject::Create("TitleBack", panel_->GetTransform())->AddComponent<engine::Image>();
    element_b_ = GameObject::Create("TitleLine", panel_->GetTransform())->AddComponent<engine::Image>();
    // The manager sits on an object of its own, outside the panel, so hiding the panel does not
    // deactivate the manager.
    text_ = GameObject::Create("HintText")->AddComponent<HintTextManager>();
    text_->SetPanel(panel_);
    text_->SetBodyText(body_key);
    text_->SetTitleText(title_key);
    text_->SetTitleElements(element_a_, element_b_);
    text_->TextShown.Add([this](engine::Object*, const engine::EventArgs&) { ++shown_; });
    text_->TextHidden.Add([this](engine::Object*, const engine::EventArgs&) { ++hidden_; });
    text_->TitleShown.Add(
        [this](engine::Object*, const HintTitleEventArgs& e) { titles_.push_back(e.shown); });
    text_->FadeChanged.Add([this](engine::Object*, const HintFadeEventArgs& e) {
      EXPECT_FALSE(std::isnan(e.alpha));
    });
  }

  // Converts seconds to frames at 60 a second. The added half rounds to the nearest frame: 0.25
  // gives 15.5, cut to 15, and a product just under a whole number does not lose a frame.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  GameObject* panel_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  engine::Text* body_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Image* element_a_ = nullptr;
  engine::Image* element_b_ = nullptr;
  HintTextManager* text_ = nullptr;
  int shown_ = 0;
  int hidden_ = 0;
  std::vector<bool> titles_;
};

TEST_F(HintTextManagerTest, ATextFadesInStaysByItsWordsAndFadesOut) {
  text_->ShowText("TEN", "", 5.0f);
  Step();
  // Applied at once on a hidden panel, at alpha 0.
  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(body_->GetText(), "one two three four five six seven eight nine ten");
  EXPECT_FLOAT_EQ(text_->Remaining(), 9.0f);  // max(5, 10 x 0.6 + 3)
  EXPECT_FALSE(element_a_->Enabled());
  EXPECT_EQ(titles_, (std::vector<bool>{false}));
  StepSeconds(0.25f);
  EXPECT_TRUE(panel_->ActiveSelf());
  EXPECT_EQ(group_->Alpha(), 1.0f);  // exactly 1 once the fade-in completes
  // About 8.75 seconds have passed in all, still short of the 9 seconds of reading time.
  StepSeconds(8.5f);
  EXPECT_EQ(hidden_, 0);
  EXPECT_TRUE(text_->IsShowing());
  // The total is now about 9.55 seconds, which leaves room for both fades around the 9 seconds.
  StepSeconds(0.8f);
  EXPECT_EQ(hidden_, 1);
  EXPECT_FALSE(panel_->ActiveSelf());
  EXPECT_FALSE(text_->IsShowing());
  EXPECT_FALSE(text_->Enabled());
}

TEST_F(HintTextManagerTest, ADurationOfZeroStaysUntilReplacedAndAnEmptyTextHides) {
  text_->ShowText("TWO", "TITLE", 0.0f);
  // With a zero duration the reading time from the words does not apply either; it would have
  // hidden this text after 4.2 seconds.
  StepSeconds(60.0f);
  EXPECT_EQ(group_->Alpha(), 1.0f);
  EXPECT_EQ(title_->GetText(), "Hint");
  EXPECT_TRUE(element_b_->Enabled());
  EXPECT_EQ(hidden_, 0);
  text_->ShowText("", "", 0.0f);
  StepSeconds(0.5f);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(titles_, (std::vector<bool>{true, false}));
}

TEST_F(HintTextManagerTest, TwoTextsInOneFrameApplyTheSecondOnce) {
  text_->ShowText("TEN", "", 5.0f);
  // The first request must leave no trace: one shown event, and only the second text and title.
  text_->ShowText("TWO", "TITLE", 5.0f);
  StepSeconds(1.0f);
  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(body_->GetText(), "two words");
  EXPECT_EQ(title_->GetText(), "Hint");
  // A short text still stays its minimum: 2 x 0.6 + 3 < 5.
  EXPECT_NEAR(text_->Remaining(), 5.0f - 0.8f, 0.05f);
}

TEST_F(HintTextManagerTest, AFadeTimeOfZeroSwitchesAtOnceWithoutNaN) {
  text_->SetFadeTime(0.0f);
  text_->ShowText("TWO", "", 1.0f);
  Step(2);
  EXPECT_EQ(group_->Alpha(), 1.0f);
  // The requested 1 second is raised to 2 x 0.6 + 3 = 4.2, so 4.5 seconds is just past the end.
  StepSeconds(4.5f);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(group_->Alpha(), 0.0f);
  // Dividing zero elapsed time by a zero fade time would give NaN.
  EXPECT_FALSE(std::isnan(text_->Alpha()));
}

}  // namespace
}  // namespace cindral
