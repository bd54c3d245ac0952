// The lens box's graph on its skeleton scene: the indicators and the all-switches check in any
// order of solves, the release, and the eyepiece pickup's message with the clean-up after it.
#include "game/levels/dollshouse/DOL_LensBox.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "game/levels/dollshouse/DOL_LensBoxComponent.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

// Where the pickup stands, away from the row of switches, so that a tap here meets the pickup
// alone.
const Vector3 kPickupAt(-2, 0, 5);
// The eyepiece's item, which the scene's pickup gives in these tests; DOL_LensBox::kPickupItem is
// the box.
constexpr const char* kPickupItem = "DOL_Eyepiece";
const std::vector<std::string> kItems = {DOL_LensBox::kRemovedA, DOL_LensBox::kRemovedB,
                                         kPickupItem};

// Notes its item's name when the item's object goes.
class GoneRecorder : public engine::Component {
 public:
  // Set by the test, since the name cannot be read back from the object here.
  std::string item;
  // Belongs to the test and has to outlive the recorder; while it is null, nothing is noted.
  std::vector<std::string>* gone = nullptr;
  void OnDestroy() override {
    if (gone != nullptr) gone->push_back(item);
  }
};

// Leaves the building of the scene to each test, so that a test can first name the objects that go
// without their component, or build more than once.
class DOL_LensBoxTest : public testing::DollsHouseTest {
 protected:
  void SetUp() override {
    DollsHouseTest::SetUp();
    Prepare();
  }

  // Kept apart from SetUp because the test of all the orders restarts the game and needs the
  // definitions again.
  void Prepare() {
    for (const char* name : {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC})
      Define(name, PuzzleItem::kActive);
    // Release and pickup start disabled, so finding one active means that the graph activated it.
    Define(DOL_LensBox::kRelease, PuzzleItem::kDisabled);
    Define(DOL_LensBox::kPickup, PuzzleItem::kDisabled);
    for (const std::string& item : kItems) DefineItem(item);
  }

  // Makes the scene and the graph, then sets the starting state that the tests count on: lamps
  // off, both removable items held, and no event noted.
  void Build() {
    made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    made_->LeaveOut(DOL_LensBox::kInventory);  // the game's own inventory object
    // Has to come before BuildGraph, which makes the objects from the skeleton.
    for (const std::string& name : bare_) made_->WithoutComponent(name);
    int switches = 0;
    made_->Kind("PuzzleItemSwitch", [&switches](engine::GameObject& object) {
      // The switches stand in a row in the order they are made, at x = -3, -1.5 and 0, so that a
      // drag turns one alone.
      object.GetTransform()->SetPosition({-3.0f + 1.5f * static_cast<float>(switches++), -2, 5});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemSwitch>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    made_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kPickupAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      // The pickup gives the eyepiece here, which lets the tests tell what it gives from the two
      // items that are removed.
      pickup->SetItemName(kPickupItem);
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
    });
    goggles_ = nullptr;
    component_ = BuildGraph<DOL_LensBoxComponent, DOL_LensBox>(*made_);
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    // Switched off after the build, so that a lit lamp is the graph's doing.
    for (const char* name :
         {DOL_LensBox::kIndicator1, DOL_LensBox::kIndicator2, DOL_LensBox::kIndicator3})
      Item<engine::Light>(name)->SetEnabled(false);
    // Both items are held from the start, so that each removal has something to take.
    Collect(DOL_LensBox::kRemovedA);
    Collect(DOL_LensBox::kRemovedB);
    // A second Build in the same test must not see events noted during the first.
    sent_.clear();
    // Notes the event together with what is still held at that moment: the name followed by " +A
    // +B" if both are, and the bare name once both are gone. Tests that compare with the bare name
    // therefore check the order of removal and event too.
    events_->EventSent.Add([this](engine::Object*, const CrossSceneEventManager::EventNameArgs& e) {
      InventoryManager* inventory = InventoryManager::Instance();
      // Without an inventory both items count as not held, which the test without a manager relies
      // on.
      bool a = inventory != nullptr && inventory->IsHeld(DOL_LensBox::kRemovedA);
      bool b = inventory != nullptr && inventory->IsHeld(DOL_LensBox::kRemovedB);
      sent_.push_back(e.event_name + (a ? " +A" : "") + (b ? " +B" : ""));
    });
    Step();
  }

  // Turns the switch on by a real drag on its rim past half its range, and waits for it to
  // drive itself on to its solve.
  void TurnOn(const char* name) {
    // A switch without its component gives null here, so bare switches are not to be passed in.
    auto* lever = Item<PuzzleItemSwitch>(name);
    const Vector3 rim = lever->GetTransform()->Position() + Vector3(0.45f, 0, 0);
    // The drag goes from 0.45 right of the centre straight up by one unit, a turn of about 66
    // degrees around it.
    Drag(ScreenOf(rim), ScreenOf(rim + Vector3(0, 1, 0)));
    // A failed ASSERT leaves this helper but not the test that called it. The limit of 600 frames
    // keeps a stuck switch from being waited on for ever.
    ASSERT_LT(FramesUntil([&] { return lever->IsSolved(); }), 600) << name;
  }

  bool Lit(const char* indicator) const { return Item<engine::Light>(indicator)->Enabled(); }
  PuzzleItem* Release() const { return Item<PuzzleItem>(DOL_LensBox::kRelease); }
  // Null when the pickup's object is named in bare_.
  InventoryItemPickup* Pickup() const { return Item<InventoryItemPickup>(DOL_LensBox::kPickup); }

  // Dismisses the eyepiece's message as the prompt would.
  void Dismiss() { Pickup()->RaiseMessageDismissed(); }

  // Objects the scene gives without their kind's component, set before Build.
  std::vector<std::string> bare_;
  std::unique_ptr<LevelSkeleton> made_;
  DOL_LensBoxComponent* component_ = nullptr;
  GogglesController* goggles_ = nullptr;
  std::vector<std::string> sent_;
};

// Goes through all six orders of the three switches, with a new game for each.
TEST_F(DOL_LensBoxTest, EachSwitchLightsItsIndicatorAndTheLastOneOnFreesTheRelease) {
  const std::map<std::string, const char*> indicator = {
      {DOL_LensBox::kSwitchA, DOL_LensBox::kIndicator1},
      {DOL_LensBox::kSwitchB, DOL_LensBox::kIndicator2},
      {DOL_LensBox::kSwitchC, DOL_LensBox::kIndicator3}};
  const std::vector<std::vector<const char*>> orders = {
      {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC},
      {DOL_LensBox::kSwitchC, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchA},
      {DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC, DOL_LensBox::kSwitchA},
      {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchC, DOL_LensBox::kSwitchB},
      {DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchC},
      {DOL_LensBox::kSwitchC, DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB}};
  for (const auto& order : orders) {
    std::string what = std::string(order[0]) + " " + order[1] + " " + order[2];
    Build();
    for (size_t k = 0; k < order.size(); ++k) {
      TurnOn(order[k]);
      EXPECT_TRUE(Lit(indicator.at(order[k]))) << what;
      // True only for the last k: after the first and second solve the release has to be inactive,
      // and after the third, where k + 1 is 3, active.
      EXPECT_EQ(Release()->IsActive(), k + 1 == order.size()) << what << " after " << order[k];
    }
    int lit = 0;
    for (const auto& [lever, lamp] : indicator) lit += Lit(lamp);
    EXPECT_EQ(lit, 3) << what;
    // The release is active but not solved, so the pickup's turn has not come.
    EXPECT_FALSE(Pickup()->IsActive()) << what;
    EXPECT_EQ(Blocks(), 0) << what;
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << what << Logged().Dump();
    // The next order needs switches that are off and a release that is disabled, so the game is
    // restarted and its items defined again before the next Build.
    RestartGame({});
    Prepare();
  }
}

// Plays the whole sequence from the switches to the event, with both removable items held.
TEST_F(DOL_LensBoxTest, TheDismissedPickupGivesTheEyepieceLeavesTheExamineViewThenCleansUp) {
  Build();
  for (const char* name : {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC})
    TurnOn(name);
  Tap(LevelSkeleton::ItemPosition(0));  // the release
  ASSERT_TRUE(Release()->IsSolved());
  EXPECT_TRUE(Pickup()->IsActive());

  // The box is taken while examined; its examine view is not built here, so the pickup gets
  // the touch it would have had there.
  inventory_->ExamineItem(DOL_LensBox::kRemovedB);
  Step(2);
  ASSERT_TRUE(inventory_->IsExamining());
  // The touch gives the item and brings up the prompt, but the goggles have to wait, since the
  // graph listens for the message's dismissal.
  Pickup()->OnTouched();
  ASSERT_TRUE(inventory_->IsHeld(kPickupItem));
  ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(goggles_->HasGoggles());
  Step(60);

  std::vector<std::string> gone;
  // The recorders are attached to B first and then A, the reverse of the removal, so the order
  // found at the end cannot come from this loop.
  for (const char* name : {DOL_LensBox::kRemovedB, DOL_LensBox::kRemovedA}) {
    InventoryItemInstance* instance = inventory_->FindItemInstance(name);
    ASSERT_NE(instance, nullptr) << name;
    auto* recorder = instance->GetGameObject()->AddComponent<GoneRecorder>();
    recorder->item = name;
    recorder->gone = &gone;
  }
  Tap({3, 3, 5});  // the prompt takes it
  Step();
  // Right after the dismissal the pause has begun: the eyepiece is there and the examine view is
  // closed, while the removals and the event are still to come.
  EXPECT_TRUE(goggles_->HasGoggles());
  EXPECT_FALSE(inventory_->IsExamining()) << "left at once";
  EXPECT_EQ(Blocks(), 1);
  EXPECT_TRUE(inventory_->IsHeld(DOL_LensBox::kRemovedA));
  EXPECT_TRUE(sent_.empty());

  int frames = FramesUntil([&] { return !sent_.empty(); });
  // Half a second from the dismissal to the event, with three frames allowed.
  EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
  EXPECT_EQ(sent_, std::vector<std::string>{DOL_LensBox::kEvent}) << "sent after both removals";
  EXPECT_FALSE(inventory_->IsHeld(DOL_LensBox::kRemovedA));
  EXPECT_FALSE(inventory_->IsHeld(DOL_LensBox::kRemovedB));
  EXPECT_TRUE(inventory_->IsHeld(kPickupItem));
  EXPECT_EQ(Blocks(), 0);
  // The list is filled as the objects are destroyed, so one more step is given before it is read.
  Step();
  EXPECT_EQ(gone, (std::vector<std::string>{DOL_LensBox::kRemovedA, DOL_LensBox::kRemovedB}))
      << "item A goes first";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The dismissed message is the one pickup event the graph is linked to, so a locked touch, a solve
// and an unsolve must all leave it still.
TEST_F(DOL_LensBoxTest, SolvingOrTouchingTheLockedPickupDoesNothingHere) {
  Build();
  Pickup()->SetState(PuzzleItem::kLocked);
  int locked_touches = 0;
  Pickup()->LockedTouch.Add([&](engine::Object*, const engine::EventArgs&) { ++locked_touches; });
  Tap(kPickupAt);
  EXPECT_EQ(locked_touches, 1);
  Pickup()->ItemSolved();
  Pickup()->Unsolve();
  // Longer than the half second pause, so a clean-up started by mistake would have finished and
  // shown itself.
  Step(60);
  EXPECT_FALSE(goggles_->HasGoggles());
  EXPECT_TRUE(sent_.empty());
  EXPECT_TRUE(inventory_->IsHeld(DOL_LensBox::kRemovedA));
  EXPECT_EQ(Blocks(), 0);
}

// Takes away the manager but leaves its object, so the method steps still find their target and
// the chain goes on to the event.
TEST_F(DOL_LensBoxTest, WithoutAnInventoryTheEventIsStillSentAfterThePause) {
  Build();
  engine::DestroyImmediate(inventory_);
  // The fixture's pointer is cleared because the component it pointed to is gone.
  inventory_ = nullptr;
  Step();
  Pickup()->RaiseMessageDismissed();
  EXPECT_TRUE(goggles_->HasGoggles());
  EXPECT_EQ(Blocks(), 1);
  int frames = FramesUntil([&] { return !sent_.empty(); });
  EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
  EXPECT_EQ(sent_, std::vector<std::string>{DOL_LensBox::kEvent});
  EXPECT_EQ(Blocks(), 0);
}

// Indicators are never switched off, and the check asks each switch as it is now.
TEST_F(DOL_LensBoxTest, ASwitchTurnedBackOffKeepsItsLampAndHoldsTheReleaseUntilOnAgain) {
  Build();
  TurnOn(DOL_LensBox::kSwitchA);
  auto* lever = Item<PuzzleItemSwitch>(DOL_LensBox::kSwitchA);
  lever->ForceOff();
  // Waits until the lever is off and at rest, so that the later turn starts from a settled switch.
  ASSERT_LT(FramesUntil([&] { return !lever->IsOn() && lever->IsAtRest(); }), 600);
  EXPECT_TRUE(Lit(DOL_LensBox::kIndicator1)) << "stays on";
  TurnOn(DOL_LensBox::kSwitchB);
  TurnOn(DOL_LensBox::kSwitchC);
  // Both checks stopped at A: B was on each time, A was not, and C was not asked.
  EXPECT_FALSE(Release()->IsActive()) << "switch A is off again";
  // Solving A again runs the whole check once more, and this time all three are on.
  TurnOn(DOL_LensBox::kSwitchA);
  EXPECT_TRUE(Release()->IsActive());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The object of switch C is there but has no switch component, so it can be asked but cannot be
// solved.
TEST_F(DOL_LensBoxTest, ASwitchWithoutItsLeverStopsTheCheckThere) {
  // Read by Build, so it has to be set first.
  bare_ = {DOL_LensBox::kSwitchC};
  Build();
  ASSERT_EQ(Item<PuzzleItemSwitch>(DOL_LensBox::kSwitchC), nullptr);
  TurnOn(DOL_LensBox::kSwitchA);
  TurnOn(DOL_LensBox::kSwitchB);
  EXPECT_TRUE(Lit(DOL_LensBox::kIndicator1));
  EXPECT_TRUE(Lit(DOL_LensBox::kIndicator2));
  // Lamp 3 waits for a solve of C, which cannot come.
  EXPECT_FALSE(Lit(DOL_LensBox::kIndicator3));
  // On the solve of B the check passes B and A, then ends at C.
  EXPECT_FALSE(Release()->IsActive()) << "switch C reads as not on";
  EXPECT_GT(Logged().Count(engine::LogLevel::kError), 0) << "the steps on switch C say it is bare";
  EXPECT_EQ(ErrorsBesides(DOL_LensBox::kSwitchC), 0) << Logged().Dump();
}

// Not found at all (unlike an object without its manager), the inventory's object ends each
// chain that calls it, with an error; the pause still ends and frees input.
// A pickup object without its pickup component gets none from the graph: the release's
// activation passes it over and nothing else comes of it.
TEST_F(DOL_LensBoxTest, APickupObjectWithoutItsPickupIsPassedOver) {
  // Build leaves this object without its pickup, so the release's activation has a target but no
  // puzzle item to set.
  bare_ = {DOL_LensBox::kPickup};
  Build();
  for (const char* name : {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC})
    TurnOn(name);
  Tap(LevelSkeleton::ItemPosition(0));  // the release
  ASSERT_TRUE(Release()->IsSolved());
  EXPECT_EQ(Pickup(), nullptr) << "a game component is never added by a graph";
  // Time enough for the pause and the clean-up, had anything started them.
  Step(60);
  EXPECT_FALSE(goggles_->HasGoggles());
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_GT(Logged().Count(engine::LogLevel::kError), 0)
      << "the steps on the pickup object say it is bare";
  EXPECT_EQ(ErrorsBesides(DOL_LensBox::kPickup), 0) << Logged().Dump();
}

// Here the object itself is gone, not just the manager on it, so a method step has nothing to run
// on and its chain stops.
TEST_F(DOL_LensBoxTest, WithoutTheInventorysObjectTheCleanUpEndsWithAnErrorAndInputIsFreed) {
  Build();
  engine::DestroyImmediate(inventory_->GetGameObject());
  inventory_ = nullptr;
  Step();
  Dismiss();
  EXPECT_TRUE(goggles_->HasGoggles()) << "the eyepiece comes before the inventory is needed";
  EXPECT_EQ(Blocks(), 1);
  // 40 frames outlast the half second, so the pause has ended and the first removal has been
  // tried.
  Step(40);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(sent_.empty()) << "the chain ended at the first removal";
  // One error from leaving the examine view at the start of the pause, one from the first removal
  // at its end. The second removal is not reached and adds none.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2) << Logged().Dump();
}

// A disabled graph hears no dismissal, and its pause counts only the frames it is enabled.
TEST_F(DOL_LensBoxTest, WhileDisabledTheDismissalIsNotHeardAndThePauseWaits) {
  Build();
  // Disabled before the dismissal: the message is missed for good, and enabling the graph later
  // does not bring it back.
  component_->SetEnabled(false);
  Dismiss();
  Step(40);
  EXPECT_FALSE(goggles_->HasGoggles());
  EXPECT_EQ(Blocks(), 0);
  component_->SetEnabled(true);

  Dismiss();
  EXPECT_TRUE(goggles_->HasGoggles());
  // Ten frames of the pause pass before the graph is disabled again.
  Step(10);
  component_->SetEnabled(false);
  // These 60 frames would outlast the pause if they counted.
  Step(60);
  EXPECT_TRUE(sent_.empty()) << "the pause waits for the graph";
  EXPECT_TRUE(inventory_->IsHeld(DOL_LensBox::kRemovedA));
  component_->SetEnabled(true);
  int frames = FramesUntil([&] { return !sent_.empty(); });
  // The 10 frames before the break and those after it add up to the half second; the 60 between
  // are left out.
  EXPECT_NEAR((frames + 10) * kFrameTime, 0.5f, 3 * kFrameTime) << "the rest of the half second";
  EXPECT_EQ(sent_, std::vector<std::string>{DOL_LensBox::kEvent});
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
