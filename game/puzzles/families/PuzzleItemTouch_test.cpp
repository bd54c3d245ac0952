// The touch items worked by real fingers through the input manager, and the turn-count combo
// of a handle and notched sliders.
#include "game/puzzles/families/PuzzleItemTouch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemTouchEmpty.h"
#include "game/puzzles/families/PuzzleItemTurnCountCombo.h"
#include "game/puzzles/framework/RoutedGameTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Touch items under test write their solved and unsolved events into one shared list, so a test
// can check the order across items as well as the number of events.
class TouchItemTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    MakeCameraReceiver();
  }

  PuzzleItemTouch* MakeTouch(const std::string& name, const Vector3& at, bool only_while) {
    auto* item = MakeItem<PuzzleItemTouch>(name, at);
    // At 0.8 a side, items whose centres are a unit or more apart do not overlap, and a finger
    // lands on one of them.
    item->GetComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    item->SetOnlyWhileTouched(only_while);
    // The name is captured by value because the handler outlives this call and the argument may be
    // a temporary.
    item->OnSolved.Add([this, name](engine::Object*, const engine::EventArgs&) {
      events_.push_back(name + " solved");
    });
    item->OnUnSolved.Add([this, name](engine::Object*, const engine::EventArgs&) {
      events_.push_back(name + " unsolved");
    });
    return item;
  }
  void Press(const Vector3& at, int finger = 0) {
    Touches().TouchDown(finger, ScreenOf(at));
    Step(3);  // held past the claim age
  }
  void Lift(int finger = 0) {
    Touches().TouchUp(finger);
    Step();
  }
  // Empties the list as it returns it, so the next check sees only what happened since this one.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// The lift of the first press solves the item. The tap that follows ends in a second ItemSolved,
// and the single event shows that solving a solved item raises nothing.
TEST_F(TouchItemTest, WithoutTheOptionOnlyTheLiftSolvesAndOnlyOnce) {
  PuzzleItemTouch* item = MakeTouch("Item", {0, 0, 5}, false);
  Step();
  Press({0, 0, 5});
  EXPECT_FALSE(item->IsSolved());
  Lift();
  EXPECT_TRUE(item->IsSolved());
  Tap({0, 0, 5});
  EXPECT_EQ(TakeEvents(), (Events{"Item solved"}));
}

// With the option off, the solve would have come from the end, so the item stays unsolved. With it
// on, the start has already solved it and the missing end leaves it that way.
TEST_F(TouchItemTest, ACancelledTouchGetsNoEndSoItChangesNothing) {
  struct Case {
    bool only_while;
    bool solved_after;
    Events events;
  };
  const Case cases[] = {
      {false, false, {}}, {true, true, {"Item solved"}},  // solved at the start and never unsolved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.only_while);
    PuzzleItemTouch* item = MakeTouch("Item", {0, 0, 5}, c.only_while);
    Step();
    Press({0, 0, 5});
    // The cancel falls between the press and the lift, so the lift that follows has no touch of
    // this item left to end.
    item->CancelTouches();
    Lift();
    EXPECT_EQ(item->IsSolved(), c.solved_after);
    EXPECT_EQ(TakeEvents(), c.events);
    // Both cases build an item of the same name at the same place, so the first has to be gone
    // before the second is pressed.
    engine::DestroyImmediate(item->GetGameObject());
  }
}

TEST_F(TouchItemTest, WhileTouchedEachFingerOnAnItemHoldsItSolvedAndEachLiftUnsolves) {
  PuzzleItemTouch* left = MakeTouch("Item", {-1, 0, 5}, true);
  PuzzleItemTouch* right = MakeTouch("Other", {1, 0, 5}, true);
  left->SetAllowMultiTouch(true);
  right->SetAllowMultiTouch(true);
  Step();
  Press({-1, 0, 5}, 0);
  Press({1, 0, 5}, 1);
  EXPECT_TRUE(left->IsSolved());
  EXPECT_TRUE(right->IsSolved());  // both held at once: what a level asks of a pair
  EXPECT_EQ(TakeEvents(), (Events{"Item solved", "Other solved"}));
  // Fingers lift in the reverse order of their presses, so the event list below shows that each
  // lift reaches the item under that finger and not the one pressed first.
  Lift(1);
  EXPECT_TRUE(left->IsSolved());
  EXPECT_FALSE(right->IsSolved());
  Lift(0);
  EXPECT_EQ(TakeEvents(), (Events{"Other unsolved", "Item unsolved"}));
}

// The item keeps no count of its fingers. The second press calls ItemSolved on a solved item and
// raises nothing, the first lift unsolves although a finger remains, and the second lift finds
// nothing left to undo, so there is one event each way.
TEST_F(TouchItemTest, TwoFingersOnOneItemUnsolveItWhenEitherLifts) {
  PuzzleItemTouch* item = MakeTouch("Item", {0, 0, 5}, true);
  item->SetAllowMultiTouch(true);
  Step();
  Press({-0.2f, 0, 5}, 0);
  Press({0.2f, 0, 5}, 1);
  EXPECT_EQ(TakeEvents(), (Events{"Item solved"}));
  Lift(0);
  EXPECT_FALSE(item->IsSolved());
  Lift(1);
  EXPECT_EQ(TakeEvents(), (Events{"Item unsolved"}));
}

// The option is off, so a delivered lift would solve the item; an unsolved item and an empty event
// list show that the tap never reached it.
TEST_F(TouchItemTest, ADisabledItemNeverHearsTheFinger) {
  PuzzleItemTouch* item = MakeTouch("Item", {0, 0, 5}, false);
  Step();
  item->SetState(PuzzleItem::kDisabled);
  Tap({0, 0, 5});
  EXPECT_FALSE(item->IsSolved());
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TouchItemTest, TheEmptyItemTakesTouchesAndKeepsItsSolvedFlagThroughASave) {
  auto* item = MakeItem<PuzzleItemTouchEmpty>("Item");
  Step();
  Tap({0, 0, 5});
  EXPECT_FALSE(item->IsSolved());
  item->ItemSolved();
  std::string saved = SavedGameScene();
  // Unsolved again before the load, so the flag checked below can only have come from the saved
  // text.
  item->Unsolve();
  LoadGameScene(saved);
  EXPECT_TRUE(item->IsSolved());
}

// Touch items on the current face of a running game, fingers going through the controller's
// routing as in play: a finger is handed only to an active item.
class RoutedTouchItemTest : public testing::RoutedGameTest {
 protected:
  void SetUp() override {
    RoutedGameTest::SetUp();
    // Each item made below under one of these names starts in the state defined for it, which
    // gives one active, one locked and one disabled item.
    Define("Open", PuzzleItem::kActive);
    Define("Shut", PuzzleItem::kLocked);
    Define("Gone", PuzzleItem::kDisabled);
    MakeRoutedGameScene();
    face_ = MakeViewFace("Face", {0, 0, 10});
    SetFirstFace(face_);
    const char* names[3] = {"Open", "Shut", "Gone"};
    // Item i sits at x = i - 1, so the three stand at -1, 0 and 1; the test below works out its
    // touch point from the index in the same way.
    for (int i = 0; i < 3; ++i) {
      auto* item = MakeItem<PuzzleItemTouch>(names[i], {i - 1.0f, 0, 5});
      item->GetComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
      // The same handler is added to all three items, so it records the sender's name to tell
      // which one was touched.
      item->LockedTouch.Add([this](engine::Object* sender, const engine::EventArgs&) {
        locked_.push_back(static_cast<PuzzleItem*>(sender)->GetGameObject()->Name());
      });
      face_->PuzzleObjects().push_back(item->GetTransform());
      items_.push_back(item);
    }
    ASSERT_NO_FATAL_FAILURE(RunUntilIdleOn(face_));
  }

  Face* face_ = nullptr;
  std::vector<PuzzleItemTouch*> items_;
  std::vector<std::string> locked_;
};

TEST_F(RoutedTouchItemTest, OnlyAnActiveItemHearsTheFingerALockedOneRaisesItsLockedTouch) {
  struct Case {
    int item;
    bool only_while;
    bool held;  // held past the claim age (the start alone) or tapped
    bool solved;
    bool locked;
  };
  // The expected results depend on the item's state and not on the option: item 0 is solved in
  // both modes, item 1 raises its locked touch in both, and item 2 does neither.
  const Case cases[] = {
      {0, false, false, true, false}, {0, true, true, true, false},
      {1, false, false, false, true}, {1, true, true, false, true},
      {2, false, false, false, false}, {2, true, true, false, false},
  };
  for (const Case& c : cases) {
    PuzzleItemTouch* item = items_[c.item];
    SCOPED_TRACE(item->GetGameObject()->Name() + (c.only_while ? " while touched" : " on lift"));
    item->SetOnlyWhileTouched(c.only_while);
    // The items are shared by all cases. The tap of the first case leaves item 0 solved, and
    // without this the next case would pass before its finger did anything.
    item->Unsolve();
    locked_.clear();
    Vector3 at(c.item - 1.0f, 0, 5);
    if (c.held) {
      Touches().TouchDown(0, ScreenOf(at));
      Step(4);
      EXPECT_EQ(item->IsSolved(), c.solved);
      // The touch count uses the same expectation as the solved flag, since in the held cases the
      // item that is solved is the one that has taken the finger.
      EXPECT_EQ(item->GetTouchInterface()->TouchCount(), c.solved ? 1 : 0);
      Touches().TouchUp(0);
      Step();
      EXPECT_FALSE(item->IsSolved());  // unsolved by the lift, or never solved
    } else {
      Tap(at);
      EXPECT_EQ(item->IsSolved(), c.solved);
    }
    // A held finger stays the controller's, which tries the claim again each frame; the
    // locked item hears each touch once.
    EXPECT_EQ(locked_, c.locked ? std::vector<std::string>{"Shut"} : std::vector<std::string>{});
  }
}

TEST_F(RoutedTouchItemTest, TwoFingersHoldTwoMultiTouchItemsSolvedAtOnce) {
  PuzzleItemTouch* open = items_[0];
  PuzzleItemTouch* other = items_[1];
  // This item starts locked and would refuse its finger, so it is made active before the two are
  // held together.
  other->SetState(PuzzleItem::kActive);
  for (PuzzleItemTouch* item : {open, other}) {
    item->SetOnlyWhileTouched(true);
    item->SetAllowMultiTouch(true);
  }
  Step();
  Touches().TouchDown(0, ScreenOf({-1, 0, 5}));
  // The first finger is held past the claim age before the second lands, so the second arrives
  // while one item already has its touch.
  Step(3);
  Touches().TouchDown(1, ScreenOf({0, 0, 5}));
  Step(3);
  EXPECT_TRUE(open->IsSolved());
  EXPECT_TRUE(other->IsSolved());
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);  // neither finger went to the camera
  // The second finger lifts first, and the item under the first must stay solved until its own
  // finger goes.
  Touches().TouchUp(1);
  Step();
  EXPECT_TRUE(open->IsSolved());
  EXPECT_FALSE(other->IsSolved());
  Touches().TouchUp(0);
  Step();
  EXPECT_FALSE(open->IsSolved());
}

// A notched slider whose notch the test sets, raising its change event as a settle does.
class ComboSlider : public PuzzleItemNotchedSlider {
 public:
  void Settle(int notch) {
    // Built before the new value is written, so the second argument is the notch being left.
    // Settling on the current notch still raises the event, with both arguments equal.
    NotchEventArgs args{notch, CurrentNotch()};
    SetCurrentNotchValue(notch);
    NotchChanged.Invoke(this, args);
  }
  static void RegisterType(engine::TypeBuilder<ComboSlider>& t) {
    t.Base<PuzzleItemNotchedSlider>();
  }
};

// A component that only carries the flag the combo writes (its enabled flag).
class ComboLamp : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<ComboLamp>& t) { t.Base<engine::Behaviour>(); }
};

// A combo is driven by a real handle, by sliders that the test settles by hand and by lamps that
// stand in for indicators. The combo and the sliders are placed well apart from the point that
// Grip presses.
class TurnCountComboTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    // Calls the setup of PuzzleTest directly instead of that of FamilyTest, then registers the
    // extra types and defines all four states before the scene is made.
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<ComboSlider>("TestComboSlider");
    engine::TypeRegistry::Global().Register<ComboLamp>("TestComboLamp");
    for (const char* name : {"Item", "Combo", "S0", "S1"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    handle_ = MakeItem<PuzzleItemRotatable>("Item");
    combo_ = MakeItem<PuzzleItemTurnCountCombo>("Combo", {5, 5, 20});
    combo_->SetHandle(handle_);
    combo_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
  }

  // Sliders resting on their solution notch 2 unless told, each needing `turns`.
  void AddTrackers(std::vector<int> turns) {
    // Trackers, sliders and lamps share one index: entry i of `turns` belongs to slider Si and to
    // lamp i.
    std::vector<RotationTurnTracker> trackers;
    for (size_t i = 0; i < turns.size(); ++i) {
      auto* slider = MakeItem<ComboSlider>("S" + std::to_string(i), {-5, 5, 20});
      slider->SetSolvedNotch(2);
      sliders_.push_back(slider);
      auto* lamp = engine::GameObject::CreateIn(game_scene_, "Lamp")->AddComponent<ComboLamp>();
      // Lamps start switched off, so one found on has been switched on by the combo.
      lamp->SetEnabled(false);
      lamps_.push_back(lamp);
      RotationTurnTracker tracker;
      tracker.SetSlider(slider);
      tracker.SetIndicator(lamp);
      tracker.SetTurns(turns[i]);
      trackers.push_back(tracker);
    }
    combo_->SetTrackers(std::move(trackers));
    // The trackers are in place and one frame has run before the sliders settle, so the change
    // events reach a combo that already knows its sliders. That frame comes before the settling,
    // so a test that waits on a slider's rest needs a Step of its own.
    Step();
    for (ComboSlider* slider : sliders_) slider->Settle(2);
  }
  // A finger down on the handle (the count restarts there).
  void Grip() {
    Touches().TouchDown(0, ScreenOf({0.3f, 0, 4.5f}));
    Step(3);
  }
  void TurnBy(float degrees) {
    // Works on the total angle, which is not wrapped at 360, so one call can add several turns;
    // the Step then lets the combo read the new angle.
    handle_->SetAngle(handle_->TotalAngle() + degrees);
    Step();
  }

  PuzzleItemRotatable* handle_ = nullptr;
  PuzzleItemTurnCountCombo* combo_ = nullptr;
  std::vector<ComboSlider*> sliders_;
  std::vector<ComboLamp*> lamps_;
  int solved_ = 0;
};

// With no tracker left to wait for, the one Step inside AddTrackers is enough to solve the combo.
TEST_F(TurnCountComboTest, NoTrackersSolvesOnTheFirstFrameAndNoTurnsOnceTheSliderRests) {
  AddTrackers({});
  EXPECT_TRUE(combo_->IsSolved());
  EXPECT_EQ(solved_, 1);
}

TEST_F(TurnCountComboTest, ATrackerNeedingNoTurnsIsReachedWhileItsSliderRestsOnTheSolution) {
  AddTrackers({0});
  // AddTrackers settles the slider after its own Step, so the combo needs this further frame to
  // see it resting on notch 2.
  Step();
  EXPECT_TRUE(combo_->IsSolved());
}

// In degrees, 540 - 900 = -360, one turn where two are needed; a further -360 makes -720, and two
// turns back count as two. Adding up the movement without its sign would have solved the combo
// already at the second turn.
TEST_F(TurnCountComboTest, TheNetTurnsOfOneGripCountEitherWayAndALiftDoesNotRestart) {
  AddTrackers({2});
  Grip();
  EXPECT_TRUE(lamps_[0]->Enabled());
  TurnBy(540);
  TurnBy(-900);  // one and a half forward, two and a half back: a net turn
  EXPECT_FALSE(combo_->IsSolved());
  Touches().TouchUp(0);
  Step();
  // The lamp follows the grip and not the count: it goes out with the lift although the turns made
  // so far are kept.
  EXPECT_FALSE(lamps_[0]->Enabled());
  TurnBy(-360);  // lifting did not restart the count: the net is two turns back now
  EXPECT_TRUE(combo_->IsSolved());
  EXPECT_EQ(solved_, 1);
}

// Two turns of -300 would add up to -600, more than the one turn needed, so staying unsolved shows
// that the count began again between them. After the new grip, -300 and -60 make -360, so exactly
// one full turn is enough.
TEST_F(TurnCountComboTest, AnyNotchChangeAndEveryNewGripRestartAllCounts) {
  AddTrackers({1, 1});
  Grip();
  TurnBy(-300);
  sliders_[1]->Settle(2);  // a settle on the same notch restarts the counts too
  TurnBy(-300);
  EXPECT_FALSE(combo_->IsSolved());
  Touches().TouchUp(0);
  Step();
  Grip();
  TurnBy(-300);
  EXPECT_FALSE(combo_->IsSolved());
  TurnBy(-60);
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(TurnCountComboTest, ASliderOffItsSolutionHoldsTheComboAndDisableOnSolveDisablesAll) {
  combo_->SetDisableOnSolve(true);
  AddTrackers({1, 1});
  sliders_[0]->Settle(1);
  Grip();
  // At 400 degrees both trackers have their one turn, so only slider 0, resting on notch 1 instead
  // of 2, keeps the combo unsolved.
  TurnBy(400);
  EXPECT_FALSE(combo_->IsSolved());
  Touches().TouchUp(0);
  Step();
  sliders_[0]->Settle(2);
  // Settling the slider restarts the counts, as does the new grip, so the 400 degrees turned
  // earlier are gone and the handle has to be turned again.
  Grip();
  TurnBy(400);
  EXPECT_TRUE(combo_->IsSolved());
  // The casts give the braced list a single element type, without which the loop could not deduce
  // one from the mixed pointers.
  for (PuzzleItem* item :
       {static_cast<PuzzleItem*>(combo_), static_cast<PuzzleItem*>(handle_),
        static_cast<PuzzleItem*>(sliders_[0]), static_cast<PuzzleItem*>(sliders_[1])})
    EXPECT_EQ(item->GetState(), PuzzleItem::kDisabled) << item->GetGameObject()->Name();
}

TEST_F(TurnCountComboTest, AScenesTrackersNameTheirSliderIndicatorAndTurns) {
  // A reference in the scene text is an object's path, then a # and a component's type name. The
  // slider and the lamp go by the names under which SetUp registered them, so the text only loads
  // after that registration.
  LoadSceneText("Level", R"({"objects": [
      {"name": "Knob", "components": [{"type": "TestComboSlider",
         "fields": {"StateDefinition": "PuzzleStates/Game_S0"}}]},
      {"name": "Lamp", "components": [{"type": "TestComboLamp"}]},
      {"name": "Crank", "components": [{"type": "TouchInterface"}, {"type": "PuzzleItemRotatable",
         "fields": {"StateDefinition": "PuzzleStates/Game_Item"}}]},
      {"name": "Lock", "components": [{"type": "PuzzleItemTurnCountCombo", "fields": {
         "StateDefinition": "PuzzleStates/Game_Combo", "Handle": "/Crank#PuzzleItemRotatable",
         "Trackers": [{"Slider": "/Knob#TestComboSlider", "Indicator": "/Lamp#TestComboLamp",
                       "TurnsRequired": 3}]}}]}]})");
  Step();
  auto* lock = engine::GameObject::Find("/Lock")->GetComponent<PuzzleItemTurnCountCombo>();
  ASSERT_EQ(lock->Trackers().size(), 1u);
  const RotationTurnTracker& tracker = lock->Trackers()[0];
  EXPECT_EQ(tracker.Slider(), engine::GameObject::Find("/Knob")->GetComponent<ComboSlider>());
  EXPECT_EQ(tracker.Indicator(), engine::GameObject::Find("/Lamp")->GetComponent<ComboLamp>());
  EXPECT_EQ(tracker.Turns(), 3);
  EXPECT_EQ(lock->Handle(),
            engine::GameObject::Find("/Crank")->GetComponent<PuzzleItemRotatable>());
}

// With a handle, an empty tracker list solves on the first frame, so the missing handle is what
// holds the combo here. Three frames run in all, one in AddTrackers and two here, and a count of 1
// shows that the error is not repeated each frame.
TEST_F(TurnCountComboTest, WithoutAHandleItLogsAndNeverSolves) {
  combo_->SetHandle(nullptr);
  AddTrackers({});
  Step(2);
  EXPECT_FALSE(combo_->IsSolved());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
