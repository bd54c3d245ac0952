/*
 * Checks the order of cover, Fired, callbacks and fade back, and that refused plays leave the
 * stored settings alone. The first fixture has a clip with an event at 0.5 s and writes what
 * happens into order_, so one string comparison shows both the sequence and the fade state. The
 * second uses clips without events, and its tests call OnFaded by hand where an event would have
 * led to it.
 */
#include "game/scenefx/screen/FadeAnimationEventSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class FadeAnimationEventSourceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    fade_ = FadeManager::EnsureInstance();
    engine::GameObject* object = engine::GameObject::Create("Lights");
    animation_ = object->AddComponent<engine::Animation>();
    // The event sits halfway through the 1 s clip and names the message to send, so TriggerFade is
    // reached by stepping time and not by a direct call.
    engine::AnimationEvent fade;
    fade.time = 0.5f;
    fade.function_name = "TriggerFade";
    flicker_.AddEvent(fade);
    animation_->AddClip(&flicker_);
    animation_->SetClip(&flicker_);
    source_ = object->AddComponent<FadeAnimationEventSource>();
    source_->SetAnimation(animation_);
    // Writes the fade state as a number at the moment Fired is raised, which lets a test tell a
    // covered screen from another state.
    source_->Fired.Add([this](engine::Object*, const engine::EventArgs&) {
      order_ += "fired(" + std::to_string(static_cast<int>(fade_->GetState())) + ") ";
    });
  }
  FadeAnimationEventSource::Callback Note(std::string what) {
    return [this, what] { order_ += what + " "; };
  }

  engine::AnimationClip flicker_{"Flicker", 1.0f};
  FadeManager* fade_ = nullptr;
  engine::Animation* animation_ = nullptr;
  FadeAnimationEventSource* source_ = nullptr;
  std::string order_;
};

// A fade-out time of 0 makes TriggerFade cover at once and call OnFaded itself, so Fired, the
// callback and the start of the fade back fall in one step.
TEST_F(FadeAnimationEventSourceTest, AnInstantCoverFiresInTheFrameOfTheClipsEvent) {
  source_->PlayNamed("Flicker", Note("callback"), 0.2f, 0.0f, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(source_->ClipName(), "Flicker");
  EXPECT_TRUE(animation_->IsPlaying("Flicker"));
  Step(29);  // just before 0.5 s
  // Step 30 reaches the event at 0.5 s; up to here nothing may have been reported.
  EXPECT_EQ(order_, "");
  Step();
  // Fired while covered, then the callback; the fade back starts only after both.
  EXPECT_EQ(order_, "fired(1) callback ");
  EXPECT_TRUE(fade_->IsFadingIn());
  EXPECT_FALSE(source_->HasPendingCallback());
}

TEST_F(FadeAnimationEventSourceTest, ATimedCoverFiresWhenCoveredAndRunsOneCallbackOfEachCaller) {
  // The addresses matter, not the values: they are two distinct caller keys, though both hold 0.
  const int first = 0;
  const int second = 0;
  source_->PlayWithTimings(Note("first"), 0.1f, 0.25f, engine::Color(1, 1, 1, 1), &first);
  source_->PlayWithTimings(Note("second"), 0.1f, 0.25f, engine::Color(1, 1, 1, 1), &second);
  // The first caller again before the clip's event: its newer callback replaces its older one.
  source_->PlayWithTimings(Note("first-again"), 0.1f, 0.25f, engine::Color(1, 1, 1, 1), &first);
  // A default play keeps the timed play's settings and callbacks.
  source_->PlayDefault();
  EXPECT_FLOAT_EQ(source_->FadeOutTime(), 0.25f);
  // Three timed plays leave two entries, because the third took over the first caller's place; the
  // default play added none.
  EXPECT_EQ(source_->PendingCallbackCount(), 2);
  ASSERT_TRUE(StepUntil([this] { return fade_->IsFadingOut(); }));
  EXPECT_EQ(order_, "");
  ASSERT_TRUE(StepUntil([this] { return !order_.empty(); }));
  EXPECT_EQ(order_, "fired(1) first-again second ");
  EXPECT_FALSE(source_->HasPendingCallback());
  ASSERT_TRUE(StepUntil([this] { return fade_->IsClear(); }));
  EXPECT_EQ(order_, "fired(1) first-again second ");
}

TEST_F(FadeAnimationEventSourceTest, PlaysWithoutACallerShareOnePendingCallback) {
  source_->PlayWithTimings(Note("first"), 0.1f, 0.0f, engine::Color::White());
  source_->PlayWithTimings(Note("second"), 0.1f, 0.0f, engine::Color::White());
  EXPECT_EQ(source_->PendingCallbackCount(), 1);
  // Called directly, with no cover before it, so the state in the text differs from the 1 of a
  // covered screen.
  source_->OnFaded();
  EXPECT_EQ(order_, "fired(3) second ");
}

TEST_F(FadeAnimationEventSourceTest, ACallbackThatPlaysAgainWaitsForTheNextEvent) {
  source_->PlayWithTimings(
      [this] {
        order_ += "first ";
        source_->PlayWithTimings(Note("again"), 0.1f, 0.0f, engine::Color::White());
      },
      0.1f, 0.0f, engine::Color::White());
  source_->OnFaded();
  EXPECT_EQ(order_, "fired(3) first ");
  // The running callback added its successor to an already emptied list, so it stays for the next
  // report and is not run in the same loop.
  EXPECT_EQ(source_->PendingCallbackCount(), 1);
  source_->OnFaded();
  // The second report sees another state, as the first OnFaded had already begun the fade in.
  EXPECT_EQ(order_, "fired(3) first fired(2) again ");
}

TEST_F(FadeAnimationEventSourceTest, APlayWithoutAnAnimationKeepsNothingOfItsCall) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* source = bare->AddComponent<FadeAnimationEventSource>();
  source->PlayNamed("Flicker", Note("callback"), 0.5f, 0.75f, engine::Color(0, 0, 0, 1));
  // The call passed a clip name, 0.75 and black; the empty name, 0.1 and full green are the
  // defaults, so nothing was stored.
  EXPECT_EQ(source->ClipName(), "");
  EXPECT_FLOAT_EQ(source->FadeOutTime(), 0.1f);
  EXPECT_FLOAT_EQ(source->Colour().g, 1.0f);
  EXPECT_FALSE(source->HasPendingCallback());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no animation to play"));
}

// The named flashes of the page book: each with its own clip and timings.
class FadeAnimationEventSourceNamedTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    FadeManager::EnsureInstance();
    for (auto* clip : {&plain_, &fast_}) clip->SetLength(1.0f);
    engine::GameObject* object = engine::GameObject::Create("Flash");
    animation_ = object->AddComponent<engine::Animation>();
    animation_->AddClip(&plain_, "Flash");
    animation_->AddClip(&fast_, "FlashFast");
    animation_->SetClip(&plain_);
    // No SetAnimation here, so FindAnimation falls back to the component on the same object.
    source_ = object->AddComponent<FadeAnimationEventSource>();
  }

  engine::AnimationClip plain_, fast_;
  engine::Animation* animation_ = nullptr;
  FadeAnimationEventSource* source_ = nullptr;
};

TEST_F(FadeAnimationEventSourceNamedTest, ANamedFlashPlaysThatClipWithItsTimingsAndCallsBackOnce) {
  int calls = 0;
  source_->PlayNamed(
      "FlashFast", [&] { ++calls; }, 0.1f, 0.25f, engine::Color::White());
  EXPECT_TRUE(animation_->IsPlaying("FlashFast"));
  EXPECT_FALSE(animation_->IsPlaying("Flash"));
  EXPECT_EQ(source_->ClipName(), "FlashFast");
  EXPECT_FLOAT_EQ(source_->FadeInTime(), 0.1f);
  EXPECT_FLOAT_EQ(source_->FadeOutTime(), 0.25f);
  source_->OnFaded();
  // The first report emptied the list; this one has no callback to run.
  source_->OnFaded();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0);
}

// A play that cannot run keeps nothing of its call: not the name, the timings or the callback.
TEST_F(FadeAnimationEventSourceNamedTest, APlayThatCannotRunStoresNothingAndIsLoggedOnce) {
  source_->PlayNamed(
      "Flash", [] {}, 0.2f, 0.3f, engine::Color::White());
  // Clears the first play's callback, so the pending check further down speaks for the refused
  // plays alone.
  source_->OnFaded();
  // Stopped, so that IsPlaying would reveal a clip started by a refused play.
  animation_->Stop();
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    source_->PlayNamed(
        "Missing", [&] { ++calls; }, 1.5f, 0.7f, engine::Color::Black());
  }
  EXPECT_FALSE(animation_->IsPlaying()) << "nothing plays in the unknown clip's stead";
  EXPECT_EQ(source_->ClipName(), "Flash");
  EXPECT_FLOAT_EQ(source_->FadeInTime(), 0.2f);
  EXPECT_FLOAT_EQ(source_->FadeOutTime(), 0.3f);
  EXPECT_FALSE(source_->HasPendingCallback());
  source_->OnFaded();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no clip named 'Missing'"));

  // An animation without any clip: the default play has nothing to run either.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<engine::Animation>();
  auto* empty = bare->AddComponent<FadeAnimationEventSource>();
  for (int i = 0; i < 2; ++i)
    empty->PlayWithTimings([&] { ++calls; }, 0.5f, 0.5f, engine::Color::Black());
  EXPECT_FALSE(empty->HasPendingCallback());
  EXPECT_FLOAT_EQ(empty->FadeOutTime(), 0.1f);
  // One warning for 'Missing' and one for the animation without a clip: two tries each, logged
  // once per message.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 2) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
