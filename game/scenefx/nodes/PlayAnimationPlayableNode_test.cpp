// The playable, portal and audio-source play nodes through a level graph.
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/rendering/PortalCameraRig.h"
#include "game/save/AnimationPlayableSaver.h"
#include "game/scenefx/animation/AnimationClipHolder.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

using engine::WrapMode;

// Builds on the base fixture's level graph: a test calls In on a node directly, moves frames on
// with Step so that the graph polls the node's Update, then checks the counts of Finished events
// and of held blocks. PortalNodeTest extends it with a camera rig.
class PlayNodesTest : public testing::SceneFxNodesTest {
 protected:
  // A lid with an animator, its playable saver and a clip holder of a one-second clip.
  engine::GameObject* MakeLid() {
    engine::GameObject* lid = engine::GameObject::CreateIn(game_scene_, "Lid");
    lid->AddComponent<engine::Animator>();
    lid->AddComponent<AnimationPlayableSaver>();
    lid->AddComponent<AnimationClipHolder>()->SetClip(MakeClip("Lift", "localPosition.y"));
    Step();
    return lid;
  }
  static engine::AnimationClip* ClipOf(engine::GameObject* object) {
    return object->GetComponent<AnimationClipHolder>()->Clip();
  }
  // Counts over the whole test, so an expected 1 also rules out a second event from a replaced
  // run.
  int FinishedOf(const engine::Object* node) { return Graph().Raised(node); }
};

// Passing false for stop_other_animation must not leave the playable paused: a paused clip would
// never reach its end, and the block taken here would stay. So both the play state at the start
// and the release at the end are checked.
TEST_F(PlayNodesTest, APlayableBlendedInBesideTheOthersStillPlaysAndFinishes) {
  engine::GameObject* lid = MakeLid();
  PlayAnimationPlayableNode& node = Graph().playable;
  node.In(lid, ClipOf(lid), 1.0f, WrapMode::Once, /*stop_other_animation=*/false, true);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_EQ(node.ClipPlayable().GetPlayState(), engine::PlayState::Playing);
  EXPECT_EQ(lid->GetComponent<engine::Animator>()->StopPlaybackCount(), 0);
  // The clip lasts one second and plays once at speed 1, so 13 frames have to carry it past its
  // end and still leave a poll that notices it.
  Step(13, kDt);
  EXPECT_EQ(FinishedOf(&node), 1);
  EXPECT_EQ(Blocks(), 0) << "the game is not locked";
  EXPECT_FALSE(node.Graph().IsValid()) << "destroyed after its run";
}

// Two runs on one node: the first with factor 0, which counts as speed 1, the second with factor
// -1, which starts at the clip's end. The second In comes two frames into the first run, which
// must go without a Finished of its own.
TEST_F(PlayNodesTest, APlayableRunsBackwardsFromItsEndAndAReplacedRunIsDestroyed) {
  engine::GameObject* lid = MakeLid();
  PlayAnimationPlayableNode& node = Graph().playable;
  node.In(lid, ClipOf(lid), 0.0f);
  // Keeps a handle to the first run's graph, since node.Graph() refers to the second one after the
  // next In.
  engine::PlayableGraph first = node.Graph();
  EXPECT_DOUBLE_EQ(node.ClipPlayable().GetSpeed(), 1.0);
  Step(2, kDt);
  node.In(lid, ClipOf(lid), -1.0f, WrapMode::Once, true, true);
  EXPECT_FALSE(first.IsValid()) << "the replaced graph is not left behind";
  EXPECT_NEAR(node.ClipPlayable().GetTime(), 1.0, 1e-6);
  // One stop per run: the first In stops the others by its default argument, the second by the
  // explicit true.
  EXPECT_EQ(lid->GetComponent<engine::Animator>()->StopPlaybackCount(), 2);
  EXPECT_EQ(ClipOf(lid)->GetWrapMode(), WrapMode::Once) << "the shared clip's own mode";
  // Three frames in, the reversed run must still be going; if its starting time of 1 were taken
  // for a reached end, Finished would already have come. The 10 frames below make 13 in all, as
  // many as the forward run gets.
  Step(3, kDt);
  EXPECT_EQ(FinishedOf(&node), 0) << "a reversed run starts at its end, not done";
  EXPECT_TRUE(node.IsWatching());
  Step(10, kDt);
  EXPECT_EQ(FinishedOf(&node), 1) << "none for the replaced run";
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(PlayNodesTest, APlayableWithoutAnAnimatorStartsNothingAndLetsAHeldBlockGo) {
  engine::GameObject* lid = MakeLid();
  PlayAnimationPlayableNode& node = Graph().playable;
  node.In(lid, ClipOf(lid), 1.0f, WrapMode::Once, true, true);
  EXPECT_EQ(Blocks(), 1);
  // This In starts nothing, so the block held since the run before has no run left to end it and
  // must go at once.
  node.In(engine::GameObject::CreateIn(game_scene_, "Plain"), ClipOf(lid));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(node.IsWatching());
  node.In(lid, ClipOf(lid), 1.0f, WrapMode::Loop, true, true);
  EXPECT_EQ(Blocks(), 0) << "a loop never blocks";
}

// Finished never comes for a run that cannot start, so each such In is an error saying what is
// missing.
TEST_F(PlayNodesTest, APlayableThatCannotStartIsAnErrorNamingWhatIsMissing) {
  engine::GameObject* lid = MakeLid();
  engine::GameObject* plain = engine::GameObject::CreateIn(game_scene_, "Plain");
  struct Case {
    engine::GameObject* target;
    bool with_clip;
    const char* missing;
  };
  // Each row takes away one thing the run needs: the target, the target's animator, or the clip.
  const Case cases[] = {
      {nullptr, true, "has no target"},
      {plain, true, "has a target without an animator"},
      {lid, false, "has no clip"},
  };
  PlayAnimationPlayableNode& node = Graph().playable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // The log is emptied for each row, so the count of 1 belongs to this In alone.
    Logged().Clear();
    node.In(c.target, c.with_clip ? ClipOf(lid) : nullptr, 1.0f, WrapMode::Once, true, true);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.missing)) << Logged().Dump();
    EXPECT_FALSE(node.IsWatching());
    EXPECT_EQ(Blocks(), 0);
  }
  Logged().Clear();
  // The counterpart to the rows above: with target, animator and clip all there, the same node
  // logs nothing at any level.
  node.In(lid, ClipOf(lid));
  EXPECT_TRUE(Logged().Entries().empty()) << Logged().Dump();
}

// Adds a rig with a view point one unit along its local z, an animated camera object with the clip
// "Dive", and an end transform at x = 2 for the rig to settle on.
class PortalNodeTest : public PlayNodesTest {
 protected:
  void SetUp() override {
    PlayNodesTest::SetUp();
    engine::GameObject* rig_object = engine::GameObject::CreateIn(game_scene_, "Rig");
    rig_object->AddComponent<engine::Camera>();
    engine::Behaviour* suspended = rig_object->AddComponent<engine::Camera>();
    engine::GameObject* view = engine::GameObject::Create("ViewPoint", rig_object->GetTransform());
    view->GetTransform()->SetLocalPosition({0, 0, 1});
    rig_ = rig_object->AddComponent<PortalCameraRig>();
    rig_->SetSuspendedBehaviour(suspended);
    rig_->SetViewPoint(view->GetTransform());
    animated_ = MakeAnimated("Animated", {"Dive"})->GetGameObject();
    animated_->AddComponent<engine::Camera>();
    end_ = engine::GameObject::CreateIn(game_scene_, "End")->GetTransform();
    end_->SetPosition({2, 0, 0});
    Step();
  }

  PortalCameraRig* rig_ = nullptr;
  engine::GameObject* animated_ = nullptr;
  engine::Transform* end_ = nullptr;
};

TEST_F(PortalNodeTest, AMoveBlocksUntilTheRigHasSettled) {
  PlayPortalAnimationNode& node = Graph().portal;
  node.In(rig_, animated_, "Dive", end_, 1.0f, true);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_TRUE(rig_->IsPlaying());
  // The bound of 400 frames turns a rig that never settles into a failure of the ASSERT below
  // instead of an endless test.
  for (int i = 0; i < 400 && rig_->IsPlaying(); ++i) Step(1, kDt);
  ASSERT_FALSE(rig_->IsPlaying());
  // One more frame makes sure the node is polled after the rig has stopped, whichever of the two
  // was updated first in the last frame.
  Step();
  EXPECT_EQ(FinishedOf(&node), 1);
  EXPECT_EQ(Blocks(), 0);
}

// Nothing plays either way, and the level data is at fault: both are errors.
TEST_F(PortalNodeTest, AMissingClipAndAMissingRigAreToldAndPlayNothing) {
  PlayPortalAnimationNode& node = Graph().portal;
  Logged().Clear();
  node.In(rig_, animated_, "Nowhere", end_, 1.0f, true);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(rig_->IsPlaying());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Animated' has no animation 'Nowhere'"))
      << Logged().Dump();
  // The object is alive here, so the message names it as well: "no rig to play 'Dive' on
  // 'Animated'".
  node.In(nullptr, animated_, "Dive", end_, 1.0f, true);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Dive' on 'Animated'"));
  // Frames pass so that a watch left behind by either In would show up as a Finished.
  Step(5, kDt);
  EXPECT_EQ(FinishedOf(&node), 0);
  EXPECT_EQ(Blocks(), 0);
}

// The node starts both sources but keeps only the last one it started, so stopping the first must
// change nothing. The null target in front is passed over.
TEST_F(PlayNodesTest, TheLastOfTwoAudioSourcesIsWatchedAndFinishesOnce) {
  AudioEventReference hum = MakeSound("Hum");
  engine::GameObject* radio = engine::GameObject::CreateIn(game_scene_, "Radio");
  auto* first = radio->AddComponent<AudioEventSource>();
  auto* second = radio->AddComponent<AudioEventSource>();
  first->SetReference(hum);
  second->SetReference(hum);
  Step();
  PlayAudioEventSourceNode& node = Graph().audio;
  node.In({nullptr, radio});
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(node.WatchedSource(), second);
  first->Stop();
  Step();
  EXPECT_EQ(FinishedOf(&node), 0);
  second->Stop();
  // The first of these polls ends the run; the other frames show that Finished does not come
  // again.
  Step(3);
  EXPECT_EQ(FinishedOf(&node), 1);
}

}  // namespace
}  // namespace cindral
