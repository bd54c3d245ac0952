// Linked animations: poses set by position, the blackboard values, and following and leading
// in one frame.
#include "game/scenefx/levelprops/LinkedAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Runs links against a real blackboard in the game scene. The objects share one clip, owned by the
// fixture, so that a pose can be compared between copies.
class LinkedAnimationTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    blackboard_ = engine::GameObject::CreateIn(game_scene_, "Blackboard")
                      ->AddComponent<ObjectSyncBlackboard>();
    // The curve rises from 0 to 2 over the clip's 2 s, so the local x equals the sampled time in
    // seconds and a test can read the time off the transform.
    clip_.SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 2));
  }

  // The object stays inactive until the clip and key are set, because the link reads the clip name
  // in its wake. Automatic play is off, so that the pose changes only through sampling.
  LinkedAnimation* Make(const std::string& name, const std::string& key) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(&clip_);
    animation->SetClip(&clip_);
    auto* link = object->AddComponent<LinkedAnimation>();
    link->SetKey(key);
    object->SetActive(true);
    return link;
  }
  static float X(const LinkedAnimation* link) { return link->GetTransform()->LocalPosition().x; }
  // Reads the key "Lid" whatever the links are called. The fallback of -1 lies outside the
  // fractions pushed here, so it marks a missing value.
  float Stored() { return blackboard_->GetValue<float>("Lid", LinkedAnimation::kNormalizedTimeKey, -1.0f); }

  engine::AnimationClip clip_{"Open", 2.0f};
  ObjectSyncBlackboard* blackboard_ = nullptr;
};

TEST_F(LinkedAnimationTest, PositionsSampleThePoseAndTheLeadFlagComesAfter) {
  LinkedAnimation* lid = Make("Lid", "Lid");
  Step();
  EXPECT_EQ(lid->ClipName(), "Open");
  struct Case {
    int position;
    float x;
  };
  // The end is 0.01 s before the clip's end, so a clamped clip shows its last pose.
  const Case cases[] = {{LinkedAnimation::kMiddle, 1.0f},
                        {LinkedAnimation::kEnd, 1.99f},
                        {LinkedAnimation::kKeep, 1.99f},
                        {LinkedAnimation::kStart, 0.0f}};
  // The order of the cases matters: kKeep follows kEnd and expects the 1.99 which that case left
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    lid->SetPosition(false, c.position);
    EXPECT_NEAR(X(lid), c.x, 1e-4f);
    EXPECT_FALSE(lid->GetComponent<engine::Animation>()->IsPlaying()) << "posed, not played";
  }
  // Not leading before the call: nothing is pushed; the lead flag holds afterwards.
  float before = Stored();
  // The loop left the lead flag false, and the sample looks at that old flag, so the stored value
  // does not move although the pose does.
  lid->SetPosition(true, LinkedAnimation::kMiddle);
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(lid->Leads());
  // Now the flag from the previous call is true, so the end is pushed: (2 - 0.01) / 2 = 0.995.
  lid->SetPosition(true, LinkedAnimation::kEnd);
  EXPECT_NEAR(Stored(), 1.99f / 2.0f, 1e-4f);
  lid->SetPlaying(true);
  EXPECT_TRUE(blackboard_->GetValue<bool>("Lid", LinkedAnimation::kIsPlayingKey, false));
}

// Two objects share the key "Lid", so what one pushes the other can pull. Their object names
// differ, which shows that the key alone ties them together.
TEST_F(LinkedAnimationTest, ACopyFollowsAndOneThatAlsoLeadsKeepsTheStoredValue) {
  LinkedAnimation* lid = Make("Lid", "Lid");
  LinkedAnimation* copy = Make("LidCopy", "Lid");
  Step();
  // Leading is turned on before the position is set, so that SetPosition pushes at once: 1 s of 2
  // s is stored as 0.5.
  lid->SetLead(true);
  lid->SetPosition(true, LinkedAnimation::kMiddle);
  copy->SetFollow(true);
  Step();
  EXPECT_NEAR(X(copy), 1.0f, 1e-4f);
  // The copy now pulls and then pushes each frame, with the original no longer leading. The round
  // trip must be stable over several frames: 0.5 * 2 s = 1 s, and 1 / 2 gives 0.5 again.
  copy->SetLead(true);
  lid->SetLead(false);
  Step(3);
  EXPECT_NEAR(Stored(), 0.5f, 1e-4f);
  EXPECT_NEAR(X(copy), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
