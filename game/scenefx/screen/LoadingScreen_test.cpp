// The loading screen: its clip stepped on the unscaled clock, the first frame after Show and
// Hide, callbacks, interruptions and the device's sleep.
#include "game/scenefx/screen/LoadingScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Fixture for an overlay with no Animation beside it, so the tests read its clock through ClipTime
// and Amount instead of a pose.
class LoadingScreenTest : public engine::testing::EngineTest {
 protected:
  // Types are registered before the component is added. The clip length is set to half a second,
  // the figure the step arithmetic in the tests below rests on.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
    engine::GameObject* object = engine::GameObject::Create("Overlay");
    screen_ = object->AddComponent<LoadingScreen>();
    screen_->SetClipLength(0.5f);
    Step();
  }
  bool Active() const { return screen_->GetGameObject()->ActiveSelf(); }

  LoadingScreen* screen_ = nullptr;
};

// Waking alone makes the overlay the instance, switches its object off and moves it out of Main;
// no Show or Hide is needed first.
TEST_F(LoadingScreenTest, ItWakesHiddenAndPersistent) {
  EXPECT_EQ(LoadingScreen::Instance(), screen_);
  EXPECT_FALSE(Active());
  EXPECT_EQ(screen_->GetState(), LoadingScreen::kIdle);
  EXPECT_EQ(screen_->GetGameObject()->GetScene(), GetWorld().Scenes().PersistentScene());
}

// The frames add up as 0 (the 5 s one is not counted), 0.2, then 0.2 + 0.4 = 0.6 held at the
// clip's 0.5. The callback belongs to the frame that arrives there, and the state falls back to
// idle while the object stays active.
TEST_F(LoadingScreenTest, ShowRunsTheClipForwardsOnTheUnscaledClockThenCallsBack) {
  int calls = 0;
  engine::Time::SetTimeScale(0.0f);  // paused: the overlay moves all the same
  screen_->Show([&calls] { ++calls; });
  EXPECT_TRUE(Active());
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::kNeverSleep);
  Step(1, 5.0f);  // the first frame samples the start however long it took
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.0f);
  EXPECT_TRUE(screen_->IsShowing());
  Step(1, 0.2f);
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.2f);
  EXPECT_EQ(calls, 0);
  Step(1, 0.4f);
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.5f);
  EXPECT_FLOAT_EQ(screen_->Amount(), 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(screen_->GetState(), LoadingScreen::kIdle);
  // Further frames in the idle state must neither repeat the callback nor take the overlay down.
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Active());
}

// Backwards the times are 0.5, 0.2 and then 0 once the second 0.3 s step passes the start. Only
// that last frame deactivates the object and calls back.
TEST_F(LoadingScreenTest, HideRunsItBackwardsThenGoesInactiveAndCallsBack) {
  screen_->Show(nullptr);
  // Five frames are enough for the show to finish: 0, 0.2, 0.4, 0.5 and one to spare.
  Step(5, 0.2f);
  int calls = 0;
  screen_->Hide([&calls] { ++calls; });
  EXPECT_TRUE(screen_->IsHiding());
  // The sleep timeout changes in the Hide call itself, before a frame of the clip has run.
  EXPECT_EQ(engine::Screen::SleepTimeout(), LoadingScreen::kSleepAfterHide);
  Step(1, 5.0f);  // the first frame samples the full length
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.5f);
  Step(1, 0.3f);
  EXPECT_TRUE(Active());
  Step(1, 0.3f);
  EXPECT_FALSE(Active());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(screen_->GetState(), LoadingScreen::kIdle);
  EXPECT_FALSE(screen_->IsHidden());
}

// Both calls move the clip's time at once, without waiting for a frame, and replace the pending
// callback. The two Shows share one counter, so a final count of 1 proves that the first Show's
// callback was dropped.
TEST_F(LoadingScreenTest, AShowOrHideInterruptsTheOtherAndDropsItsCallback) {
  int shown = 0;
  int hidden = 0;
  screen_->Show([&shown] { ++shown; });
  // Times 0, 0.1 and 0.2: the show is still under way when Hide interrupts it.
  Step(3, 0.1f);
  screen_->Hide([&hidden] { ++hidden; });  // jumps to the end pose
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.5f);
  Step(2, 0.1f);
  screen_->Show([&shown] { ++shown; });  // restarts from the beginning
  EXPECT_FLOAT_EQ(screen_->ClipTime(), 0.0f);
  // Ten frames leave room for the uncounted first one and the five steps of 0.1 s that cover the
  // clip.
  Step(10, 0.1f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);
}

// With no length, the start sampled on the first frame is also the end, so both directions must
// finish there instead of waiting for a second frame.
TEST_F(LoadingScreenTest, AClipOfLengthZeroEndsOnTheFirstFrame) {
  screen_->SetClipLength(0.0f);
  int calls = 0;
  screen_->Show([&calls] { ++calls; });
  Step();
  EXPECT_EQ(calls, 1);
  screen_->Hide([&calls] { ++calls; });
  Step();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(Active());
}

// Nothing is up, so there is no clip to run back: the callback fires inside Hide, before any step,
// and the later frames must not fire it again.
TEST_F(LoadingScreenTest, HidingAnOverlayThatIsNotUpCallsBackAtOnce) {
  int calls = 0;
  screen_->Hide([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(screen_->GetState(), LoadingScreen::kIdle);
  EXPECT_FALSE(Active());
  Step(3);
  EXPECT_EQ(calls, 1);
}

// The existing overlay is returned even though no such prefab is there to load, so the name
// matters only once the instance is gone.
TEST_F(LoadingScreenTest, EnsureInstanceKeepsTheOneThereIsAndReportsAMissingPrefab) {
  EXPECT_EQ(LoadingScreen::EnsureInstance("UI/Loading"), screen_);
  engine::DestroyImmediate(screen_->GetGameObject());
  EXPECT_EQ(LoadingScreen::Instance(), nullptr);
  EXPECT_EQ(LoadingScreen::EnsureInstance("UI/Loading"), nullptr);
  // The expected text stops before the closing quote because a device suffix may follow the name.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no loading screen prefab 'UI/Loading"));
}

// The fixture's overlay is destroyed first so that the one built with the scene can become the
// instance. It has to leave FrontEnd for the persistent scene, while its sibling root Menu stays
// behind and active.
TEST_F(LoadingScreenTest, AnOverlayInASceneFileBecomesTheHiddenPersistentInstance) {
  engine::DestroyImmediate(screen_->GetGameObject());
  GetWorld().Scenes().RegisterBuilder("FrontEnd", [](engine::Scene& scene) {
    engine::GameObject::CreateIn(&scene, "Menu");
    engine::GameObject::CreateIn(&scene, "Overlay")->AddComponent<LoadingScreen>();
    return true;
  });
  engine::SceneManager::LoadScene("FrontEnd", engine::LoadSceneMode::kSingle);
  Step(2);
  LoadingScreen* screen = LoadingScreen::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
  EXPECT_EQ(screen->GetGameObject()->GetScene(), GetWorld().Scenes().PersistentScene());
  engine::Scene* front_end = engine::SceneManager::GetSceneByName("FrontEnd");
  ASSERT_NE(front_end, nullptr);
  ASSERT_NE(front_end->FindByPath("/Menu"), nullptr);
  EXPECT_TRUE(front_end->FindByPath("/Menu")->ActiveInHierarchy());
}

// The order of the roots is the reverse of the test above: the overlay comes before Menu. Its move
// out of the scene while waking must not cause the root after it to be skipped.
TEST_F(LoadingScreenTest, AnOverlayInASceneFileLeavesTheOtherRootsAwake) {
  engine::DestroyImmediate(screen_->GetGameObject());
  GetWorld().Scenes().RegisterBuilder("FrontEnd", [](engine::Scene& scene) {
    engine::GameObject::CreateIn(&scene, "Overlay")->AddComponent<LoadingScreen>();
    engine::GameObject::CreateIn(&scene, "Menu");
    return true;
  });
  engine::SceneManager::LoadScene("FrontEnd", engine::LoadSceneMode::kAdditive);
  Step(2);
  ASSERT_NE(LoadingScreen::Instance(), nullptr);
  engine::Scene* front_end = engine::SceneManager::GetSceneByName("FrontEnd");
  ASSERT_NE(front_end, nullptr);
  engine::GameObject* menu = front_end->FindByPath("/Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->ActiveInHierarchy());
}

// The fixture adds no Animation, so the warning is already logged by the end of SetUp and
// ClipLength falls back to the length given to SetClipLength.
TEST_F(LoadingScreenTest, AnOverlayWithoutAnAnimatedClipSaysSoAndRunsOverItsOwnLength) {
  EXPECT_TRUE(screen_->ClipName().empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "has no animation with a default clip"));
  EXPECT_FLOAT_EQ(screen_->ClipLength(), 0.5f);
}

// An overlay as the prefab makes it: a canvas group and the default clip of its Animation,
// which here slides the overlay along x from 0 to 1 in half a second.
class AnimatedLoadingScreenTest : public engine::testing::EngineTest {
 protected:
  // The Animation and its clip are in place before the LoadingScreen is added, so the overlay
  // finds them when it starts. The fixture owns the clip and hands the Animation a plain pointer.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
    clip_ = std::make_unique<engine::AnimationClip>("Appear", 0.5f);
    // The line from (0, 0) to (0.5, 1) makes x twice the clip time, so a time of 0.2 poses the
    // overlay at 0.4.
    clip_->SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 0.5f, 1));
    object_ = engine::GameObject::Create("Overlay");
    group_ = object_->AddComponent<engine::CanvasGroup>();
    animation_ = object_->AddComponent<engine::Animation>();
    animation_->SetClip(clip_.get());
    screen_ = object_->AddComponent<LoadingScreen>();
    Step();
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  std::unique_ptr<engine::AnimationClip> clip_;
  engine::GameObject* object_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  engine::Animation* animation_ = nullptr;
  LoadingScreen* screen_ = nullptr;
};

// With the time scale at 0 the pose can only come from the overlay's own stepping. Forwards the
// times 0, 0.2 and 0.5 give x of 0, 0.4 and 1; backwards 0.5, 0.2 and 0 give 1, 0.4 and 0.
TEST_F(AnimatedLoadingScreenTest, TheDefaultClipIsSteppedByHandForwardsAndBackWhilePaused) {
  EXPECT_EQ(screen_->ClipName(), "Appear");
  EXPECT_FLOAT_EQ(screen_->ClipLength(), 0.5f);
  EXPECT_FLOAT_EQ(group_->Alpha(), 1.0f);  // not started yet
  engine::Time::SetTimeScale(0.0f);
  int shown = 0;
  screen_->Show([&shown] { ++shown; });
  Step(1, 3.0f);
  EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);  // the first start hides the group
  EXPECT_FLOAT_EQ(X(), 0.0f);
  ASSERT_NE(animation_->GetState("Appear"), nullptr);
  // Speed 0 keeps the Animation from advancing the clip as well, which would add to the steps made
  // by hand.
  EXPECT_FLOAT_EQ(animation_->GetState("Appear")->Speed(), 0.0f);
  Step(1, 0.2f);
  EXPECT_NEAR(X(), 0.4f, 1e-5f);
  Step(1, 0.4f);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_EQ(shown, 1);
  // At rest the clip holds its end: it does not run on by itself, nor rewind.
  engine::Time::SetTimeScale(1.0f);
  Step(20);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_TRUE(object_->ActiveSelf());

  engine::Time::SetTimeScale(0.0f);
  int hidden = 0;
  screen_->Hide([&hidden] { ++hidden; });
  Step(1, 3.0f);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  Step(1, 0.3f);
  EXPECT_NEAR(X(), 0.4f, 1e-5f);
  EXPECT_EQ(hidden, 0);
  Step(1, 0.3f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(object_->ActiveSelf());
  EXPECT_EQ(hidden, 1);
  engine::Time::SetTimeScale(1.0f);
}

// An alpha of 0.7 serves as a marker: had the second Show hidden the group again, it would read 0
// afterwards.
TEST_F(AnimatedLoadingScreenTest, OnlyTheFirstStartHidesTheGroupAndAShowDuringAHideStartsOver) {
  screen_->Show(nullptr);
  Step(40);
  group_->SetAlpha(0.7f);
  int hidden = 0;
  screen_->Hide([&hidden] { ++hidden; });
  Step(1);
  Step(1, 0.1f);
  // One uncounted frame at 0.5, then 0.1 s back to 0.4, which the curve turns into 0.8.
  EXPECT_NEAR(X(), 0.8f, 1e-5f);
  screen_->Show(nullptr);
  Step(1);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(group_->Alpha(), 0.7f);
  // These frames carry the restarted show to its end; the interrupted Hide's callback must still
  // not have run.
  Step(40);
  EXPECT_EQ(hidden, 0);
  EXPECT_FLOAT_EQ(X(), 1.0f);
}

}  // namespace
}  // namespace cindral
