// The inset layout: edges shifted from where they were at start, by the device's settings or
// the player's preference, and switched back exactly.
#include "game/scenefx/screen/InsetAnchors.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

using engine::Vector2;

// Each test makes its elements with MakeElement and uses Step to let them start. The edge checks
// read whichever element was made last.
class InsetAnchorsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
  }

  // An element with edges at (10, 20) and (-30, -40) from its anchors, not yet started.
  InsetAnchors* MakeElement(const char* name = "Panel") {
    engine::GameObject* object = engine::GameObject::Create(name);
    rect_ = engine::RectTransform::Require(object);
    rect_->SetOffsetMin({10.0f, 20.0f});
    rect_->SetOffsetMax({-30.0f, -40.0f});
    return object->AddComponent<InsetAnchors>();
  }
  void ExpectEdges(Vector2 min, Vector2 max) {
    EXPECT_FLOAT_EQ(rect_->OffsetMin().x, min.x);
    EXPECT_FLOAT_EQ(rect_->OffsetMin().y, min.y);
    EXPECT_FLOAT_EQ(rect_->OffsetMax().x, max.x);
    EXPECT_FLOAT_EQ(rect_->OffsetMax().y, max.y);
  }

  // Replaced by each MakeElement call, so a test with several elements must keep its own pointer
  // to the earlier ones.
  engine::RectTransform* rect_ = nullptr;
};

TEST_F(InsetAnchorsTest, TheDeviceSettingsWinAndOtherwiseOnlyAPreferenceOfOneInsets) {
  struct Case {
    bool device;
    std::optional<int> preference;
    bool inset;
  };
  // A device that asks for the inset gets it even with a stored 0. Without that, a stored 2 counts
  // as off, because the preference is compared with 1 rather than tested for non-zero.
  const Case cases[] = {{false, std::nullopt, false},
                        {false, 0, false},
                        {false, 1, true},
                        {false, 2, false},
                        {true, 0, true},
                        {true, std::nullopt, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.device << " " << c.preference.value_or(-9));
    GraphicsQualitySettings::Current().inset_layout = c.device;
    // Clears the value left by the case before, so that a case without a preference really has
    // none.
    engine::PlayerPrefs::DeleteKey(InsetAnchors::kPreferenceKey);
    if (c.preference) engine::PlayerPrefs::SetInt(InsetAnchors::kPreferenceKey, *c.preference);
    MakeElement();
    Step();
    if (c.inset) {
      // The default mode adds the default shift of 50 to both x offsets: 10 + 50 = 60 and -30 + 50
      // = 20. The y offsets have no shift.
      ExpectEdges({60.0f, 20.0f}, {20.0f, -40.0f});
    } else {
      ExpectEdges({10.0f, 20.0f}, {-30.0f, -40.0f});
    }
  }
}

TEST_F(InsetAnchorsTest, SwitchingOffRestoresTheStartEdgesAndSwitchingTwiceDoesNotAddUp) {
  struct Case {
    int mode;
    Vector2 min_on;
    Vector2 max_on;
  };
  // Opposite shifts on the two edges shrink the element.
  const Case cases[] = {{0, {15.0f, 20.0f}, {-35.0f, -40.0f}},
                        {InsetAnchors::kSubtract, {5.0f, 20.0f}, {-25.0f, -40.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // With shifts of 5 and -5, adding gives 10 + 5 = 15 and -30 - 5 = -35; subtracting gives 10 -
    // 5 = 5 and -30 + 5 = -25, which widens the element instead.
    InsetAnchors* inset = MakeElement();
    inset->SetMode(c.mode);
    inset->SetShifts({5.0f, 0.0f}, {-5.0f, 0.0f});
    Step();
    inset->Apply(true);
    // Shifting from the current edges would give 20 here in the adding mode, not 15.
    inset->Apply(true);
    ExpectEdges(c.min_on, c.max_on);
    inset->Apply(false);
    ExpectEdges({10.0f, 20.0f}, {-30.0f, -40.0f});
  }
}

TEST_F(InsetAnchorsTest, ApplyBeforeStartUsesTheShiftsAlone) {
  InsetAnchors* inset = MakeElement();
  inset->SetEnabled(false);  // never starts
  inset->Apply(true);
  // The remembered edges are still zero, so the authored (10, 20) and (-30, -40) play no part: 0 +
  // 50 = 50.
  ExpectEdges({50.0f, 0.0f}, {50.0f, 0.0f});
  inset->Apply(false);
  ExpectEdges({0.0f, 0.0f}, {0.0f, 0.0f});
}

TEST_F(InsetAnchorsTest, TheRunTimeSwitchStoresThePreferenceAndMovesEveryStartedElement) {
  InsetAnchors* shown = MakeElement("Shown");
  engine::RectTransform* shown_rect = rect_;
  InsetAnchors* hidden = MakeElement("Hidden");
  engine::RectTransform* hidden_rect = rect_;
  Step();
  // It has started before it is hidden, so the switch must still reach it although it is inactive.
  hidden->GetGameObject()->SetActive(false);
  // Made after the Step and deactivated before the next one, so it has not started when the switch
  // runs. From here rect_ is its rectangle.
  InsetAnchors* unstarted = MakeElement("Unstarted");
  unstarted->GetGameObject()->SetActive(false);
  InsetAnchors::SwitchAll(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(InsetAnchors::kPreferenceKey, 0), 1);
  EXPECT_FLOAT_EQ(shown_rect->OffsetMin().x, 60.0f);
  EXPECT_FLOAT_EQ(hidden_rect->OffsetMin().x, 60.0f);
  EXPECT_FLOAT_EQ(rect_->OffsetMin().x, 10.0f);  // it reads the preference at its start
  unstarted->GetGameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(rect_->OffsetMin().x, 60.0f);
  InsetAnchors::SwitchAll(false);
  // The default of 1 makes a missing key fail, so the 0 must really have been stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(InsetAnchors::kPreferenceKey, 1), 0);
  for (engine::RectTransform* r : {shown_rect, hidden_rect, rect_})
    EXPECT_FLOAT_EQ(r->OffsetMin().x, 10.0f);
  EXPECT_NE(shown, nullptr);
}

TEST_F(InsetAnchorsTest, AnElementWithoutARectTransformIsReportedAndLeftAlone) {
  auto* inset = engine::GameObject::Create("Plain")->AddComponent<InsetAnchors>();
  // Start logs the first error here and Apply logs the second; neither goes on to use the missing
  // rectangle.
  Step();
  inset->Apply(true);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "needs a RectTransform"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no RectTransform to move"));
}

}  // namespace
}  // namespace cindral
