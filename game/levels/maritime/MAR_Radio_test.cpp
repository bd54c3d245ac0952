// The radio on its skeleton scene, by itself: the drop on its receiver by a finger, the reveal
// 0.3 s later, the switch turned both ways, the dial's hint across scenes, a save after the
// placement, and a gap in the scene.
#include "game/levels/maritime/MAR_Radio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/nodes/WaitNode.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace maritime;
// The lengths of the two clips the fixture makes. The waits in the tests are worked out from them,
// so a change here moves those waits as well.
constexpr float kRevealSeconds = 0.5f;
constexpr float kPoweredSeconds = 0.5f;

// Fixture that builds the radio graph on a skeleton scene and drives it by drops, taps and frame
// steps. Each Build assigns the skeleton and the raw pointers anew, so after Again() a test has to
// call Build before it uses component_, switch_ or dial_.
class MarRadioTest : public testing::MaritimeGraphTest {
 protected:
  // Declares the states and items first, then how each kind of object is made, then builds the
  // graph and runs one frame. A null shape leaves the scene whole, and an empty saved string
  // starts without loading a save.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string()) {
    Define(MAR_Radio::kSwitch, PuzzleItem::kActive);
    Define(kRadioReceiver, PuzzleItem::kActive);
    Define(MAR_Radio::kDial, PuzzleItem::kActive);
    DefineItem(MAR_Radio::kCorrectItem);
    // The wrong item: it is defined like the right one but is not in the receiver's expected list
    // below.
    DefineItem("MAR_Driftwood");
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    // The switch is held off as the level sets it, until the right item is in place.
    skeleton_->Kind("PuzzleItemSwitch", [](engine::GameObject& object) {
      // Far from the receiver, which sits at y -1.2, so that the two colliders stay well apart.
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* item = object.AddComponent<PuzzleItemSwitch>();
      item->SetStateDefinition(Definition(kGameScene, object.Name()));
      item->SetSpringBack(true);
    });
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({1.5f, -1.2f, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({MAR_Radio::kCorrectItem});
    });
    skeleton_->Kind("Animation", [this](engine::GameObject& object) {
      // Two objects share this kind and are told apart by name. The dial gets the reveal clip; the
      // other gets the powered clip and a light that starts disabled, which Powered() reads.
      const bool dial = object.Name() == MAR_Radio::kDial;
      GiveClip(&object, dial ? MAR_Radio::kRevealClip : MAR_Radio::kPoweredClip,
               dial ? kRevealSeconds : kPoweredSeconds);
      object.AddComponent<AnimationSaver>();
      if (!dial) object.AddComponent<engine::Light>()->SetEnabled(false);
    });
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      // The hint starts unavailable, so a later true from HintOffered() has to come from the
      // graph.
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
    // Runs after every kind is registered and before the graph is built, so a test can take an
    // object out of the scene in time.
    if (shape) shape(*skeleton_);
    // The dial's curiosity hint belongs to another scene, so no skeleton object registers it and
    // it is added here by hand. A save is loaded in the same callback, before the first Step.
    component_ = BuildGraph<MAR_RadioComponent, MAR_Radio>(*skeleton_, [&](engine::GameObject&) {
      hints_->AddHint(CrossSceneReference::MakeKey(kRadioHintScene, kRadioHintTarget), false);
      if (!saved.empty()) LoadGameScene(saved);
    });
    switch_ = Item<PuzzleItemSwitch>(MAR_Radio::kSwitch);
    dial_ = Item<PuzzleItemButton>(MAR_Radio::kDial);
    Step();
  }

  engine::GameObject* Receiver() const { return skeleton_->Find(kRadioReceiver); }
  // The object is looked up on each call and used without a null check, so it must be present in
  // the skeleton.
  engine::Animation* Clip(const char* object) const {
    return skeleton_->Find(object)->GetComponent<engine::Animation>();
  }
  bool Powered() const {
    return skeleton_->Find(MAR_Radio::kPowered)->GetComponent<engine::Light>()->Enabled();
  }
  bool HintOffered() const {
    return hints_->IsHintAvailable(Item<HintLink>(MAR_Radio::kHintObject));
  }
  bool CuriosityHint() const { return hints_->IsHintAvailableInScene(kRadioHintScene, kRadioHintTarget); }
  // The switch asked to move and given time to get there.
  void Turn(bool on) {
    switch_->SetOn(on);
    switch_->Wake();
    Step(90);
  }
  // Drops the right item and waits out the whole placement. With the 0.3 s delay and the 0.5 s
  // clip that is 0.8 s, and the extra 0.2 s leaves room for the steps after the clip.
  void Place() {
    DropOnObject(MAR_Radio::kCorrectItem, Receiver());
    StepSeconds(MAR_Radio::kRevealDelay + kRevealSeconds + 0.2f);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  // Borrowed pointers into the built scene; this class does not delete them.
  MAR_RadioComponent* component_ = nullptr;
  PuzzleItemSwitch* switch_ = nullptr;
  PuzzleItemButton* dial_ = nullptr;
};

// Checks the graph's text dump without building a scene. The node lines add up to 18, and the
// three method steps make the 21 in the total, so a node added to or dropped from the graph has to
// be matched here.
TEST_F(MarRadioTest, TheGraphHasItsEighteenNodesThreeMethodStepsAndThirteenVariables) {
  MAR_Radio graph;
  const std::string dump = Structure(graph);
  ExpectLines(dump, {"bindings 13\n", "  LogNode x2: N001 N018\n",
                     "  PlaceInventoryItemNode x1: N002\n", "  SetBoolNode x2: N003 N015\n",
                     "  ToggleComponentNode x2: N004 N009\n", "  WaitNode x1: N005\n",
                     "  PlaySavedAnimationNode x3: N006 N007 N008\n",
                     "  CompareBoolNode x1: N010\n", "  SetPuzzleStateNode x1: N011\n",
                     "  SetHintAvailableNode x3: N012 N013 N014\n", "  SaveProgressNode x1: N016\n",
                     "  SaveProgressAndCheckpointNode x1: N017\n",
                     "  MethodStepNode x3: M001 M002 M003\n", "nodes 21\n",
       "  O008 \"MAR_RadioSwitch\" kind PuzzleItemSwitch events PuzzleItemSwitch (Switch changed, On "
       "Solved, On UnSolved, LockedTouch)\n",
       "  O013 \"MAR_RadioDial\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved, On "
       "Unsolved)\n",
       "variables 4\n", "  ItemPlaced bool false exposed ItemPlaced\n",
       "  FirstSolve bool true exposed FirstSolve\n", "properties 1\n", "  P001 on O001\n",
       "external output X001 \"External_1\"\n", "per frame: N006 N007 N008 N005*\n",
       "subscriptions: node events 12, scene events 9, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Follows one placement from start to end: switch held off, wrong item refused, right item taken,
// pause, reveal, then hint and checkpoint. The order of the checks is part of the test, since
// several of them hold only at that moment.
TEST_F(MarRadioTest, TheRightItemFreesTheSwitchRevealsTheDialAfterAPauseThenOffersTheHintAndSaves) {
  Build();
  // Before: the switch is held off.
  Turn(true);
  EXPECT_FALSE(switch_->IsOn()) << "held off until the item is in place";
  // A wrong item stays in the inventory and changes nothing.
  DropOnObject("MAR_Driftwood", Receiver());
  Step(10);
  EXPECT_TRUE(inventory_->IsHeld("MAR_Driftwood"));
  EXPECT_FALSE(component_->GetItemPlaced());
  EXPECT_TRUE(Item<PuzzleItem>(kRadioReceiver)->IsActive());

  DropOnObject(MAR_Radio::kCorrectItem, Receiver());
  EXPECT_FALSE(inventory_->IsHeld(MAR_Radio::kCorrectItem));
  EXPECT_FALSE(Item<PuzzleItem>(kRadioReceiver)->IsActive()) << "the receiver is off";
  EXPECT_TRUE(component_->GetItemPlaced());
  // The receiver's own placing may hold input; the pause does not.
  EXPECT_FALSE(component_->Graph()->NodeAs<WaitNode>("N005")->HoldsBlock());
  // Counts frames until the reveal starts and turns them into seconds. The tolerance of two frames
  // allows for the delay ending between frames and for the clip starting a frame later.
  int frames = FramesUntil([&] { return Clip(MAR_Radio::kDial)->IsPlaying(); });
  EXPECT_NEAR(frames * kFrameTime, MAR_Radio::kRevealDelay, 2 * kFrameTime);
  // At least one rather than exactly one, because the receiver's own placing may hold a block at
  // the same time.
  EXPECT_GE(Blocks(), 1) << "blocked while the dial is revealed";
  EXPECT_FALSE(HintOffered());
  FramesUntil([&] { return !Clip(MAR_Radio::kDial)->IsPlaying(); });
  // Two frames for the steps that follow the end of the clip, where the block is released, the
  // hint offered and the checkpoint written.
  Step(2);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(HintOffered());
  EXPECT_TRUE(Checkpointed(MAR_Radio::kCheckpoint));
  EXPECT_EQ(CheckpointCount(MAR_Radio::kCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Runs the same on and off cycle twice, so that state left over from the first round would show in
// the second.
TEST_F(MarRadioTest, TheSwitchPowersOnAfterTheForwardClipAndOffAtOnceBothWaysAgain) {
  Build();
  Place();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Without this the second round could pass on the switch message logged in the first.
    Logged().Clear();
    switch_->SetOn(true);
    switch_->Wake();
    FramesUntil([&] { return switch_->IsOn(); });
    Step();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, MAR_Radio::kSwitchLog));
    EXPECT_TRUE(Clip(MAR_Radio::kPowered)->IsPlaying());
    EXPECT_FALSE(Powered()) << "only when the forward clip has finished";
    FramesUntil([&] { return !Clip(MAR_Radio::kPowered)->IsPlaying(); });
    Step(2);
    EXPECT_TRUE(Powered());

    switch_->SetOn(false);
    switch_->Wake();
    FramesUntil([&] { return !switch_->IsOn(); });
    Step();
    EXPECT_FALSE(Powered()) << "off at once";
    EXPECT_TRUE(Clip(MAR_Radio::kPowered)->IsPlaying()) << "while the clip runs backwards";
    // Waits 0.7 s, longer than the 0.5 s backward run, to show that the end of that run does not
    // switch the light on as the end of the forward run does.
    StepSeconds(kPoweredSeconds + 0.2f);
    EXPECT_FALSE(Powered());
  }
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Solved, unsolved, solved: available, unavailable, available; the first solve alone resets
// the countdown.
TEST_F(MarRadioTest, TheDialsCuriosityHintFollowsItsSolvesAndOnlyTheFirstResetsTheTimer) {
  Build();
  ASSERT_TRUE(component_->GetFirstSolve());
  // The state is set by hand, since this test does not go through the placement.
  dial_->SetState(PuzzleItem::kActive);
  Tap(dial_->GetTransform()->Position());
  Step();
  EXPECT_TRUE(CuriosityHint());
  EXPECT_FALSE(component_->GetFirstSolve());
  dial_->Unsolve();
  Step();
  EXPECT_FALSE(CuriosityHint());
  // The solved flag is cleared and the dial made active again, so that the second tap counts as a
  // new solve.
  dial_->ClearSolvedFlag();
  dial_->SetState(PuzzleItem::kActive);
  Tap(dial_->GetTransform()->Position());
  Step();
  EXPECT_TRUE(CuriosityHint());
  EXPECT_FALSE(component_->GetFirstSolve());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the placement, restored in a fresh World: the receiver stays off, the switch
// works, and nothing of the placement runs again.
TEST_F(MarRadioTest, ThePlacementComesBackFromASaveAndTheSwitchStillWorks) {
  Build();
  Place();
  ASSERT_TRUE(Checkpointed(MAR_Radio::kCheckpoint));
  // Taken before Again(), because the next Build loads it into the new scene.
  const std::string saved = SavedGameScene();
  Again();
  Build(nullptr, saved);
  Logged().Clear();
  EXPECT_FALSE(Item<PuzzleItem>(kRadioReceiver)->IsActive());
  // A placement run again would take 0.3 + 0.5 = 0.8 s. After one second it would have reached its
  // checkpoint, which the count of 0 below rules out.
  StepSeconds(1.0f);
  EXPECT_FALSE(Clip(MAR_Radio::kDial)->IsPlaying());
  EXPECT_EQ(CheckpointCount(MAR_Radio::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the placement with the switch off or on, restored in a fresh World: the released
// switch stays released. One saved on stays on with no power-down; both then turn by a hand's
// release past halfway, powering the set on after the forward clip and off at once.
TEST_F(MarRadioTest, TheReleasedSwitchStillTurnsBothWaysAfterARestore) {
  struct Case {
    const char* name;
    bool saved_on;
  };
  const Case cases[] = {{"saved off", false}, {"saved on", true}};
  // Leaves the switch at an angle, as a hand letting go would, and gives it 90 frames to settle:
  // from 70 it ends on, from 20 it ends off. It captures this rather than the pointer, so it acts
  // on the switch of the latest Build.
  auto release_at = [this](float angle) {
    switch_->SetAngle(angle);
    switch_->Wake();
    Step(90);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Place();
    if (c.saved_on) {
      release_at(70.0f);
      // The light comes on only after the forward clip, so that clip has to finish before the save
      // for the powered state to be in it.
      StepSeconds(kPoweredSeconds + 0.2f);
      ASSERT_TRUE(switch_->IsOn());
      ASSERT_TRUE(Powered());
    }
    const std::string saved = SavedGameScene();
    Again();
    Build(nullptr, saved);
    Logged().Clear();
    Step(30);
    EXPECT_EQ(switch_->IsOn(), c.saved_on);
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kInfo, MAR_Radio::kSwitchLog))
        << "the restored switch does not flip";
    EXPECT_FALSE(Clip(MAR_Radio::kPowered)->IsPlaying());

    // A switch restored on is turned off first, so both cases reach the release at 70 from the off
    // position. The log is cleared at the end, so the message checked next belongs to the turn on.
    if (c.saved_on) {
      release_at(20.0f);
      EXPECT_FALSE(switch_->IsOn());
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, MAR_Radio::kSwitchLog));
      EXPECT_FALSE(Powered());
      StepSeconds(kPoweredSeconds + 0.2f);
      Logged().Clear();
    }
    release_at(70.0f);
    EXPECT_TRUE(switch_->IsOn()) << "the switch is not held off again";
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, MAR_Radio::kSwitchLog));
    FramesUntil([&] { return !Clip(MAR_Radio::kPowered)->IsPlaying(); });
    Step(2);
    EXPECT_TRUE(Powered());
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    // Gives the next case a fresh start, as its Build has to begin without this one's scene.
    Again();
  }
}

// An empty switch variable ends the placement at the hold-off step, with an error naming the
// graph and the step: no reveal, hint or checkpoint.
TEST_F(MarRadioTest, AMissingSwitchEndsThePlacementAtTheHoldOffStep) {
  Build([](LevelSkeleton& skeleton) { skeleton.LeaveOut(MAR_Radio::kSwitch); });
  DropOnObject(MAR_Radio::kCorrectItem, Receiver());
  // Well past the 0.8 s that a full placement needs, so the missing reveal, hint and checkpoint
  // are not merely late.
  StepSeconds(1.5f);
  // The placed variable is set before the hold-off step, so it is true even though the chain stops
  // there.
  EXPECT_TRUE(component_->GetItemPlaced());
  EXPECT_FALSE(Clip(MAR_Radio::kDial)->IsPlaying());
  EXPECT_FALSE(HintOffered());
  EXPECT_FALSE(Checkpointed(MAR_Radio::kCheckpoint));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Radio': step 'M001'"))
      << Logged().Dump();
  // The chain that ended early must not leave input blocked.
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
