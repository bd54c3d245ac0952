// A banner that grows with its text.
#include "game/playeraids/TextBannerSizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/CanvasText.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"

namespace cindral {
namespace {

// Builds a complete banner object for each test. The fixture keeps the clip alive because the
// animation receives a bare pointer to it; the other pointers refer to components on scene
// objects.
class TextBannerSizerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }

  // "Lantern Hall" at size 20 with half-width glyphs: 120 wide.
  TextBannerSizer* MakeBanner(float clip_length) {
    clip_ = std::make_unique<engine::AnimationClip>("Unfurl", clip_length);
    // A clip of length 0 gets no curve, since both of its keys would fall at time 0.
    if (clip_length > 0.0f) {
      clip_->SetCurve("", "TextBannerSizer", "openAmount",
                      engine::AnimationCurve::Linear(0, 0, clip_length, 1));
    }
    engine::GameObject* object = engine::GameObject::Create("Banner");
    // Kept inactive while it is put together, so that OnEnable runs with the banner, ends, text
    // and animation already set.
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->SetClip(clip_.get());
    engine::GameObject* strip = engine::GameObject::Create("Strip", object->GetTransform());
    banner_ = strip->AddComponent<engine::RectTransform>();
    // A starting width of 500 makes the reset to 0 visible, while the height of 64 has to come
    // through unchanged.
    banner_->SetSizeDelta({500, 64});
    left_ = engine::GameObject::Create("Left", object->GetTransform())->GetTransform();
    // The 7 has to survive the sizer's moves, and the 3 shows that z is set to 0.
    left_->SetLocalPosition({0, 7, 3});
    right_ = engine::GameObject::Create("Right", object->GetTransform())->GetTransform();
    text_ = engine::GameObject::Create("Label", object->GetTransform())
                ->AddComponent<engine::CanvasText>();
    text_->SetFontSize(20);
    text_->SetText("Lantern Hall");
    auto* sizer = object->AddComponent<TextBannerSizer>();
    sizer->SetBanner(banner_);
    sizer->SetEnds(left_, right_);
    sizer->SetText(text_);
    sizer->SetAnimation(animation);
    object->SetActive(true);
    return sizer;
  }

  std::unique_ptr<engine::AnimationClip> clip_;
  engine::RectTransform* banner_ = nullptr;
  engine::Transform* left_ = nullptr;
  engine::Transform* right_ = nullptr;
  engine::CanvasText* text_ = nullptr;
};

TEST_F(TextBannerSizerTest, GrowsAtTheClipsPaceUpToTheTextAndItsEndsWhilePaused) {
  engine::Time::SetTimeScale(0.0f);  // the banner runs on real time
  TextBannerSizer* sizer = MakeBanner(2.0f);
  EXPECT_FLOAT_EQ(banner_->SizeDelta().x, 0.0f);
  EXPECT_FLOAT_EQ(banner_->SizeDelta().y, 64.0f);
  Step(60);
  ASSERT_FLOAT_EQ(sizer->TextWidth(), 120.0f);
  // One frame adds 60 / 60 = 1 unit, so the tolerance allows for about a frame of difference.
  EXPECT_NEAR(banner_->SizeDelta().x, 60.0f, 1.5f);  // 120 / 2 s for one second
  // At 60 units per second the full 240 takes four seconds; the two calls together step five.
  Step(240);
  EXPECT_FLOAT_EQ(banner_->SizeDelta().x, 120.0f + 2 * TextBannerSizer::kEndAllowance);
}

TEST_F(TextBannerSizerTest, TheEndsFollowTheOpenAmountOfTheClip) {
  TextBannerSizer* sizer = MakeBanner(1.0f);
  Step(30);
  float open = sizer->OpenAmount();
  EXPECT_GT(open, 0.3f);
  EXPECT_LT(open, 0.7f);
  // The clip poses after the update: the ends are at most a frame behind.
  float half = open * (120.0f + 2 * 10.0f) / 2;
  // The ends travel 70 units over the one-second clip, about 1.2 per frame, which the tolerance of
  // 1.5 covers.
  EXPECT_NEAR(left_->LocalPosition().x, -half, 1.5f);
  EXPECT_FLOAT_EQ(right_->LocalPosition().x, -left_->LocalPosition().x);
  EXPECT_FLOAT_EQ(left_->LocalPosition().y, 7.0f);
  EXPECT_FLOAT_EQ(right_->LocalPosition().y, 7.0f);
  EXPECT_FLOAT_EQ(left_->LocalPosition().z, 0.0f);
}

TEST_F(TextBannerSizerTest, ALanguageChangeStartsItAgainForTheNewText) {
  MakeBanner(1.0f);
  Step(120);
  ASSERT_GT(banner_->SizeDelta().x, 100.0f);
  // Five glyphs of 10 units each make the new text 50 wide.
  text_->SetText("Salle");
  Localization::LanguageChanged().Invoke(nullptr);
  // Checked before any step: the event itself has to reset the width, not the next update.
  EXPECT_FLOAT_EQ(banner_->SizeDelta().x, 0.0f);
  // The new rate is 50 per second, so 170 takes 3.4 of these four seconds.
  Step(240);
  EXPECT_FLOAT_EQ(banner_->SizeDelta().x, 50.0f + 2 * TextBannerSizer::kEndAllowance);
}

TEST_F(TextBannerSizerTest, AClipWithoutLengthOpensAtOnce) {
  TextBannerSizer* sizer = MakeBanner(0.0f);
  Step();
  EXPECT_FLOAT_EQ(banner_->SizeDelta().x, 120.0f + 2 * TextBannerSizer::kEndAllowance);
  // A rate of width divided by clip length would be infinite here.
  EXPECT_TRUE(std::isfinite(sizer->GrowthRate()));
}

}  // namespace
}  // namespace cindral
