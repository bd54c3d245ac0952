/*
 * Checks that a driver's angle ends up as the time of a paused clip playable, and that the graph
 * behind it lives and dies with the component. Make assigns animator, clip and driver before the
 * first Step, so the component starts with its settings in place. The tests then turn the driver,
 * or call Evaluate by hand, and read the playable's time, the graph or the object's x.
 */
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

class RotationDrivenAnimationPlayableTest : public testing::DrivenTest {
 protected:
  RotationDrivenAnimationPlayable* Make() {
    object_ = MakeDriven();
    // The curve runs from 0 to 2 over two seconds, so x equals the clip time in seconds.
    clip_.SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 2));
    auto* driven = object_->AddComponent<RotationDrivenAnimationPlayable>();
    driven->SetAnimator(object_->AddComponent<engine::Animator>());
    driven->SetClip(&clip_);
    driven->SetDriver(driver_);
    Step();
    return driven;
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  engine::AnimationClip clip_{"Open", 2.0f};
  engine::GameObject* object_ = nullptr;
};

TEST_F(RotationDrivenAnimationPlayableTest, ClipTimeIsClampedToTheClipAndPosesTheObject) {
  RotationDrivenAnimationPlayable* driven = Make();
  ASSERT_TRUE(driven->Playable().IsValid());
  EXPECT_DOUBLE_EQ(driven->Playable().GetDuration(), 2.0);
  struct Case {
    float angle;
    double time;
  };
  // At the default 60 degrees a second, -90 gives -1.5 and is held at 0, and 600 gives 10 and is
  // held at 2. The 90 comes last because the pose check below expects its 1.5.
  const Case cases[] = {{60, 1.0}, {-90, 0.0}, {600, 2.0}, {90, 1.5}};
  for (const Case& c : cases) {
    Turn(c.angle);
    EXPECT_NEAR(driven->Playable().GetTime(), c.time, 1e-5) << c.angle;
    EXPECT_EQ(driven->Playable().GetPlayState(), engine::PlayState::Paused);
  }
  Step();
  EXPECT_NEAR(X(), 1.5f, 1e-4f);
}

TEST_F(RotationDrivenAnimationPlayableTest, EvaluateUsesSettingsAssignedJustBefore) {
  RotationDrivenAnimationPlayable* driven = Make();
  driven->SetEnabled(false);  // the page viewer drives it itself
  EXPECT_FALSE(driven->Graph().IsPlaying());
  driver_->SetAngle(30);
  driven->SetInvert(true);
  driven->SetAngleOffset(30);
  driven->Evaluate();
  EXPECT_NEAR(driven->Playable().GetTime(), 0.0, 1e-5);  // 1 - 60/60
  driven->SetEnabled(true);
  EXPECT_TRUE(driven->Graph().IsPlaying());
}

TEST_F(RotationDrivenAnimationPlayableTest, DestroyReleasesTheGraphAndNoClipBuildsNone) {
  RotationDrivenAnimationPlayable* driven = Make();
  // Graph() returns a reference into the component, so a copy of the handle is kept to ask about
  // after the destroy.
  engine::PlayableGraph graph = driven->Graph();
  engine::Destroy(object_);
  Step();
  EXPECT_FALSE(graph.IsValid());

  auto* bare = MakeDriven("Bare")->AddComponent<RotationDrivenAnimationPlayable>();
  bare->SetDriver(driver_);
  Turn(60);
  EXPECT_FALSE(bare->Graph().IsValid());
  bare->Evaluate();  // nothing to write, no fault
}

}  // namespace
}  // namespace cindral
