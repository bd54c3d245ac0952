// The two zoom-effect graphs, standing alone on scene objects through their components.
#include "game/camera/ShowSuperZoomEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/vscript/Debug.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptRuntime.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/ShowSuperZoomEffectComponent.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/camera/SuperZoomEffectTransitionComponent.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/save/AnimationSaver.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Ten steps of this length cover a one-second clip, which the step counts below rely on.
constexpr float kDt = 0.1f;

// An effect object with both graphs' one-second clips, a visibility controller, an object
// group and an animation saver.
class ZoomEffectGraphsTest : public testing::SaveTest {
 protected:
  // Builds the effect object first and the graphs on a separate object, so the effect reaches the
  // graphs only as a parameter.
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
    controller_ = CindralController::Instance();
    effect_ = GameObject::CreateIn(scene_, "SuperZoomEffect");
    animation_ = effect_->AddComponent<engine::Animation>();
    // Keeps the clips still until a graph plays them, so IsPlaying tells of the graph's work
    // alone.
    animation_->SetPlayAutomatically(false);
    for (const char* name :
         {ShowSuperZoomEffect::kClipName, SuperZoomEffectTransition::kClipName}) {
      // The fixture owns the clips and the Animation gets raw pointers, so clips_ has to keep them
      // for as long as the component uses them.
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
      // Local x runs from 0 to 1 over the second, so it shows how far the clip has got: 0.3 s
      // gives 0.3.
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              engine::AnimationCurve::Linear(0, 0, 1, 1));
      animation_->AddClip(clips_.back().get());
    }
    visibility_ = effect_->AddComponent<VisibilityController>();
    group_ = effect_->AddComponent<ObjectGroupToggle>();
    saver_ = effect_->AddComponent<AnimationSaver>();
    GameObject* graphs = GameObject::CreateIn(scene_, "Graphs");
    show_ = graphs->AddComponent<ShowSuperZoomEffectComponent>()->Graph();
    transition_ = graphs->AddComponent<SuperZoomEffectTransitionComponent>()->Graph();
    // Counters rather than flags, so an event raised twice would show.
    show_->BeginFinished.Add([this](engine::Object*, const engine::EventArgs&) { ++begun_; });
    show_->EndFinished.Add([this](engine::Object*, const engine::EventArgs&) { ++ended_; });
    // One frame lets the new components start before a test drives them.
    Step(1, kDt);
    // The object begins hidden, so a later visible state must come from the graph.
    visibility_->SetVisibleForReason(false, VisibilityReason::kScript);
  }

  engine::AnimationState* State(const char* clip) { return animation_->GetState(clip); }

  engine::Scene* scene_ = nullptr;
  CindralController* controller_ = nullptr;
  GameObject* effect_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  VisibilityController* visibility_ = nullptr;
  ObjectGroupToggle* group_ = nullptr;
  AnimationSaver* saver_ = nullptr;
  // Borrowed from the graph components, which own the logic.
  ShowSuperZoomEffect* show_ = nullptr;
  SuperZoomEffectTransition* transition_ = nullptr;
  int begun_ = 0;
  int ended_ = 0;
};

TEST_F(ZoomEffectGraphsTest, BeginAndEndPlayTheClipInAndOutAndRaiseTheirEvents) {
  ASSERT_NE(show_, nullptr);
  show_->BeginSuperZoomEffect(effect_);
  EXPECT_TRUE(visibility_->IsVisible());
  EXPECT_TRUE(animation_->IsPlaying(ShowSuperZoomEffect::kClipName));
  EXPECT_TRUE(controller_->IsInputBlocked());
  // 8 steps make 0.8 s, short of the one-second clip, so the event must still be out.
  Step(8, kDt);
  EXPECT_EQ(begun_, 0);
  // 13 steps in all make 1.3 s, past the clip's end with some frames to spare for the finish to be
  // noticed.
  Step(5, kDt);
  EXPECT_EQ(begun_, 1);
  // The input block lasts for the play and must be lifted once it has finished.
  EXPECT_FALSE(controller_->IsInputBlocked());

  show_->EndSuperZoomEffect(effect_);
  EXPECT_FLOAT_EQ(State(ShowSuperZoomEffect::kClipName)->Speed(), -1.0f);
  EXPECT_TRUE(controller_->IsInputBlocked());
  ASSERT_TRUE(StepUntil([&] { return ended_ == 1; }, 200));
  EXPECT_FALSE(visibility_->IsVisible());
  EXPECT_FALSE(controller_->IsInputBlocked());
  // Played backwards, the clip ends at its first key, where x is 0.
  EXPECT_NEAR(effect_->GetTransform()->LocalPosition().x, 0.0f, 1e-4f);
  // The pose the play left is saved: played backwards last.
  ASSERT_EQ(saver_->Records().size(), 1u);
  // There have been two plays but there is one record, and it holds the direction of the later,
  // backward one.
  EXPECT_FALSE(saver_->Records()[0].forward);
  // Ending the effect must not raise Begin Finished a second time.
  EXPECT_EQ(begun_, 1);
}

// Starts the second delay while the first is still running, to show that neither cancels the
// other. The block count is read after each stage and goes 2, 1, 0, as each call holds a block of
// its own.
TEST_F(ZoomEffectGraphsTest, TheTwoDelaysOfTheTransitionOverlap) {
  ASSERT_NE(transition_, nullptr);
  transition_->TeleportBackwards(effect_);
  Step(1, kDt);
  transition_->FocussedOnFace(effect_);  // 0.1 s later
  EXPECT_EQ(controller_->InputBlockCount(), 2);
  Step(3, kDt);  // 0.4 s: the backward play has begun, the group is still off
  // Both plays use this one clip, so the same state object is read again later to see the speed
  // turn from -1 to 1.
  engine::AnimationState* clip = State(SuperZoomEffectTransition::kClipName);
  EXPECT_TRUE(animation_->IsPlaying(SuperZoomEffectTransition::kClipName));
  EXPECT_FLOAT_EQ(clip->Speed(), -1.0f);
  EXPECT_FALSE(group_->IsPlaying());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  Step(5, kDt);  // 0.9 s: the group is on and the clip plays forward again
  EXPECT_TRUE(group_->IsPlaying());
  EXPECT_FLOAT_EQ(clip->Speed(), 1.0f);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  // The out-player's watch ends when the clip stops, and the group goes off.
  ASSERT_TRUE(StepUntil([&] { return !group_->IsPlaying(); }, 200));
}

// Wraps a valid graph but passes a version string of its own, to provoke the mismatch the test
// below expects.
class MismatchedGraphComponent : public engine::GraphComponent {
 public:
  MismatchedGraphComponent()
      : engine::GraphComponent(std::make_unique<ShowSuperZoomEffect>(), "0.0.1") {}
  static void RegisterType(engine::TypeBuilder<MismatchedGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

TEST_F(ZoomEffectGraphsTest, AVersionMismatchIsLoggedAndTheGraphRunsWithoutItsLogic) {
  // The type is registered before AddComponent creates it; the other test-only component below
  // does the same.
  engine::TypeRegistry::Global().Register<MismatchedGraphComponent>("MismatchedGraphComponent");
  auto* component = GameObject::CreateIn(scene_, "Old")->AddComponent<MismatchedGraphComponent>();
  // The component itself exists, but its logic is withheld; code that uses Logic() has to expect
  // null in this case.
  EXPECT_EQ(component->Logic(), nullptr);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "0.0.1"));
  EXPECT_TRUE(engine::Debug::IsBreakRequested());
  // Frames must pass without trouble even though there is no logic to update.
  Step(2, kDt);
}

// A declared host of both graphs, as a level graph nests them: its inputs pass the effect
// object found by name, and the end of the effect sets its flag.
class ZoomEffectHost : public engine::ScriptGraph {
 public:
  // The nested graphs are members, so they are already constructed when this body nests and links
  // them. Links go by text: the part after the dot has to match the socket names that the nested
  // graph declared with ExternalInput and ExternalOutput.
  ZoomEffectHost() {
    // Exposed under a name so that the test can read the flag from outside through VariableValue.
    Var("V001", false).Expose("ended");
    // The binding goes by object name, so this has to equal the name the fixture gives its effect
    // object.
    Bind("O001", "SuperZoomEffect");
    Node<engine::SetBoolNode>("N001");
    Nest("G001", show);
    Nest("G002", transition);
    ExternalInput("X001", "Begin");
    ExternalInput("X002", "End");
    ExternalInput("X003", "Teleport");
    Link("X001", "G001.BeginSuperZoomEffect");
    Link("X002", "G001.EndSuperZoomEffect");
    Link("X003", "G002.TeleportBackwards");
    // Feeds the bound object into the entry's parameter, which arrives as the first value of the
    // list that the entry's callback reads.
    Link("O001", "G001.BeginSuperZoomEffect.SuperZoomEffect");
    Link("O001", "G001.EndSuperZoomEffect.SuperZoomEffect");
    Link("O001", "G002.TeleportBackwards.SuperZoomEffect");
    // The outgoing socket name contains a space, exactly as in kEndFinished.
    Link("G001.End Finished", "N001.Set True");
    Link("N001.Target", "V001");
  }
  ShowSuperZoomEffect show;
  SuperZoomEffectTransition transition;
};

class ZoomEffectHostComponent : public engine::GraphComponent {
 public:
  ZoomEffectHostComponent() : engine::GraphComponent(std::make_unique<ZoomEffectHost>()) {}
  // Dereferences the logic, so it may be called only where the component has one.
  ZoomEffectHost& Graph() { return *LogicAs<ZoomEffectHost>(); }
  static void RegisterType(engine::TypeBuilder<ZoomEffectHostComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

TEST_F(ZoomEffectGraphsTest, ADeclaredHostLinksTheEntriesWithTheirParameterAndHearsTheEvents) {
  engine::TypeRegistry::Global().Register<ZoomEffectHostComponent>("ZoomEffectHostComponent");
  auto* host = GameObject::CreateIn(scene_, "Host")->AddComponent<ZoomEffectHostComponent>();
  // A frame for the host to start before its inputs are run.
  Step(1, kDt);
  ZoomEffectHost& graph = host->Graph();
  // Enters through the host's own input name, so the call has to travel along the link and bring
  // the effect object with it.
  ASSERT_TRUE(graph.RunExternalInput("Begin"));
  EXPECT_TRUE(visibility_->IsVisible());
  EXPECT_TRUE(animation_->IsPlaying(ShowSuperZoomEffect::kClipName));
  // The lifted input block marks the end of the play-in here, since the host links no Begin
  // Finished event.
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsInputBlocked(); }, 200));
  ASSERT_TRUE(graph.RunExternalInput("End"));
  // The flag turns true only if End Finished travels from the nested graph through the set node
  // into the host's variable.
  ASSERT_TRUE(StepUntil([&] { return graph.VariableValue("ended")->AsBool(); }, 200));
  EXPECT_FALSE(visibility_->IsVisible());
  ASSERT_TRUE(graph.RunExternalInput("Teleport"));
  ASSERT_TRUE(StepUntil([&] { return group_->IsPlaying(); }, 200)) << "the group on after 0.8 s";
  // Covers the whole run, linking included, and prints the log if an error turned up.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
