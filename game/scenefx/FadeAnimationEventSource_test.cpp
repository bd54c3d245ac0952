/*
 * Checks that a named flash plays its own clip, keeps its timings and calls back once, and that an
 * unknown name falls back to the default clip with a warning.
 */
#include "game/scenefx/FadeAnimationEventSource.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class FadeAnimationEventSourceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    for (auto* clip : {&plain_, &fast_}) clip->SetLength(1.0f);
    engine::GameObject* object = engine::GameObject::Create("Flash");
    animation_ = object->AddComponent<engine::Animation>();
    animation_->AddClip(&plain_, "Flash");
    animation_->AddClip(&fast_, "FlashFast");
    // The default clip is also the one named "Flash", so a fallback can be told apart from
    // "FlashFast".
    animation_->SetClip(&plain_);
    source_ = object->AddComponent<FadeAnimationEventSource>();
  }

  engine::AnimationClip plain_, fast_;
  engine::Animation* animation_ = nullptr;
  FadeAnimationEventSource* source_ = nullptr;
};

TEST_F(FadeAnimationEventSourceTest, ANamedFlashPlaysThatClipWithItsTimingsAndCallsBackOnce) {
  int calls = 0;
  source_->PlayNamed(
      "FlashFast", [&] { ++calls; }, 0.1f, 0.25f, engine::Color::White());
  EXPECT_TRUE(animation_->IsPlaying("FlashFast"));
  EXPECT_FALSE(animation_->IsPlaying("Flash"));
  EXPECT_EQ(source_->ClipName(), "FlashFast");
  // The duration argument is read back as the fade-in time, and the fade argument as the fade-out
  // time.
  EXPECT_FLOAT_EQ(source_->FadeInTime(), 0.1f);
  EXPECT_FLOAT_EQ(source_->FadeOutTime(), 0.25f);
  // The event is raised by hand, with no need to run the clip. The second call finds the callback
  // already used up, so the count stays at 1.
  source_->OnFadeAnimationEvent();
  source_->OnFadeAnimationEvent();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0);
}

TEST_F(FadeAnimationEventSourceTest, AnUnknownNamePlaysTheDefaultClipWithAWarning) {
  // A null callback is accepted here.
  source_->PlayNamed("Missing", nullptr, 1.5f, 0.1f, engine::Color::White());
  EXPECT_TRUE(animation_->IsPlaying());
  // Something plays and it is not "FlashFast", which leaves the default clip.
  EXPECT_FALSE(animation_->IsPlaying("FlashFast"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no clip named 'Missing'"));
}

}  // namespace
}  // namespace cindral
