/*
 * Exercises event-triggered clips between two animated objects: a lever that carries the trigger
 * list and a gate whose clips it starts. The checks read the gate's animation states and its
 * saver's records right after each trigger, with no step in between, so times and speeds are the
 * ones the trigger set.
 */
#include "game/scenefx/animation/AnimEventTriggerAnim.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/AnimationSaver.h"

namespace cindral {
namespace {

// A lever whose pull clip's events start clips of a gate (with a saver).
class AnimEventTriggerAnimTest : public testing::PuzzleTest {
 protected:
  // The saver goes on the gate because the trigger looks for it on the target's object, while the
  // trigger component goes on the lever, whose animation decides the direction.
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    lever_ = MakeAnimated("Lever", {"Pull"});
    gate_ = MakeAnimated("Gate", {"Rise", "Idle"});
    saver_ = gate_->GetGameObject()->AddComponent<AnimationSaver>();
    relay_ = lever_->GetGameObject()->AddComponent<AnimEventTriggerAnim>();
    Step();
  }

  engine::Animation* MakeAnimated(const char* name, std::initializer_list<const char*> clips) {
    auto* animation =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::Animation>();
    // Nothing plays by itself, so a playing clip was started by the test or by a trigger.
    animation->SetPlayAutomatically(false);
    for (const char* clip : clips) {
      // The fixture owns the clips and the animations get raw pointers. Each clip has its own
      // allocation, so its address holds when the vector grows.
      clips_.push_back(std::make_unique<engine::AnimationClip>(clip, 2.0f));
      clips_.back()->SetCurve("", "Transform", "localPosition.y",
                              engine::AnimationCurve::Linear(0, 0, 2, 1));
      animation->AddClip(clips_.back().get());
    }
    return animation;
  }

  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  engine::Animation* lever_ = nullptr;
  engine::Animation* gate_ = nullptr;
  AnimationSaver* saver_ = nullptr;
  AnimEventTriggerAnim* relay_ = nullptr;
};

TEST_F(AnimEventTriggerAnimTest, ANegativeSpeedStartsTheTargetClipAtItsEndAndRecordsItBackwards) {
  // The fields left out keep their defaults, so this entry asks the forward guard although its own
  // speed is negative.
  relay_->SetTriggers({{"Raise", gate_, "Rise", -2.0f}});
  gate_->Play("Idle");
  // Sending the message by name also covers its registration and the passing of the string
  // argument, which a direct call would skip.
  lever_->GetGameObject()->SendMessage("Trigger", engine::Variant(std::string("Raise")));
  engine::AnimationState* rise = gate_->GetState("Rise");
  EXPECT_TRUE(gate_->IsPlaying("Rise"));
  // The clip is 2 seconds long, so time 2 is its end.
  EXPECT_FLOAT_EQ(rise->Time(), 2.0f);
  EXPECT_FLOAT_EQ(rise->Speed(), -2.0f);
  ASSERT_EQ(saver_->Records().size(), 1u);
  EXPECT_EQ(saver_->Records()[0].clip_name, "Rise");
  EXPECT_FALSE(saver_->Records()[0].forward);
}

TEST_F(AnimEventTriggerAnimTest, TheFirstEntryOfANameAnswersInItsDirection) {
  // Both Go entries have the same target but different clips, so the clip that plays tells which
  // entry answered.
  relay_->SetTriggers({{"Go", gate_, "Rise", 1.0f, /*reverse_only=*/true},
                       {"Go", gate_, "Idle", 1.0f},
                       {"Stray", gate_, "Missing", 1.0f}});
  ASSERT_EQ(relay_->Find("Go")->clip_name, "Rise");
  engine::AnimationState* pull = lever_->GetState("Pull");
  pull->SetSpeed(1.0f);
  lever_->Play("Pull");
  relay_->Trigger("Go");  // forwards: the reverse-only first entry stays quiet
  // The second Go entry would be allowed in this direction, yet it is not tried: the search ends
  // at the first match, even when the guard refuses it.
  EXPECT_FALSE(gate_->IsPlaying());
  // Only the lever's speed changes sign here; the same call now passes the reverse guard and plays
  // Rise forwards.
  pull->SetSpeed(-1.0f);
  relay_->Trigger("Go");
  EXPECT_TRUE(gate_->IsPlaying("Rise"));
  relay_->Trigger("Stray");  // no such clip: nothing
  relay_->Trigger("Nobody");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no trigger named 'Nobody'"));
  // Only the second Go got as far as the saver; the other calls returned before recording
  // anything.
  EXPECT_EQ(saver_->Records().size(), 1u);
}

TEST_F(AnimEventTriggerAnimTest, StopAllStopsEveryOtherClipOfTheTarget) {
  relay_->SetTriggers({{"Go", gate_, "Rise", 1.0f, false, /*stop_all=*/true}});
  // Idle is started first so that there is another clip on the gate to stop.
  gate_->Play("Idle");
  relay_->Trigger("Go");
  EXPECT_TRUE(gate_->IsPlaying("Rise"));
  EXPECT_FALSE(gate_->IsPlaying("Idle"));
}

}  // namespace
}  // namespace cindral
