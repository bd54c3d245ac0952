// The rail pull: the button starting the pull animation, whose events start both objects by
// name; the first object's arrival, the second's solve; the reverse pull giving the button
// back; other objects ignored; and every machine state through the save.
#include "game/puzzles/machines/PuzzleItemRailPull.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Transform;
using engine::Vector3;

class PuzzleItemRailPullTest : public testing::FamilyTest {
 protected:
  // Both items are defined as active before the scene that uses them is made. The save test runs
  // this again after each Restart, so it must leave a state from which Make can build everything
  // anew.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Pull", "Button"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  Transform* Spot(const std::string& name, const Vector3& at) {
    Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    return t;
  }
  // Each point becomes an object of its own named after the rail, so RailA gets RailAP0 and
  // RailAP1. The rail is left disabled, because only the pull may set an object moving along it.
  RailFollower* Rail(const std::string& name, std::vector<Vector3> points) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    auto* rail = object->AddComponent<RailFollower>();
    std::vector<engine::Ref<Transform>> refs;
    for (size_t i = 0; i < points.size(); ++i)
      refs.emplace_back(Spot(name + "P" + std::to_string(i), points[i]));
    rail->SetPoints(std::move(refs));
    rail->SetSpeed(4.0f);
    rail->SetSmoothing(1.0f);
    rail->SetEnabled(false);
    return rail;
  }

  // The first object rides rail A (listed by the feeder circle); the second goes round the
  // circle from 18.8 degrees and leaves it onto rail B at 10 degrees.
  void Make(bool start = true, bool with_events = true) {
    // The first object stands on the first point of rail A, so its arrival shows as y going from 0
    // to 2. The second stands where rail B begins and ends at z = -2.
    first_ = Spot("First", {-3, 0, 0});
    second_ = Spot("Second", {0, 0, 0});
    rail_a_ = Rail("RailA", {{-3, 0, 0}, {-3, 2, 0}});
    engine::GameObject* circle_object = engine::GameObject::CreateIn(game_scene_, "Circle");
    circle_ = circle_object->AddComponent<CircleFollower>();
    circle_->SetRadius(1.0f);
    circle_->SetSpeed(20.0f);
    circle_->SetEnabled(false);
    rail_b_ = Rail("RailB", {{0, 0, 0}, {0, 0, -2}});
    circle_->SetStations({CircleFollower::Station{engine::Ref<RailFollower>(rail_b_), 10.0f}});
    circle_->AlignStations();
    feeder_ = engine::GameObject::CreateIn(game_scene_, "Feeder")->AddComponent<CircleFollower>();
    feeder_->SetStations({CircleFollower::Station{engine::Ref<RailFollower>(rail_a_), 0.0f}});
    feeder_->SetEnabled(false);
    button_ = MakeItem<PuzzleItemButton>("Button", {0, 0, 10});
    pull_ = MakeItem<PuzzleItemRailPull>("Pull", {0, 5, 20});
    animation_ = pull_->GetGameObject()->AddComponent<engine::Animation>();
    // The clip must not run by itself, since the tests check that the press is what starts it.
    animation_->SetPlayAutomatically(false);
    clip_ = std::make_unique<engine::AnimationClip>("Pull", 2.0f);
    // In a clip of 2 seconds the events come at 0.5 and 1.5, naming the functions that start each
    // object. Without them the clip still plays but neither object sets off, which lets a test
    // look at the button and the playback alone.
    if (with_events) {
      engine::AnimationEvent first;
      first.time = 0.5f;
      first.function_name = "StartFirstObject";
      engine::AnimationEvent second;
      second.time = 1.5f;
      second.function_name = "StartSecondObject";
      clip_->SetEvents({first, second});
    }
    // The animation gets a raw pointer while the fixture owns the clip through clip_, so the clip
    // has to last as long as the scene. Make replaces it only in a scene rebuilt after Restart.
    animation_->AddClip(clip_.get());
    pull_->SetObjects(first_, second_);
    pull_->SetPullButton(button_);
    pull_->SetRails({engine::Ref<CircleFollower>(circle_), engine::Ref<CircleFollower>(feeder_)},
                    rail_a_, circle_);
    pull_->SetPullAnimation(animation_, "Pull");
    pull_->FirstObjectArrived.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++first_arrivals_; });
    // With start false no step is taken, so a save can be loaded before the items have started.
    if (start) Step();
  }
  void Press() { Tap(button_->GetTransform()->Position()); }
  engine::AnimationState* PullState() { return animation_->GetState("Pull"); }

  Transform* first_ = nullptr;
  Transform* second_ = nullptr;
  RailFollower* rail_a_ = nullptr;
  RailFollower* rail_b_ = nullptr;
  CircleFollower* circle_ = nullptr;
  CircleFollower* feeder_ = nullptr;
  PuzzleItemButton* button_ = nullptr;
  PuzzleItemRailPull* pull_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::unique_ptr<engine::AnimationClip> clip_;
  int first_arrivals_ = 0;
};

TEST_F(PuzzleItemRailPullTest, ThePullAnimationStartsBothObjectsThroughToTheSolve) {
  Make();
  Press();
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled) << "no second press while pulling";
  EXPECT_TRUE(circle_->Engaged());
  EXPECT_TRUE(feeder_->Engaged());
  EXPECT_TRUE(PullState()->Enabled());
  // The press only starts the clip; the machine stays idle until the event at 0.5 seconds.
  EXPECT_EQ(pull_->MachineState(), PuzzleItemRailPull::kIdle);
  int presses = 0;
  // The handler is added after the first press, so the count can only come from the second one.
  button_->ButtonPressed.Add([&presses](engine::Object*, const engine::EventArgs&) { ++presses; });
  Press();
  EXPECT_EQ(presses, 0) << "a second press while the pull runs reaches nothing";

  ASSERT_TRUE(StepUntil([&] { return pull_->MachineState() == PuzzleItemRailPull::kFirstMoving; }));
  EXPECT_EQ(rail_a_->Target(), first_);
  ASSERT_TRUE(StepUntil([&] { return pull_->FirstArrived(); }));
  EXPECT_EQ(pull_->MachineState(), PuzzleItemRailPull::kFirstArrived);
  EXPECT_EQ(first_arrivals_, 1);
  EXPECT_NEAR(first_->Position().y, 2.0f, 1e-3f);

  ASSERT_TRUE(
      StepUntil([&] { return pull_->MachineState() == PuzzleItemRailPull::kSecondMoving; }));
  EXPECT_EQ(circle_->Target(), second_);
  EXPECT_FLOAT_EQ(circle_->Angle(), 18.8f) << "the speed setting is the circle's start";
  ASSERT_TRUE(StepUntil([&] { return pull_->IsSolved(); }, 600));
  EXPECT_EQ(pull_->MachineState(), PuzzleItemRailPull::kSecondArrived);
  EXPECT_TRUE(pull_->SecondArrived());
  EXPECT_NEAR(second_->Position().z, -2.0f, 1e-3f);
  // The second object's arrival must not be counted as another arrival of the first.
  EXPECT_EQ(first_arrivals_, 1);
}

// Built without clip events so that no object sets off and only the button, the circles and the
// playback are in play.
TEST_F(PuzzleItemRailPullTest, TheReversePullPlaysBackAndGivesTheButtonBack) {
  Make(true, /*with_events=*/false);
  Press();
  Step(10);
  // Sent by name, the way an animation event or a script would reach the function.
  pull_->GetGameObject()->SendMessage("ReversePull");
  EXPECT_FALSE(circle_->Engaged());
  EXPECT_FALSE(feeder_->Engaged());
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(button_->IsPressed());
  // The playback is set to the clip's end, normalized time 1, with speed -1. It therefore runs
  // back from the last frame, wherever the forward pull had got to.
  EXPECT_FLOAT_EQ(PullState()->NormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(PullState()->Speed(), -1.0f);
  EXPECT_TRUE(PullState()->Enabled());
}

// The rail's Arrived event is raised by hand, so no object has to travel. With both circles
// engaged it leaves the button disabled; with one of the two disengaged it is enough to give the
// button back.
TEST_F(PuzzleItemRailPullTest, AnArrivalWhileAGroupIsDisengagedReenablesTheButton) {
  Make(true, /*with_events=*/false);
  Press();
  ASSERT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  rail_b_->Arrived.Invoke(rail_b_);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled) << "every group engaged";
  feeder_->SetEngaged(false);
  rail_b_->Arrived.Invoke(rail_b_);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
}

// Rail B delivers first an unrelated object and then null. Neither is the second object, so the
// pull must neither solve nor change state.
TEST_F(PuzzleItemRailPullTest, AnotherObjectArrivingChangesNothing) {
  Make();
  Transform* stranger = Spot("Stranger", {5, 0, 0});
  RailDeliveredEventArgs args;
  args.target = stranger;
  rail_b_->ArrivedWithObject.Invoke(rail_b_, args);
  args.target = nullptr;
  rail_b_->ArrivedWithObject.Invoke(rail_b_, args);
  EXPECT_EQ(pull_->MachineState(), PuzzleItemRailPull::kIdle);
  EXPECT_FALSE(pull_->IsSolved());
  EXPECT_EQ(first_arrivals_, 0);
}

TEST_F(PuzzleItemRailPullTest, DestroyedItNoLongerHearsTheRailsOrTheButton) {
  Make();
  // The pull is gone at once, and pull_ must not be used after this. The checks below read only
  // the circle and the fixture's own counter.
  engine::DestroyImmediate(pull_->GetGameObject());
  Press();
  RailDeliveredEventArgs args;
  args.target = second_;
  rail_b_->ArrivedWithObject.Invoke(rail_b_, args);
  rail_a_->Arrived.Invoke(rail_a_);
  EXPECT_FALSE(circle_->Engaged()) << "the press reached nobody";
  EXPECT_EQ(first_arrivals_, 0);
}

// Each state is reached by real play, saved, and loaded into a scene built anew. A motion that was
// under way starts over from its beginning, while an object that had arrived stays where it was
// saved.
TEST_F(PuzzleItemRailPullTest, EveryMachineStateComesBackFromTheSave) {
  struct Case {
    int state;
    bool first_moving, second_moving;
  };
  // The two flags say which motion should be running after the load. In the idle and arrived
  // states no rail or circle may have taken an object up again.
  const Case cases[] = {
      {PuzzleItemRailPull::kIdle, false, false},
      {PuzzleItemRailPull::kFirstMoving, true, false},
      {PuzzleItemRailPull::kFirstArrived, false, false},
      {PuzzleItemRailPull::kSecondMoving, false, true},
      {PuzzleItemRailPull::kSecondArrived, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Restart();
    SetUp();
    Make();
    Press();
    // For kIdle this holds at once, so that case saves while the clip is playing but before its
    // first event.
    ASSERT_TRUE(StepUntil([&] { return pull_->MachineState() == c.state; }, 600));
    // Moves the object off its starting point, so a restart can be told from a motion that
    // resumes.
    if (c.first_moving || c.second_moving) Step(3);  // part way along
    const Vector3 first_at = first_->LocalPosition();
    const Vector3 second_at = second_->LocalPosition();
    const std::string saved = SavedGameScene();

    Restart();
    SetUp();
    // The step is held back so that the start sees the loaded state.
    Make(/*start=*/false);
    LoadGameScene(saved);
    Step();
    EXPECT_EQ(pull_->MachineState(), c.state);
    EXPECT_EQ(rail_a_->Target() == first_, c.first_moving) << "the first motion restarted";
    EXPECT_EQ(circle_->Target() == second_, c.second_moving) << "the second motion restarted";
    const bool first_home = !pull_->FirstArrived();
    const bool second_home = !pull_->SecondArrived();
    if (first_home) {
      // The slack of 0.2 leaves room for the step taken after the load, in which a restarted
      // motion may already have moved the object a little.
      EXPECT_NEAR(first_->LocalPosition().y, 0.0f, 0.2f) << "back at rest, not where it stood";
    } else {
      EXPECT_NEAR((first_->LocalPosition() - first_at).Magnitude(), 0.0f, 1e-3f);
    }
    if (!second_home) {
      EXPECT_NEAR((second_->LocalPosition() - second_at).Magnitude(), 0.0f, 1e-3f);
    }
    EXPECT_EQ(pull_->IsSolved(), c.state == PuzzleItemRailPull::kSecondArrived);
  }
}

}  // namespace
}  // namespace cindral
