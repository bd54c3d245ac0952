/*
 * Scrubs a cutscene holding one fade clip and reads the cover back from the fade manager. One test
 * follows the alpha through both ramps; the other starts a timed fade first and checks that the
 * clip leaves it alone.
 */
#include "game/nodes/CutsceneFadeClip.h"

#include <gtest/gtest.h>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// The clip covers seconds 1 to 5 of a 6-second cutscene, so cutscene times are one second ahead of
// clip times.
class CutsceneFadeClipTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    fade_ = FadeManager::EnsureInstance();
    cutscene_ = engine::GameObject::Create("Cutscene")->AddComponent<engine::Cutscene>();
    cutscene_->SetLength(6.0f);
    auto* track = cutscene_->AddGroup("Screen")->AddTrack();
    clip_ = track->AddClip<CutsceneFadeClip>(1.0f, CutsceneFadeClip::kDefaultLength);
    // The alpha of 0.1 matches none of the expected values, so a clip that used it would fail.
    clip_->SetColour(engine::Color(0.2f, 0.4f, 0.6f, 0.1f));
  }

  FadeManager* fade_ = nullptr;
  engine::Cutscene* cutscene_ = nullptr;
  CutsceneFadeClip* clip_ = nullptr;
};

TEST_F(CutsceneFadeClipTest, RampsInOverASecondHoldsTwoAndRampsOutEased) {
  EXPECT_EQ(clip_->Length(), 4.0f);
  struct Case {
    float time;  // on the cutscene; the clip starts at 1
    float alpha;
  };
  // Quadratic in-out: a quarter of the ramp gives 0.125, half of it 0.5.
  const Case cases[] = {{1.25f, 0.125f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {3.0f, 1.0f},
                        {4.0f, 1.0f},   {4.5f, 0.5f}, {4.75f, 0.125f}};
  // At 1.25 the clip is a quarter second in: weight 0.25, eased to 2 x 0.25 x 0.25 = 0.125. At 4.5
  // half a second remains, giving 0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    cutscene_->SetCurrentTime(c.time);
    EXPECT_NEAR(fade_->CoverAlpha(), c.alpha, 1e-5f);
    EXPECT_FLOAT_EQ(fade_->ImageColour().r, 0.2f);
  }
  EXPECT_TRUE(fade_->IsClear());  // the look only, never the fade state
}

TEST_F(CutsceneFadeClipTest, ATimedFadeKeepsTheCoverAndEveryUpdateLogsTheError) {
  // Ten seconds is long enough for the fade to be still running at both updates below.
  fade_->FadeOut(nullptr, false, engine::Color::White(), 10.0f);
  cutscene_->SetCurrentTime(2.0f);
  cutscene_->SetCurrentTime(3.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2);
  EXPECT_TRUE(fade_->IsFadingOut());
  // The clip alone would have set full alpha at these times, so a lower value shows it did not
  // touch the cover.
  EXPECT_LT(fade_->CoverAlpha(), 1.0f);
}

}  // namespace
}  // namespace cindral
