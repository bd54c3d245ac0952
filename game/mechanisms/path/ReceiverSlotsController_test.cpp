// The receiver slots carrier: items delivered from the inventory, the body slid by a real
// finger through the stops, the stop animations and their sounds, and the carrier's state
// through the save system.
#include "game/mechanisms/path/ReceiverSlotsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {
namespace {

using engine::Vector3;

// Home - Two - Three - Four on a line at z = 5; stops Two and Three have receivers; slot i takes
// the item of its index.
class ReceiverSlotsTest : public testing::InventoryTest {
 protected:
  // The index is the slot that takes the item, so Deliver(2) collects and drops Pin. Stops Two and
  // Three expect the same Gear and Pin as slots 1 and 2.
  static constexpr const char* kItems[4] = {"Cog", "Gear", "Pin", "Bolt"};

  // The order matters: definitions first, then the game, the touch input and the objects, and last
  // a frame so that the controller's Start has run before a test begins.
  void SetUp() override {
    InventoryTest::SetUp();
    // Item() looks its definition up by object name, so a new puzzle item in Build needs its name
    // added here. R1 and R2 belong to the stops, the SR and SI names to the slots.
    for (const char* name :
         {"SR0", "SR1", "SR2", "SR3", "SI0", "SI1", "SI2", "SI3", "R1", "R2", "Home"})
      Define(name, PuzzleItem::kActive);
    for (const char* item : kItems) DefineItem(item);
    MakeGame();
    engine::GameObject* input = engine::GameObject::CreateIn(game_scene_, "Input");
    auto* manager = input->AddComponent<ControlManagerIOS>();
    manager->CreatePositionFilters(2);
    manager->SetLayerMask(-1);
    input->AddComponent<TouchInterface>();
    Build();
    Step();
  }

  // Makes a small touchable puzzle item of the given class, bound to the definition of the same
  // name. Build puts them at z = 8 and above or below y = 0, away from the line the body slides
  // along.
  template <class T>
  T* Item(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    object->AddComponent<TouchInterface>();
    T* item = object->AddComponent<T>();
    item->SetStateDefinition(Definition(kGameScene, name));
    return item;
  }
  PathSliderPoint* Point(const std::string& name, float x) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition({x, 0, 5});
    return object->AddComponent<PathSliderPoint>();
  }

  void Build() {
    std::vector<PathSliderPoint*> points = {Point("PHome", -2.25f), Point("PTwo", -0.75f),
                                            Point("PThree", 0.75f), Point("PFour", 2.25f)};
    // Links are made in both directions so the body can slide back as well: Two ends up with Home
    // and Three as neighbours, Home with Two alone.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      points[i]->Neighbours().emplace_back(points[i + 1]);
      points[i + 1]->Neighbours().emplace_back(points[i]);
    }
    points_ = points;
    engine::GameObject* carrier = engine::GameObject::CreateIn(game_scene_, "Carrier");
    // Inactive until the collider, the touch interface and the start points are in place, so the
    // follower does not wake half set up.
    carrier->SetActive(false);
    carrier->GetTransform()->SetPosition(points[0]->GetTransform()->Position());
    carrier->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    carrier->AddComponent<TouchInterface>();
    body_ = carrier->AddComponent<PathFollower>();
    // The body starts on Home headed for Two, so FromPoint is Home until it has moved; the load at
    // home relies on that.
    body_->SetStartPoints(points[0], points[1]);
    body_->SetMaxDragSpeed(30.0f);
    carrier->SetActive(true);

    engine::GameObject* machine = engine::GameObject::CreateIn(game_scene_, "Machine");
    animation_ = machine->AddComponent<engine::Animation>();
    clip_audio_ = machine->AddComponent<AnimationClipAudio>();
    std::vector<ClipSounds> sounds;
    for (const char* name : {"Two", "Three", "Four"}) {
      // AddClip gets a raw pointer, so clips_ keeps the clips alive. The clip name, the stop's
      // animation name and the sound entry's name must be the same for a stop to be heard.
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, 2.0f));
      animation_->AddClip(clips_.back().get());
      ClipSounds entry;
      entry.clip_name = name;
      // Separate events for the two directions let a test count them apart: TwoOut for entering
      // stop Two, TwoBack for leaving it.
      entry.forward_event = MakeSound(std::string(name) + "Out");
      entry.reverse_event = MakeSound(std::string(name) + "Back");
      sounds.push_back(entry);
    }
    clip_audio_->SetEntries(std::move(sounds));

    carried_ =
        engine::GameObject::CreateIn(game_scene_, "Carried")->AddComponent<VisibilityController>();
    controller_ =
        engine::GameObject::CreateIn(game_scene_, "Slots")->AddComponent<ReceiverSlotsController>();
    // The controller's object is already active, but its Start waits for the first frame in SetUp,
    // and by then the body, receivers and items set here are all in place to be subscribed to.
    controller_->SetBody(body_);
    controller_->SetCarriedObjectVisibility(carried_);
    controller_->SetStopAnimation(animation_);
    home_ = Item<PuzzleItem>("Home", {0, 3, 8});
    controller_->SetHomeItem(home_);
    const char* animations[4] = {"", "Two", "Three", "Four"};
    for (int i = 0; i < 4; ++i) {
      ReceiverSlotsController::Stop& stop = controller_->StopAt(i);
      stop.animation_name = animations[i];
      stop.point = points[i];
      // Orders equal positions, so with progress 0 the stops Two to Four animate, and a restored
      // progress leads to the slot of the same number.
      stop.order = i;
      // Home and stop Four have no receiver, which also runs EnterStop and RegisterDelivery over
      // stops without one.
      if (i == 1 || i == 2) {
        auto* receiver =
            Item<PuzzleItemReceiveInventory>("R" + std::to_string(i), {i * 1.0f, -3, 8});
        receiver->SetExpectedItems({kItems[i]});
        stop.receiver = receiver;
      }
      ReceiverSlotsController::Slot& slot = controller_->SlotAt(i);
      auto* receiver = Item<PuzzleItemReceiveInventory>("SR" + std::to_string(i), {i * 1.0f, 2, 8});
      receiver->SetExpectedItems({kItems[i]});
      slot.receiver = receiver;
      slot.item = Item<PuzzleItem>("SI" + std::to_string(i), {i * 1.0f, -2, 8});
    }
    // These count on this controller only; one made by ReplaceController has no such listeners, so
    // events_ says nothing after a replacement.
    controller_->SlotEvent1.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++events_[0]; });
    controller_->SlotEvent2.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++events_[1]; });
    controller_->SlotEvent3.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++events_[2]; });
  }

  PuzzleItemReceiveInventory* SlotReceiver(int i) { return controller_->SlotAt(i).receiver.Get(); }
  PuzzleItem* SlotItem(int i) { return controller_->SlotAt(i).item.Get(); }
  PuzzleItemReceiveInventory* StopReceiver(int i) { return controller_->StopAt(i).receiver.Get(); }
  // The item taken into the inventory and dropped on its slot's receiver.
  void Deliver(int slot) {
    Collect(kItems[slot]);
    // Calls the receiver as a landed drop would, without a finger, so the body stays where it is.
    // The slot takes the item only if its receiver is active at this moment.
    SlotReceiver(slot)->OnItemDropped(kItems[slot]);
  }
  // A finger on the body, carried to the point and lifted.
  void SlideTo(int point) {
    // Read from the body itself, not from the last point, so the finger always lands on it
    // wherever the previous slide left it.
    Vector3 from = body_->GetTransform()->Position();
    Vector3 to = points_[point]->GetTransform()->Position();
    // Aims 0.3 beyond the point in the direction of travel so the body really passes over it: from
    // Home at -2.25 to Two at -0.75 the finger ends at -0.45.
    to.x += to.x > from.x ? 0.3f : -0.3f;
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    // Twenty small moves, one a frame; for Home to Two that is 1.8 / 20 = 0.09 a frame, so the
    // drag follows the path instead of jumping.
    for (int i = 1; i <= 20; ++i) {
      Touches().TouchMove(0, ScreenOf(from + (to - from) * (i / 20.0f)));
      Step();
    }
    // Frames with the finger held still, so a body lagging behind the finger arrives before it is
    // lifted. They also give a stop the chance to be entered twice, which the sound counts would
    // show.
    Step(10);
    Touches().TouchUp(0);
    Step();
  }
  // A new controller with the same settings in place of the old one, not yet started, as a
  // restarted game makes it before its saved state comes back.
  void ReplaceController() {
    ReceiverSlotsController* old = controller_;
    engine::GameObject* object = old->GetGameObject();
    // Switched off while the new component is filled in, so it does not wake without its settings.
    object->SetActive(false);
    auto* fresh = object->AddComponent<ReceiverSlotsController>();
    fresh->SetBody(body_);
    fresh->SetCarriedObjectVisibility(carried_);
    fresh->SetStopAnimation(animation_);
    fresh->SetHomeItem(home_);
    for (int i = 0; i < 4; ++i) {
      // Copies the whole settings, references included, so the new controller works with the same
      // points, receivers and items. It has to happen before the old one is destroyed.
      fresh->StopAt(i) = old->StopAt(i);
      fresh->SlotAt(i) = old->SlotAt(i);
    }
    // Destroyed at once, so a load that follows finds a single controller on this object.
    engine::DestroyImmediate(old);
    controller_ = fresh;
    object->SetActive(true);
  }
  engine::AnimationState* State(const char* name) { return animation_->GetState(name); }
  int SoundPlays(const std::string& event) const {
    // The bank name is derived from the event name, so sounds are counted by the plain name given
    // to MakeSound.
    return Plays(AudioEventReference(event + "Bank", event));
  }

  std::vector<PathSliderPoint*> points_;
  PathFollower* body_ = nullptr;
  engine::Animation* animation_ = nullptr;
  AnimationClipAudio* clip_audio_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  VisibilityController* carried_ = nullptr;
  ReceiverSlotsController* controller_ = nullptr;
  PuzzleItem* home_ = nullptr;
  int events_[3] = {0, 0, 0};
};

TEST_F(ReceiverSlotsTest, ADeliveryTakesTheItemShowsItCarriedAndSwitchesItsSlot) {
  auto* data = inventory_->FindItem("Cog")->definition.Get();
  // Set before the delivery, because the controller plays the sound while it handles the drop.
  data->SetPlaceSound(MakeSound("Place"));
  Deliver(0);
  EXPECT_TRUE(controller_->Carrying());
  EXPECT_TRUE(carried_->IsVisible());
  EXPECT_FALSE(inventory_->IsHeld("Cog"));
  EXPECT_EQ(SoundPlays("Place"), 1);
  EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kDisabled);
  // Switching a receiver to a state other than active also marks it solved; solving the slot's
  // item undoes both, as checked at the end.
  EXPECT_TRUE(SlotReceiver(0)->IsSolved());
  EXPECT_EQ(events_[0], 1);
  // The slot's item solved: carrying ends, the receiver is ready again.
  SlotItem(0)->ItemSolved();
  EXPECT_FALSE(controller_->Carrying());
  EXPECT_FALSE(carried_->IsVisible());
  EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(SlotReceiver(0)->IsSolved());
}

TEST_F(ReceiverSlotsTest, EachSlotTakesOnlyItsItemAndTheFourthRaisesNoEvent) {
  struct Case {
    int slot;
    std::vector<int> events;
  };
  // The counts add up over the cases: slot 1 raises the second event, slot 2 adds the third, and
  // slot 3 leaves {0, 1, 1} unchanged.
  const Case cases[] = {{1, {0, 1, 0}}, {2, {0, 1, 1}}, {3, {0, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Deliver(c.slot);
    EXPECT_EQ(SlotItem(c.slot)->GetState(), PuzzleItem::kActive);
    EXPECT_EQ(SlotReceiver(c.slot)->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ((std::vector<int>{events_[0], events_[1], events_[2]}), c.events);
    // Ends the carrying before the next case, so the check after the loop starts from a controller
    // that carries nothing.
    SlotItem(c.slot)->ItemSolved();
  }
  // An item no slot accepts changes nothing.
  SlotReceiver(0)->OnItemDropped("Spoon");
  EXPECT_FALSE(controller_->Carrying());
}

// A slot takes only what lands on its own receiver while that receiver is awake: an item that
// another slot takes, dropped here, or an item dropped on a sleeping receiver stays held, and
// no slot changes.
TEST_F(ReceiverSlotsTest, ASlotTakesOnlyAnItemDroppedOnItsOwnAwakeReceiver) {
  struct Case {
    const char* why;
    int on;     // the slot whose receiver the item lands on
    int item;   // the slot whose item is dropped
    int state;  // the receiver's state as it lands
  };
  const Case cases[] = {
      {"another slot's item", 0, 1, PuzzleItem::kActive},
      {"the last slot's item on the first", 0, 3, PuzzleItem::kActive},
      {"the first slot's item on the third", 2, 0, PuzzleItem::kActive},
      {"its own item on its locked receiver", 0, 0, PuzzleItem::kLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SlotReceiver(c.on)->SetState(c.state);
    // A refused item stays in the inventory: Cog from the third case is still held in the fourth,
    // and is not collected again.
    if (!inventory_->IsHeld(kItems[c.item])) Collect(kItems[c.item]);
    SlotReceiver(c.on)->OnItemDropped(kItems[c.item]);
    EXPECT_FALSE(controller_->Carrying());
    EXPECT_FALSE(carried_->IsVisible());
    EXPECT_TRUE(inventory_->IsHeld(kItems[c.item]));
    for (int i = 0; i < ReceiverSlotsController::kPositions; ++i) {
      // Only the receiver under test may differ, and only by the state the case gave it; a slot
      // wrongly chosen would show as disabled and solved.
      EXPECT_EQ(SlotReceiver(i)->GetState(), i == c.on ? c.state : PuzzleItem::kActive) << i;
      EXPECT_FALSE(SlotReceiver(i)->IsSolved()) << i;
      // Slot 0's item is still active because the body has not moved: no point report has come in
      // to switch the current slot.
      EXPECT_EQ(SlotItem(i)->GetState(), PuzzleItem::kActive) << i;
    }
    EXPECT_EQ((std::vector<int>{events_[0], events_[1], events_[2]}), (std::vector<int>{0, 0, 0}));
    SlotReceiver(c.on)->SetState(PuzzleItem::kActive);
  }
  // Its own item on its awake receiver: that slot takes it.
  Deliver(2);
  EXPECT_TRUE(controller_->Carrying());
  EXPECT_EQ(SlotReceiver(2)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(events_[2], 1);
}

TEST_F(ReceiverSlotsTest, CarryingThroughTheStopsAnimatesEachOnceAndSwitchesTheirReceivers) {
  // Carrying has to come first, since EnterStop ignores a body that carries nothing.
  Deliver(0);
  SlideTo(1);
  EXPECT_EQ(controller_->CurrentStopIndex(), 1);
  EXPECT_TRUE(State("Two")->Enabled());
  EXPECT_FLOAT_EQ(State("Two")->Speed(), 1.0f);
  EXPECT_EQ(SoundPlays("TwoOut"), 1);  // held on the point for frames, entered once
  EXPECT_EQ(StopReceiver(1)->GetState(), PuzzleItem::kActive);
  // Off while the body was at home, and left off as it went on carrying.
  EXPECT_EQ(home_->GetState(), PuzzleItem::kDisabled);
  // Leaving home switches the current slot off entirely, even though the delivery had made its
  // item active.
  EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kDisabled);
  SlideTo(2);
  // Entering Three plays Two backwards first: its order 1 is above progress 0, so it runs in both
  // directions.
  EXPECT_FLOAT_EQ(State("Two")->Speed(), -1.0f);
  EXPECT_EQ(SoundPlays("TwoBack"), 1);
  EXPECT_FLOAT_EQ(State("Three")->Speed(), 1.0f);
  EXPECT_EQ(StopReceiver(1)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(StopReceiver(2)->GetState(), PuzzleItem::kActive);
  EXPECT_TRUE(controller_->IsIdle());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(ReceiverSlotsTest, ComingBackOverTheStopItLastEnteredAnimatesItOnlyOnce) {
  Deliver(0);
  SlideTo(1);
  ASSERT_EQ(SoundPlays("TwoOut"), 1);
  // Off toward Three without reaching it, then back over Two: a second report of the same stop.
  Vector3 two = points_[1]->GetTransform()->Position();
  int reports = 0;
  PathFollower::PointEventHandler over = body_->SlidOverPoint;
  // Wraps the body's handler and still calls the old one, so reports are counted while the
  // controller goes on hearing them.
  body_->SlidOverPoint = [&reports, over, this](PathFollower* f, PathSliderPoint* p) {
    if (p == points_[1]) ++reports;
    over(f, p);
  };
  // First to x = -0.25, a third of the way from Two to Three, then to -1.05, which crosses Two at
  // -0.75 again from the other side.
  for (float dx : {0.5f, -0.3f}) {
    Vector3 from = body_->GetTransform()->Position();
    Vector3 to = two + Vector3(dx, 0, 0);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 20; ++i) {
      Touches().TouchMove(0, ScreenOf(from + (to - from) * (i / 20.0f)));
      Step();
    }
    Step(10);
    Touches().TouchUp(0);
    Step();
  }
  // Without this the sound counts below would also pass if the body had never crossed Two a second
  // time.
  ASSERT_GE(reports, 1);
  EXPECT_EQ(controller_->CurrentStopIndex(), 1);
  EXPECT_EQ(SoundPlays("TwoOut"), 1);
  EXPECT_EQ(SoundPlays("TwoBack"), 0);
  EXPECT_EQ(StopReceiver(1)->GetState(), PuzzleItem::kActive);
}

TEST_F(ReceiverSlotsTest, WithoutCarryingTheStopsNeitherAnimateNorBecomeCurrent) {
  SlideTo(1);
  SlideTo(2);
  // Still the 0 that Start filled in: not carrying, EnterStop returns before it changes the
  // current stop.
  EXPECT_EQ(controller_->CurrentStopIndex(), 0);
  EXPECT_FALSE(State("Two")->Enabled());
  EXPECT_EQ(SoundPlays("TwoOut"), 0);
  // Back home while not carrying: the home item goes off there and on as the body leaves.
  SlideTo(0);
  EXPECT_EQ(home_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kActive);
  // Leaving home is a report of its own, and only that one turns the home item on; it also
  // switches the ready receiver off again.
  SlideTo(1);
  EXPECT_EQ(home_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kDisabled);
}

TEST_F(ReceiverSlotsTest, AStopAtOrBelowTheProgressOnlySwitchesItsReceiver) {
  // Stands in for the level graph. Gear is what stop Two expects, so the progress becomes its
  // order, 1, and slot 1 becomes current.
  controller_->RegisterDelivery("Gear");
  EXPECT_TRUE(StopReceiver(1)->IsSolved());
  EXPECT_EQ(controller_->ProgressIndex(), 1);
  EXPECT_EQ(controller_->CurrentSlotIndex(), 1);
  controller_->RegisterDelivery("Spoon");  // no stop takes it
  EXPECT_EQ(controller_->ProgressIndex(), 1);
  Deliver(1);
  SlideTo(1);
  // The stop still becomes current: the progress holds back the animation and its sound, not the
  // entering.
  EXPECT_EQ(controller_->CurrentStopIndex(), 1);
  EXPECT_FALSE(State("Two")->Enabled());
  EXPECT_EQ(SoundPlays("TwoOut"), 0);
  SlideTo(2);
  EXPECT_EQ(SoundPlays("TwoBack"), 0);
  // Three has order 2, above progress 1, so it still plays, while Two at order 1 is silent on the
  // way out as well.
  EXPECT_EQ(SoundPlays("ThreeOut"), 1);
  EXPECT_EQ(StopReceiver(1)->GetState(), PuzzleItem::kActive);  // solved: left as it was
}

TEST_F(ReceiverSlotsTest, ALoadAwayFromHomeWhileCarryingLeavesTheSlotOffAndKeepsTheStop) {
  Deliver(0);
  // Goes on to Three so that the saved stop, 2, differs from both home and the slot in use, 0.
  SlideTo(1);
  SlideTo(2);
  std::string saved = SavedGameScene();
  // Changed after the save: the load puts the carrier state back.
  SlotItem(0)->SetState(PuzzleItem::kActive);
  SlotReceiver(0)->SetState(PuzzleItem::kActive);
  LoadGameScene(saved);
  EXPECT_TRUE(controller_->Carrying());
  EXPECT_EQ(controller_->CurrentStopIndex(), 2);
  // Progress 0 makes slot 0 current on loading, and a carrying body away from home gets both
  // halves of that slot switched off.
  EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kDisabled);
  EXPECT_TRUE(carried_->IsVisible());
}

TEST_F(ReceiverSlotsTest, ARestoreBeforeTheFirstFrameIsNotUndoneByTheStart) {
  Deliver(0);
  SlideTo(1);
  SlideTo(2);
  std::string saved = SavedGameScene();
  // The old controller would still have the right values in memory; a new one, at -1 and not
  // carrying, can get them only from the record.
  ReplaceController();
  LoadGameScene(saved);
  // The first frame runs Start after the load. It must keep stop 2 and show the carried object
  // from the restored carrying_.
  Step();
  EXPECT_TRUE(controller_->Carrying());
  EXPECT_EQ(controller_->CurrentStopIndex(), 2);
  EXPECT_EQ(controller_->CurrentSlotIndex(), 0);
  EXPECT_TRUE(carried_->IsVisible());
  EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kDisabled);
  // The restored controller hears its slot item: solving it ends the carrying.
  SlotItem(0)->ItemSolved();
  EXPECT_FALSE(carried_->IsVisible());
}

TEST_F(ReceiverSlotsTest, ARecordNamingNoStopIsLoggedAndLeavesTheStopsAsTheBodyFindsThem) {
  Deliver(0);
  SlideTo(1);
  const std::string saved = SavedGameScene();
  const std::string field = R"(<Data name="StopIndex"><int v="1"/>)";
  // Checked first because replace() throws when given npos, which would hide the real cause if the
  // saved form of the field changed.
  ASSERT_NE(saved.find(field), std::string::npos);
  struct Case {
    const char* stop_index;
    int warnings;
  };
  // 1 is the stop the body rests on. -1 stands for a record never filled and passes without a
  // word; 4 is the first index past the end and, like -7, gets one warning.
  const Case cases[] = {{"1", 0}, {"-1", 0}, {"4", 1}, {"-7", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop_index);
    std::string edited = saved;
    edited.replace(edited.find(field), field.size(),
                   std::string(R"(<Data name="StopIndex"><int v=")") + c.stop_index + R"("/>)");
    // A new controller for each case, so stop 1 is not simply left over from the case before;
    // clearing the log keeps the warning counts apart too.
    ReplaceController();
    Logged().Clear();
    LoadGameScene(edited);
    Step();
    EXPECT_TRUE(controller_->Carrying());
    // The body rests on stop Two: its report enters that stop whatever the record says.
    EXPECT_EQ(controller_->CurrentStopIndex(), 1);
    // Slot 0 was switched off when the body left home; the records that stop early leave it that
    // way, and the accepted one sets it off again.
    EXPECT_EQ(SlotItem(0)->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), c.warnings) << Logged().Dump();
  }
}

TEST_F(ReceiverSlotsTest, ALoadAtHomeNotCarryingReadiesTheCurrentSlotsReceiver) {
  std::string saved = SavedGameScene();
  // Changed after the save, so the active state checked below can only come from the load.
  SlotReceiver(0)->SetState(PuzzleItem::kDisabled);
  LoadGameScene(saved);
  EXPECT_FALSE(controller_->Carrying());
  EXPECT_EQ(controller_->CurrentStopIndex(), 0);
  EXPECT_EQ(SlotReceiver(0)->GetState(), PuzzleItem::kActive);
  // The load passes the body's point, Home, through the same path as a slide over it, and that is
  // what turns the home item off.
  EXPECT_EQ(home_->GetState(), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral
