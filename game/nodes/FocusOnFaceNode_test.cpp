// The face, camera and touch nodes, driven through a level graph.
#include "game/nodes/FocusOnFaceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/scene/SceneManager.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/CameraTestSupport.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/LevelCompleteNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LockedTouchEventNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitForTouchNode.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// A level graph holding one node of each kind; the test calls the nodes as its relays would.
class FaceNodesGraph : public engine::ScriptGraph {
 public:
  FaceNodesGraph() {
    AddNode(focus);
    AddNode(animate);
    AddNode(cutscene);
    AddNode(other_cutscene);
    AddNode(lock);
    AddNode(unlock);
    AddNode(shake);
    AddNode(copy);
    AddNode(level_complete);
    AddNode(wait_for_touch);
    // The five nodes whose end the tests count share one handler, which tells them apart by sender
    // alone. The other five are added to the graph but nothing listens to them.
    OnNodeEvent(focus.Finished, this, &FaceNodesGraph::Count);
    OnNodeEvent(animate.Finished, this, &FaceNodesGraph::Count);
    OnNodeEvent(cutscene.Finished, this, &FaceNodesGraph::Count);
    OnNodeEvent(other_cutscene.Finished, this, &FaceNodesGraph::Count);
    OnNodeEvent(wait_for_touch.OnTouch, this, &FaceNodesGraph::Count);
  }

  // Counts by sender address over everything recorded since senders was last cleared. For
  // wait_for_touch the recorded event is OnTouch, so the result there is the number of touches it
  // reported.
  int FinishedOf(const engine::Object* node) const {
    int n = 0;
    for (const engine::Object* sender : senders) n += sender == node ? 1 : 0;
    return n;
  }

  FocusOnFaceNode focus;
  AnimateToPointWithinFaceNode animate;
  TriggerCutsceneNode cutscene;
  TriggerCutsceneNode other_cutscene;
  LockFaceNode lock;
  UnlockFaceNode unlock;
  CameraShakeNode shake;
  CopyTransformNode copy;
  LevelCompleteNode level_complete;
  WaitForTouchNode wait_for_touch;
  // One entry for each event heard, in order of arrival. It grows for the whole test, so tests
  // that loop over cases and expect exact counts clear it at the top of each pass.
  std::vector<const engine::Object*> senders;

 private:
  void Count(engine::Object* sender, const engine::EventArgs&) { senders.push_back(sender); }
};

class FaceNodesGraphComponent : public engine::GraphComponent {
 public:
  FaceNodesGraphComponent() : engine::GraphComponent(std::make_unique<FaceNodesGraph>()) {}
  // The constructor installs a FaceNodesGraph, which is why the cast result is dereferenced
  // without a check. The reference is good only as long as the component lives.
  FaceNodesGraph& Graph() { return *LogicAs<FaceNodesGraph>(); }
  static void RegisterType(engine::TypeBuilder<FaceNodesGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

//   Cabinet (view 10 in front)
//   +- Left (view 4 in front)
//   +- Right (view 4 in front)
class FaceNodesTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<FaceNodesGraphComponent>("FaceNodesGraphComponent");
    // The last argument puts the view in front of the face along negative z, 10 units for the
    // cabinet and 4 for its children.
    cabinet_ = MakeFace("Cabinet", {0, 0, 0}, {0, 0, -10});
    left_ = MakeFace("Left", {-3, 0, 0}, {0, 0, -4});
    right_ = MakeFace("Right", {3, 0, 0}, {0, 0, -4});
    // The tree is linked by hand in both directions, children listed on the parent and the parent
    // set on each child, so a face added here needs both links.
    cabinet_->ChildFaces().push_back(left_->GetTransform());
    cabinet_->ChildFaces().push_back(right_->GetTransform());
    left_->SetParentFace(cabinet_);
    right_->SetParentFace(cabinet_);
    cabinet_->SetParentFace(nullptr);
    component_ = GameObject::CreateIn(scene_, "LevelGraph")->AddComponent<FaceNodesGraphComponent>();
    Step();
    // A fatal failure in SetUp keeps the test body from running, so each test can rely on the
    // cabinet being the current face.
    ASSERT_TRUE(controller_->SetCurrentFace(cabinet_->GetGameObject()));
  }

  FaceNodesGraph& Graph() { return component_->Graph(); }

  // The cutscene gets a length but no camera track, which is enough for tests that care about
  // start, queue and end. It belongs to scene_, so callers don't free it.
  engine::Cutscene* MakeCutscene(const std::string& name, float length) {
    auto* cutscene = GameObject::CreateIn(scene_, name)->AddComponent<engine::Cutscene>();
    cutscene->SetLength(length);
    return cutscene;
  }

  Face* cabinet_ = nullptr;
  Face* left_ = nullptr;
  Face* right_ = nullptr;
  FaceNodesGraphComponent* component_ = nullptr;
};

TEST_F(FaceNodesTest, FocusRunsAtItsSpeedFactorAndReleasesItsOneBlockWhenFinished) {
  FocusOnFaceNode& focus = Graph().focus;
  focus.In(left_->GetGameObject(), 2.0f);
  EXPECT_FLOAT_EQ(driver_->SpeedFactor(), 2.0f);  // set after the move reset it
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  focus.In(right_->GetGameObject(), 2.0f);  // another focus while moving: still one block
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  ASSERT_TRUE(StepUntilIdle());
  Step();
  EXPECT_EQ(controller_->CurrentFace(), right_);
  // At least one rather than exactly one: the focus on the left face was replaced by the one on
  // the right, and a replaced focus also ends as finished, so both may be counted.
  EXPECT_GE(Graph().FinishedOf(&focus), 1);
  EXPECT_FALSE(focus.HoldsBlock());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

TEST_F(FaceNodesTest, FocusOnTheShownFaceOrOnAnObjectWithoutAFaceReleasesAtOnce) {
  FocusOnFaceNode& focus = Graph().focus;
  // SetUp has already made the cabinet the current face, so there is nowhere to move. Finished is
  // expected inside the call, with no Step in between.
  focus.In(cabinet_->GetGameObject());
  EXPECT_EQ(Graph().FinishedOf(&focus), 1);
  EXPECT_EQ(controller_->InputBlockCount(), 0);

  // The count stays at 1 here, so this call raised no Finished: a target without a Face logs an
  // error and leaves no block behind, but does not continue the chain.
  focus.In(GameObject::CreateIn(scene_, "Plain"));
  EXPECT_EQ(Graph().FinishedOf(&focus), 1);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Plain' has no Face"));

  // Disabling the graph while a focus runs lets the block go too.
  focus.In(right_->GetGameObject());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  // Checked without a Step, so the block has to go during the disable itself and not on a later
  // update.
  component_->SetEnabled(false);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

// Another move takes the camera while the node's focus is awaited: the camera ends the node's
// waiter as finished, so its chain goes on and its block goes.
TEST_F(FaceNodesTest, AFocusWhoseMoveIsReplacedFinishesAndLetsItsBlockGo) {
  FocusOnFaceNode& focus = Graph().focus;
  focus.In(left_->GetGameObject());
  ASSERT_EQ(controller_->InputBlockCount(), 1);
  // The controller is called directly, so the move that takes over has no tie to the node. The
  // checks below run before any Step: the node's waiter must be ended within this call.
  ASSERT_TRUE(controller_->FocusOnFace(right_->GetGameObject(), nullptr, false, nullptr, false));
  EXPECT_EQ(Graph().FinishedOf(&focus), 1) << "ended as finished";
  EXPECT_FALSE(focus.HoldsBlock());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  ASSERT_TRUE(StepUntilIdle());
  Step();
  EXPECT_EQ(controller_->CurrentFace(), right_);
  // Still 1 after the camera has arrived on the right face: the waiter ended by the replacement is
  // not called a second time when the other move completes.
  EXPECT_EQ(Graph().FinishedOf(&focus), 1);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

// Two transition cutscenes asked for in one frame both play, the second once the first has
// ended; each node hears only its own cutscene's end, and the camera ends on the second's face.
TEST_F(FaceNodesTest, ACutsceneAskedForWhileAnotherPlaysWaitsItsTurnAndBothFinish) {
  engine::Cutscene* first = MakeCutscene("Sweep", 0.5f);
  engine::Cutscene* second = MakeCutscene("Other", 0.5f);
  std::vector<std::string> heard;
  // The handler writes to heard by reference. The subscription is declared after the vector, so it
  // is destroyed first and cannot outlast what it writes to.
  engine::ScopedSubscription listening = controller_->CutsceneFinished.Add(
      [&heard](engine::Object*, const CutsceneEventArgs& e) { heard.push_back(e.Name); });
  // No Step separates the two calls, so both requests fall in the same frame and the second finds
  // the first already playing.
  Graph().cutscene.In(first->GetGameObject(), left_->GetGameObject());
  Graph().other_cutscene.In(second->GetGameObject(), right_->GetGameObject());
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_FALSE(second->IsPlaying()) << "waits its turn";
  EXPECT_EQ(controller_->QueuedCutscenes(), std::vector<engine::Cutscene*>{second});
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 1; }, 600));
  // The state at the handover: one end has been heard, the queue is empty and the second cutscene
  // is already running. Input is still blocked, so the player gets no gap between the two.
  EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 1);
  EXPECT_EQ(Graph().FinishedOf(&Graph().other_cutscene), 0);
  EXPECT_TRUE(second->IsPlaying()) << "started as the first ended";
  EXPECT_TRUE(controller_->IsInputBlocked());
  EXPECT_TRUE(controller_->QueuedCutscenes().empty());
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 600));
  EXPECT_EQ(heard, (std::vector<std::string>{"Sweep", "Other"}));
  EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 1);
  EXPECT_EQ(Graph().FinishedOf(&Graph().other_cutscene), 1);
  EXPECT_EQ(controller_->CurrentFace(), right_);
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Broken data ends the chain at the node with an error that names the cutscene; nothing is
// asked of the controller.
TEST_F(FaceNodesTest, ATriggerWithoutItsCutsceneOrEndFaceEndsItsChainWithAnError) {
  engine::Cutscene* sweep = MakeCutscene("Sweep", 0.5f);
  GameObject* plain = GameObject::CreateIn(scene_, "Plain");
  // Each row breaks one thing only, so the expected error can be tied to it: a null object, an
  // object without a Cutscene, and a valid cutscene whose end object has no Face.
  struct Case {
    const char* what;
    GameObject* cutscene;
    GameObject* end_face;
    const char* error;
  };
  const Case cases[] = {
      {"no object", nullptr, left_->GetGameObject(), "the cutscene object does not exist"},
      {"no cutscene on it", plain, left_->GetGameObject(), "the object Plain has no cutscene"},
      {"no end face", sweep->GetGameObject(), plain, "the cutscene Sweep has no end face"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row because exactly one error is expected per call. The recorded senders
    // are not cleared, so the zero count below covers the earlier rows as well.
    Logged().Clear();
    Graph().cutscene.In(c.cutscene, c.end_face);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    EXPECT_FALSE(controller_->IsCutscenePlaying());
    EXPECT_FALSE(sweep->IsPlaying());
    // A few steps give a late Finished the chance to show up before its absence is checked.
    Step(3);
    EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 0);
  }
}

// A second In while the step waits for its cutscene, playing or queued behind another, is
// ignored: the cutscene plays once and Finished comes once. Once it has come, an In plays again.
TEST_F(FaceNodesTest, AnInWhileTheStepWaitsIsIgnoredAndTheCutscenePlaysOnce) {
  for (bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "queued" : "playing");
    // The same node runs in both passes, so without this the second pass would start from the two
    // ends counted in the first.
    Graph().senders.clear();
    engine::Cutscene* before = MakeCutscene("Before", 0.5f);
    engine::Cutscene* sweep = MakeCutscene("Sweep", 0.5f);
    std::vector<std::string> heard;
    engine::ScopedSubscription listening = controller_->CutsceneFinished.Add(
        [&heard](engine::Object*, const CutsceneEventArgs& e) { heard.push_back(e.Name); });
    // In the queued pass another node's cutscene takes the camera first, which sends the sweep
    // into the queue. In the other pass the sweep starts at once.
    if (queued) Graph().other_cutscene.In(before->GetGameObject(), right_->GetGameObject());
    Graph().cutscene.In(sweep->GetGameObject(), left_->GetGameObject());
    // Cleared between the two calls, so the warning looked for below can only come from the
    // repeated one.
    Logged().Clear();
    Graph().cutscene.In(sweep->GetGameObject(), left_->GetGameObject());
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is ignored")) << Logged().Dump();
    // The queued pass holds one entry, not two: the repeated In added nothing. In the playing pass
    // the queue stays empty, so the repeat was not put behind the running cutscene either.
    EXPECT_EQ(controller_->QueuedCutscenes().size(), queued ? 1u : 0u);
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 900));
    Step(3);
    std::vector<std::string> expected{"Sweep"};
    if (queued) expected.insert(expected.begin(), "Before");
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 1);
    // The sweep is last to play in both passes, so its end face is where the camera rests, even
    // though the queued pass visited the right face before it.
    EXPECT_EQ(controller_->CurrentFace(), left_);

    Graph().cutscene.In(sweep->GetGameObject(), right_->GetGameObject());
    EXPECT_TRUE(sweep->IsPlaying()) << "no longer waiting: it plays again";
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 600));
    // Three calls to In have been made in this pass and two were accepted, hence 2.
    EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 2);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  }
}

// A start that waited its turn and cannot happen when it comes (the end face has no view, or
// the camera rig has no driver any more) ends the step's wait with the error: no Finished, the
// step is not left waiting (a save would record it and every load start it again) and input is
// free.
TEST_F(FaceNodesTest, AQueuedStartThatCannotHappenEndsTheStepsWait) {
  struct Case {
    const char* what;
    bool viewless_face;
  };
  for (const Case& c : {Case{"a face without a view", true}, Case{"no camera driver", false}}) {
    SCOPED_TRACE(c.what);
    Graph().senders.clear();
    engine::Cutscene* before = MakeCutscene("Before", 0.5f);
    engine::Cutscene* sweep = MakeCutscene("Sweep", 0.5f);
    GameObject* end_face = left_->GetGameObject();
    // The component is added by hand instead of through MakeFace, so the face has no view.
    // Unlocking it rules out a lock as the reason for the refusal.
    if (c.viewless_face) {
      end_face = GameObject::CreateIn(scene_, "Viewless");
      end_face->AddComponent<Face>()->Unlock();
    }
    Graph().other_cutscene.In(before->GetGameObject(), right_->GetGameObject());
    Graph().cutscene.In(sweep->GetGameObject(), end_face);
    // Both conditions are needed for the test to mean anything: the start must still be pending
    // and the step must be waiting on it before the start is made impossible.
    ASSERT_EQ(controller_->QueuedCutscenes(), std::vector<engine::Cutscene*>{sweep});
    ASSERT_TRUE(Graph().cutscene.AwaitsFinished());
    // The rig is swapped only after the request was accepted and queued, so the missing driver is
    // discovered when the queued start comes due, not when it is asked for.
    if (!c.viewless_face)
      controller_->SetCameraRig(GameObject::CreateIn(scene_, "Bare")->GetTransform());
    Logged().Clear();
    // Waits for the first cutscene's own Finished, because its end is what brings the queued start
    // up. It must still complete normally in the row where the rig was swapped.
    ASSERT_TRUE(StepUntil([&] { return Graph().FinishedOf(&Graph().other_cutscene) == 1; }, 600));
    Step(3);
    EXPECT_FALSE(sweep->IsPlaying());
    EXPECT_FALSE(Graph().cutscene.AwaitsFinished()) << "its wait ended";
    EXPECT_EQ(Graph().FinishedOf(&Graph().cutscene), 0);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "needs the camera driver and a face"))
        << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "the chain ends here"))
        << Logged().Dump();
    EXPECT_FALSE(controller_->IsInputBlocked());
    // Puts the driver back as the rig, so a row added after the driverless one would start with a
    // working camera.
    controller_->SetCameraRig(driver_->GetTransform());
  }
}

// A transition cutscene destroyed with its scene while it plays, and another asked for before
// the camera has taken the view back: the destroyed one's waiter hears its end without a
// cutscene, and the next one's end calls only its own.
TEST_F(FaceNodesTest, ACutsceneDestroyedWhilePlayingLeavesNoWaiterForTheNextOnesEnd) {
  // A scene of its own lets the unload destroy the cutscene and its shot while the faces, the
  // graph and the controller in scene_ stay.
  engine::Scene* area = MakeScene("Area");
  auto* gone = GameObject::CreateIn(area, "Gone")->AddComponent<engine::Cutscene>();
  gone->SetLength(2.0f);
  engine::Transform* shot = GameObject::CreateIn(area, "Shot")->GetTransform();
  shot->SetPositionAndRotation({3, 3, -6}, engine::Quaternion::Euler(30, 0, 0));
  gone->AddCameraTrack()->AddShot(shot, 0.0f, 2.0f, 50.0f);
  // Keeps the pointer passed at each end, so the checks can tell an end reported with null from
  // one that names a cutscene, and can see a second call.
  std::vector<engine::Cutscene*> gone_heard;
  ASSERT_TRUE(controller_->PlayTransitionCutscene(
      gone, right_, nullptr, [&gone_heard](engine::Cutscene* c) { gone_heard.push_back(c); }));
  // Five steps into a cutscene of two seconds. The assertion that follows makes sure it was still
  // running when its scene is unloaded.
  Step(5);
  ASSERT_TRUE(controller_->IsCutscenePlaying());
  engine::SceneManager::UnloadSceneAsync(area);
  Step();
  ASSERT_EQ(engine::SceneManager::GetSceneByName("Area"), nullptr);

  engine::Cutscene* sweep = MakeCutscene("Sweep", 0.5f);
  // Asked for right after the unload. The new cutscene must start at once instead of queueing
  // behind the destroyed one, and by the time In returns the old waiter has been told.
  Graph().cutscene.In(sweep->GetGameObject(), left_->GetGameObject());
  EXPECT_TRUE(sweep->IsPlaying());
  EXPECT_EQ(gone_heard, std::vector<engine::Cutscene*>{nullptr}) << "ended without a cutscene";
  ASSERT_TRUE(StepUntil([&] { return Graph().FinishedOf(&Graph().cutscene) == 1; }, 600));
  Step(3);
  // Compared again after the sweep has ended: still a single null entry, so the old waiter was
  // dropped once called and did not hear the sweep.
  EXPECT_EQ(gone_heard, std::vector<engine::Cutscene*>{nullptr})
      << "the destroyed one's waiter heard the next one's end";
  EXPECT_EQ(controller_->CurrentFace(), left_);
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(FaceNodesTest, LockAndUnlockSkipTargetsWithoutAFace) {
  GameObject* plain = GameObject::CreateIn(scene_, "Plain");
  // The null and the faceless object stand between the two faces, so the right one is locked only
  // if a bad entry is skipped without ending the loop.
  Graph().lock.In({left_->GetGameObject(), nullptr, plain, right_->GetGameObject()});
  EXPECT_TRUE(left_->IsLocked());
  EXPECT_TRUE(right_->IsLocked());
  // The left face is not in this list and has to stay locked: unlocking touches the named targets
  // only.
  Graph().unlock.In({right_->GetGameObject(), plain});
  EXPECT_TRUE(left_->IsLocked());
  EXPECT_FALSE(right_->IsLocked());
}

TEST_F(FaceNodesTest, AShakeFollowsItsCurvesOverOneSecondOfScaledTime) {
  auto* helper = driver_->GetGameObject()->AddComponent<CameraShakeHelper>();
  CameraShakeData quake;
  quake.SetName("Quake");
  // Over its one second, the speed curve gives t and the magnitude curve 2t. Different slopes show
  // that each curve drives its own driver field.
  quake.speed_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  quake.magnitude_curve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  helper->SetShakes({&quake});
  // A name the helper doesn't have starts nothing.
  Graph().shake.In("Unknown");
  EXPECT_FALSE(driver_->IsShaking());
  Graph().shake.In("Quake", 1.0f, 1.0f);
  EXPECT_TRUE(driver_->IsShaking());
  // Four steps of 0.125 s bring the shake to t = 0.5, so the speed is 0.5 and the magnitude 2 *
  // 0.5 = 1.
  Step(4, 0.125f);
  EXPECT_NEAR(driver_->noise_speed, 0.5f, 1e-4f);
  EXPECT_NEAR(driver_->noise_magnitude, 1.0f, 1e-4f);
  engine::Time::SetTimeScale(0.0f);
  // Eight steps of 0.125 s are a full second of unscaled time. A shake running on that clock would
  // be over by now; this one has to stand still at t = 0.5.
  Step(8, 0.125f);
  EXPECT_NEAR(driver_->noise_speed, 0.5f, 1e-4f);  // paused
  engine::Time::SetTimeScale(1.0f);
  // Another 0.5 s of scaled time completes the second. The shake stops and the helper disables
  // itself.
  Step(4, 0.125f);
  EXPECT_FALSE(driver_->IsShaking());
  EXPECT_FALSE(helper->Enabled());
}

TEST_F(FaceNodesTest, CopyTransformInLocalOrWorldSpace) {
  GameObject* a = GameObject::Create("A", GameObject::CreateIn(scene_, "PA")->GetTransform());
  GameObject* b = GameObject::Create("B", GameObject::CreateIn(scene_, "PB")->GetTransform());
  // Parents at different positions make local and world coordinates differ, so copying in the
  // wrong space would give a visibly different result.
  a->GetTransform()->Parent()->SetPosition({10, 0, 0});
  b->GetTransform()->Parent()->SetPosition({0, 5, 0});
  a->GetTransform()->SetLocalPosition({1, 2, 3});
  a->GetTransform()->SetLocalScale({2, 2, 2});
  struct Case {
    bool local;
    Vector3 local_position;
    Vector3 position;
  };
  // In the local row B takes (1, 2, 3) under its parent at (0, 5, 0), which is (1, 7, 3) in the
  // world. In the world row B goes to A's world position, (10 + 1, 2, 3) = (11, 2, 3), so its
  // local position is (11, 2 - 5, 3) = (11, -3, 3).
  for (const Case& c : {Case{true, {1, 2, 3}, {1, 7, 3}}, Case{false, {11, -3, 3}, {11, 2, 3}}}) {
    SCOPED_TRACE(c.local);
    Graph().copy.In(a, b, c.local);
    EXPECT_NEAR(Vector3::Distance(b->GetTransform()->LocalPosition(), c.local_position), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(b->GetTransform()->Position(), c.position), 0, 1e-4f);
    // A is scaled by 2, yet B keeps its 1 in both modes: scale is not part of the copy.
    EXPECT_EQ(b->GetTransform()->LocalScale().x, 1.0f);
  }
}

TEST_F(FaceNodesTest, WaitForTouchConsumesTheNextTouch) {
  WaitForTouchNode& wait = Graph().wait_for_touch;
  wait.In();
  // The tap lands on the left face, a target the camera could otherwise move to. The node takes
  // it: the receiver counts no touch, the camera stays idle and the cabinet remains current.
  Tap(0, ScreenPointOf(left_->GetTransform()->Position()));
  EXPECT_EQ(Graph().FinishedOf(&wait), 1);
  EXPECT_FALSE(input_->HasInterceptor());
  EXPECT_EQ(receiver_->TouchCount(), 0);
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(controller_->CurrentFace(), cabinet_);
}

TEST_F(FaceNodesTest, WaitForTouchLetsGoWhenItsGraphIsDisabledOrGone) {
  Graph().wait_for_touch.In();
  ASSERT_TRUE(input_->HasInterceptor());
  component_->SetEnabled(false);
  EXPECT_FALSE(input_->HasInterceptor());

  component_->SetEnabled(true);
  Graph().wait_for_touch.In();
  // From here component_ points to a destroyed object, so the rest of the test builds a graph
  // component of its own.
  engine::DestroyImmediate(component_->GetGameObject());
  EXPECT_FALSE(input_->HasInterceptor());

  // Someone else's interceptor installed later is theirs to clear.
  auto* other = GameObject::CreateIn(scene_, "Other")->AddComponent<FaceNodesGraphComponent>();
  Step();
  other->Graph().wait_for_touch.In();
  // Set straight on the input, replacing the node's interceptor while the node was still waiting.
  // Disabling the graph must then leave the newcomer alone.
  input_->SetTouchInterceptor([](const engine::Vector2&) { return false; });
  other->SetEnabled(false);
  EXPECT_TRUE(input_->HasInterceptor());
}

TEST_F(FaceNodesTest, WaitForTouchAndOtherClaimantsNeverClearEachOthersInterceptor) {
  WaitForTouchNode& wait = Graph().wait_for_touch;
  TouchInterceptorClaim earlier;
  ASSERT_TRUE(earlier.Install([](const engine::Vector2&) { return true; }));
  // The node installs over the earlier claim, which is therefore no longer the current one when it
  // is released below.
  wait.In();
  EXPECT_TRUE(wait.IsArmed());
  earlier.Release();
  EXPECT_TRUE(wait.IsArmed()) << "an earlier claimant letting go leaves the node's in place";

  TouchInterceptorClaim later;
  int later_touches = 0;
  ASSERT_TRUE(later.Install([&](const engine::Vector2&) {
    ++later_touches;
    return false;
  }));
  // Only the most recent claim is current, so the later install disarms the node without the node
  // being told to stop. The tap then reaches the later handler alone.
  EXPECT_FALSE(wait.IsArmed()) << "handed over";
  Tap(0, ScreenPointOf(left_->GetTransform()->Position()));
  EXPECT_EQ(later_touches, 1);
  EXPECT_EQ(Graph().FinishedOf(&wait), 0);
  component_->SetEnabled(false);
  EXPECT_TRUE(later.IsCurrent()) << "the node's owner going away keeps the later one";
}

TEST_F(FaceNodesTest, LevelCompleteAndLockedTouch) {
  GameObject* box = GameObject::CreateIn(scene_, "Box");
  auto* item = box->AddComponent<PuzzleItem>();
  // The node and the puzzle item share nothing but their game object; the test makes no other link
  // between them.
  auto* locked = box->AddComponent<LockedTouchEventNode>();
  int heard = 0;
  locked->OnLockedTouch.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, locked);
    ++heard;
  });
  Step();
  item->RaiseLockedTouch();
  item->RaiseLockedTouch();
  // Two raises give two events: the node does not stop listening after the first.
  EXPECT_EQ(heard, 2);

  Graph().level_complete.In();
  // The state is expected right after In, with no Step between.
  EXPECT_EQ(controller_->State(), CindralController::kLevelComplete);
}

}  // namespace
}  // namespace cindral
