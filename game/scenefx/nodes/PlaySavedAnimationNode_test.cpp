// "Play Saved Animation" through a level graph: blocking, speeds, wrap modes, mixing transforms
// and the records that bring the pose back after a reload.
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/scene/Transform.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/animation/AnimationClipAudio.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

using engine::WrapMode;

// The tests call In on the graph's own node, so Step polls it as in a level and Finished() counts
// its events over the whole test.
class PlaySavedAnimationNodeTest : public testing::SceneFxNodesTest {
 protected:
  PlaySavedAnimationNode& Node() { return Graph().saved; }
  int Finished() { return Graph().Raised(&Node()); }
  static float X(const engine::Animation* a) {
    return a->GetGameObject()->GetTransform()->LocalPosition().x;
  }
};

// Three targets ask for a block, yet one is held, and it follows the last target alone. The null
// in the list is skipped.
TEST_F(PlaySavedAnimationNodeTest, ThreeBlockingTargetsHoldOneBlockUntilTheLastClipEnds) {
  engine::Animation* a = MakeAnimated("A", {"Open"});
  engine::Animation* b = MakeAnimated("B", {"Open"});
  engine::Animation* c = MakeAnimated("C", {"Open"});
  Node().In({a->GetGameObject(), b->GetGameObject(), nullptr, c->GetGameObject()}, "Open", 1.0f,
            WrapMode::Once, nullptr, true, /*block_input=*/true);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_EQ(Node().WatchedTarget(), c->GetGameObject());
  Step(3, kDt);
  // After 3 frames at full speed and 9 at half speed, C has played 7.5 frames' worth of its clip
  // while A and B have played 12 and are done. The 12 frames after that bring C to 13.5.
  c->GetState("Open")->SetSpeed(0.5f);  // the last target now ends later
  Step(9, kDt);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(Blocks(), 1);
  EXPECT_EQ(Finished(), 0);
  Step(12, kDt);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Finished(), 1);
  EXPECT_FALSE(c->GetState("Open")->Enabled());
  Step(3, kDt);
  EXPECT_EQ(Finished(), 1) << "once per run";
}

// Runs one door through the factors 0, -2 and 2 and checks speed, start time, the recorded
// direction and the sounds.
TEST_F(PlaySavedAnimationNodeTest, SpeedZeroPlaysForwardAndANegativeSpeedFromTheEndReversed) {
  engine::Animation* door = MakeAnimated("Door", {"Open"});
  auto* saver = door->GetGameObject()->AddComponent<AnimationSaver>();
  AudioEventReference open = MakeSound("DoorOpen"), close = MakeSound("DoorClose");
  door->GetGameObject()->AddComponent<AnimationClipAudio>()->SetEntries(
      {{.clip_name = "Open", .forward_event = open, .reverse_event = close}});
  Step();
  struct Case {
    float factor;
    float speed, time;
    bool forward;
    int opens, closes;
  };
  // The sound counts add up over the rows: opens go 1, 1, 2 and closes 0, 1, 1, since the reversed
  // run plays only the reverse event. The reversed row starts at time 1, the end of the clip.
  const Case cases[] = {{0.0f, 1.0f, 0.0f, true, 1, 0},
                        {-2.0f, -2.0f, 1.0f, false, 1, 1},
                        {2.0f, 2.0f, 0.0f, true, 2, 1}};
  for (const Case& c : cases) {
    // Stopped first, so that IsPlaying below can only be due to this row's In.
    door->Stop();
    Node().In({door->GetGameObject()}, "Open", c.factor);
    engine::AnimationState* state = door->GetState("Open");
    EXPECT_FLOAT_EQ(state->Speed(), c.speed) << c.factor;
    EXPECT_FLOAT_EQ(state->Time(), c.time) << c.factor;
    EXPECT_TRUE(door->IsPlaying("Open")) << c.factor;
    // Still one record after several plays of the same clip: a new play replaces the record
    // instead of adding to it.
    ASSERT_EQ(saver->Records().size(), 1u);
    EXPECT_EQ(saver->Records()[0].forward, c.forward) << c.factor;
    EXPECT_EQ(Plays(open, door->GetTransform()), c.opens) << c.factor;
    EXPECT_EQ(Plays(close, door->GetTransform()), c.closes) << c.factor;
  }
}

// The loop plays without its block and has no end of its own, so Finished comes only after the
// animation is stopped from outside.
TEST_F(PlaySavedAnimationNodeTest, ALoopAskedToBlockWarnsAndFinishesOnlyWhenStoppedElsewhere) {
  engine::Animation* fan = MakeAnimated("Fan", {"Spin"});
  Node().In({fan->GetGameObject()}, "Spin", 1.0f, WrapMode::Loop, nullptr, true, true);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "'Spin' loops"));
  EXPECT_EQ(Blocks(), 0);
  Step(25, kDt);
  EXPECT_EQ(Finished(), 0);
  fan->Stop();
  Step();
  EXPECT_EQ(Finished(), 1);
}

TEST_F(PlaySavedAnimationNodeTest,
       ALaterInKeepsAHeldBlockForItsRunOrReleasesItWhenItStartsNothing) {
  engine::Animation* lid = MakeAnimated("Lid", {"Open", "Shut"});
  Node().In({lid->GetGameObject()}, "Open", 1.0f, WrapMode::Once, nullptr, true, true);
  Step(2, kDt);
  // At factor 0.5 the one-second clip takes two seconds, so the block must outlast the 12 frames
  // below and be gone after 10 more.
  Node().In({lid->GetGameObject()}, "Shut", 0.5f);  // no block asked: the held one stays
  EXPECT_EQ(Blocks(), 1);
  Step(12, kDt);
  EXPECT_EQ(Blocks(), 1) << "the new clip runs two seconds";
  Step(10, kDt);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Finished(), 1) << "no Finished for the replaced run";

  Node().In({lid->GetGameObject()}, "Open", 1.0f, WrapMode::Once, nullptr, true, true);
  EXPECT_EQ(Blocks(), 1);
  // The clip is unknown, so no target starts and In itself has to release the block held by
  // "Open".
  Node().In({lid->GetGameObject()}, "Missing");  // starts nothing: nothing would release it
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Node().IsWatching());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Lid' has no animation 'Missing'"));
  Node().In({engine::GameObject::CreateIn(game_scene_, "Plain")}, "Open");
  // The one error is from "Missing" above; the object without an animation adds none.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << "no animation: skipped silently";
}

TEST_F(PlaySavedAnimationNodeTest, AMixingTransformLimitsTheClipAndTheRecordRestoresThePose) {
  // The chest's clip moves the chest and its lid; mixed on the lid only the lid moves.
  auto build = [this] {
    engine::Animation* chest = MakeAnimated("Chest", {});
    engine::GameObject* lid = engine::GameObject::Create("Lid", chest->GetTransform());
    engine::AnimationClip* clip = MakeClip("Open", "localPosition.x");
    clip->SetCurve("Lid", "Transform", "localPosition.y",
                   engine::AnimationCurve::Linear(0, 0, 1, 1));
    chest->AddClip(clip);
    chest->GetGameObject()->AddComponent<AnimationSaver>();
    return std::make_pair(chest, lid);
  };
  // The same chest is built before and after the restart, so the recorded path "Lid" leads to a
  // matching child in the new scene.
  auto [chest, lid] = build();
  Step();
  // Blended in with ClampForever, the clip holds its last pose, which puts the lid at y = 1, while
  // the chest's own x curve is shut out by the mixing transform.
  Node().In({chest->GetGameObject()}, "Open", 1.0f, WrapMode::ClampForever, lid, false);
  Step(15, kDt);
  EXPECT_FLOAT_EQ(lid->GetTransform()->LocalPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(X(chest), 0.0f) << "outside the mixing transform";
  const auto& records = chest->GetGameObject()->GetComponent<AnimationSaver>()->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mixing_path, "Lid");

  // No In is called after the restart, so the pose checked at the end can come only from the
  // loaded record.
  std::string saved = SavedGameScene();
  Restart();
  MakeGameScene();
  anim_clips_.clear();
  auto [chest2, lid2] = build();
  LoadGameScene(saved);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(lid2->GetTransform()->LocalPosition().y, 1.0f) << "the sampled end pose";
  EXPECT_FLOAT_EQ(X(chest2), 0.0f);
}

// Two ways to play without a record: the door has a saver but should_save is false, and the other
// target has no saver at all. Both must still play.
TEST_F(PlaySavedAnimationNodeTest, ShouldSaveFalseOrNoSaverPlaysWithoutARecord) {
  engine::Animation* door = MakeAnimated("Door", {"Open"});
  auto* saver = door->GetGameObject()->AddComponent<AnimationSaver>();
  engine::Animation* bare = MakeAnimated("Bare", {"Open"});
  Step();
  Node().In({door->GetGameObject(), bare->GetGameObject()}, "Open", 1.0f, WrapMode::Default,
            nullptr, true, false, /*should_save=*/false);
  EXPECT_TRUE(saver->Records().empty());
  EXPECT_TRUE(door->IsPlaying("Open"));
  // Stopped and given a default clip, so the last In, with an empty name, has to find "Open"
  // through that default.
  bare->Stop();
  bare->SetClip(bare->GetClip("Open"));
  Node().In({bare->GetGameObject()}, "");  // empty: the default clip
  EXPECT_TRUE(bare->IsPlaying("Open"));
  EXPECT_EQ(Node().WatchedTarget(), bare->GetGameObject());
}

}  // namespace
}  // namespace cindral
