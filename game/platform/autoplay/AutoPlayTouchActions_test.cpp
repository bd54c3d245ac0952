#include "game/platform/autoplay/AutoPlayTouchActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayErrorWatch.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Where the item was touched: where each finger came down and where it was lifted.
class TouchLog : public PuzzleItem {
 public:
  void OnTouchStart(TouchRecord& touch) { starts.push_back(touch.StartPixelPosition()); }
  void OnTouchEnd(TouchRecord& touch) { ends.push_back(touch.PixelPosition()); }
  std::vector<Vector2> starts;
  std::vector<Vector2> ends;

  static void RegisterType(engine::TypeBuilder<TouchLog>& t) {
    t.Base<PuzzleItem>()
        .Message("OnTouchStart", &TouchLog::OnTouchStart)
        .Message("OnTouchEnd", &TouchLog::OnTouchEnd);
  }
};

// The game with its HUD, a key on the bar, a lock that takes it, two touchable crates and a
// front-end style button on the HUD's canvas; every action plays through the input.
class AutoPlayTouchActionsTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::TypeRegistry::Global().Register<TouchLog>("AutoPlayTestTouchLog");
    DebugMenu::SetEnabled(true);
    DefineItem("Key");
    for (int k = 0; k < 12; ++k) DefineItem("Shell" + std::to_string(k));
    for (const char* name : {"Lock", "LeftCrate", "RightCrate"}) Define(name, PuzzleItem::kActive);
    MakeGame();
    lock_ = MakeReceiver("Lock", {-1.5f, 0, 5}, {"Key"});
    lock_->GetComponent<InventoryDroppedOnReceiverEvent>()->ValidItemDropped.Add(
        [this](engine::Object*, const InventoryEventArgs& a) { drops_.push_back(a.ItemName()); });
    left_ = MakeCrate("LeftCrate", {1.0f, -1.0f, 5});
    right_ = MakeCrate("RightCrate", {2.0f, 1.0f, 5});

    GameObject* button = GameObject::Create("Start", hud_->GetTransform());
    button->AddComponent<engine::Image>()->GetRectTransform()->SetSizeDelta({200, 100});
    button->GetTransform()->SetPosition({1500, 1200, 0});
    button->AddComponent<engine::Button>()->OnClick().AddListener([this](engine::BaseEventData*) { ++clicks_; });
    Step();
    Collect("Key");
    Step(10);
  }

  TouchLog* MakeCrate(const std::string& name, const Vector3& at) {
    auto* crate = MakeItem<TouchLog>(name, at);
    crate->GetComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    // The controller hands a finger to the current face's puzzle items only.
    desk_->PuzzleObjects().emplace_back(crate->GetTransform());
    return crate;
  }

  // Runs the action as the runner does (on a copy of its own) and plays its gesture out.
  template <class T, class Setup>
  bool Run(GameObject* target, Setup setup) {
    auto* action = GameObject::CreateIn(game_scene_, "Action")->AddComponent<T>();
    setup(*action);
    bool ran = action->Execute(target);
    engine::Destroy(action->GetGameObject());
    StepUntil([] { return !AutoPlayTouches::IsPlaying(); }, 600);
    Step(3);
    return ran;
  }
  template <class T>
  bool Run(GameObject* target) {
    return Run<T>(target, [](T&) {});
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

  PuzzleItemReceiveInventory* lock_ = nullptr;
  TouchLog* left_ = nullptr;
  TouchLog* right_ = nullptr;
  std::vector<std::string> drops_;
  int clicks_ = 0;
};

TEST_F(AutoPlayTouchActionsTest, ATapTouchesTheTargetWhereItIsOnTheScreen) {
  ASSERT_TRUE(Run<AutoPlayTapObject>(left_->GetGameObject()));
  ASSERT_EQ(left_->starts.size(), 1u);
  ASSERT_EQ(left_->ends.size(), 1u);
  EXPECT_LT(Distance(left_->starts[0], ScreenOf({1.0f, -1.0f, 5})), 1.0f);
  EXPECT_TRUE(right_->starts.empty());
}

// Two taps on the item itself, close enough together for an item that answers a double tap;
// any other count is refused.
TEST_F(AutoPlayTouchActionsTest, ATapObjectTapsTwiceWhenAskedAndNoOtherCount) {
  ASSERT_TRUE(Run<AutoPlayTapObject>(left_->GetGameObject(),
                                     [](AutoPlayTapObject& a) { a.SetTaps(2); }));
  ASSERT_EQ(left_->starts.size(), 2u);
  ASSERT_EQ(left_->ends.size(), 2u);
  for (const Vector2& start : left_->starts)
    EXPECT_LT(Distance(start, ScreenOf({1.0f, -1.0f, 5})), 1.0f);
  EXPECT_FALSE(Run<AutoPlayTapObject>(left_->GetGameObject(),
                                      [](AutoPlayTapObject& a) { a.SetTaps(3); }));
  EXPECT_EQ(left_->starts.size(), 2u);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "'taps' must be a whole number from 1 to 2, not 3"));
}

TEST_F(AutoPlayTouchActionsTest, ADragGoesFromOneObjectToTheOther) {
  ASSERT_TRUE(Run<AutoPlayDragObject>(left_->GetGameObject(),
                                      [](AutoPlayDragObject& a) { a.SetDestination("RightCrate"); }));
  // The finger belongs to the object it came down on, and is lifted over the other.
  ASSERT_EQ(left_->ends.size(), 1u);
  EXPECT_LT(Distance(left_->starts[0], ScreenOf({1.0f, -1.0f, 5})), 1.0f);
  EXPECT_LT(Distance(left_->ends[0], ScreenOf({2.0f, 1.0f, 5})), 1.0f);
  EXPECT_TRUE(right_->starts.empty());
}

// A second finger comes down on its own object with the first and moves by the same offset.
TEST_F(AutoPlayTouchActionsTest, ATwoFingerDragMovesTheSecondFingerAlongside) {
  // Items that keep a second finger (else the camera takes both).
  left_->SetAllowMultiTouch(true);
  right_->SetAllowMultiTouch(true);
  ASSERT_TRUE(Run<AutoPlayDragObject>(left_->GetGameObject(), [](AutoPlayDragObject& a) {
    a.SetDestination("Lock");
    a.SetSecondFinger("RightCrate");
  }));
  ASSERT_EQ(left_->ends.size(), 1u);
  ASSERT_EQ(right_->ends.size(), 1u);
  const Vector2 offset = ScreenOf({-1.5f, 0, 5}) - ScreenOf({1.0f, -1.0f, 5});
  EXPECT_LT(Distance(left_->ends[0], ScreenOf({-1.5f, 0, 5})), 1.0f);
  EXPECT_LT(Distance(right_->starts[0], ScreenOf({2.0f, 1.0f, 5})), 1.0f);
  EXPECT_LT(Distance(right_->ends[0], ScreenOf({2.0f, 1.0f, 5}) + offset), 1.0f);
  EXPECT_FALSE(Run<AutoPlayDragObject>(left_->GetGameObject(), [](AutoPlayDragObject& a) {
    a.SetDestination("Lock");
    a.SetSecondFinger("NoSuchCrate");
  }));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no active object is named 'NoSuchCrate'"));
}

TEST_F(AutoPlayTouchActionsTest, AnInventoryItemIsDraggedFromItsSlotOntoTheReceiver) {
  ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                         [](AutoPlayDragInventory& a) { a.SetItem("Key"); }));
  EXPECT_EQ(drops_, (std::vector<std::string>{"Key"}));
}

// A drag marked wrong is held to what a wrong drop must leave: refused as the finger lifts, the
// item still held, no puzzle state changed; each fault is an error naming the drop, a refusal
// a line of the run.
TEST_F(AutoPlayTouchActionsTest, AWrongDropIsToldRefusedOrWithWhatItTookOrChanged) {
  for (const char* shell : {"Shell0", "Shell1", "Shell2"}) Collect(shell);
  struct Case {
    const char* what;
    const char* item;
    std::function<void()> taker;  // what hears the lock's drop besides its graph
    const char* says;             // in the error, or null: refused
  };
  const Case cases[] = {
      {"an item it does not take", "Shell0", nullptr, nullptr},
      {"a careless stand takes it", "Shell1", [this] { inventory_->RemoveItem("Shell1"); },
       "the item is no longer held: the drop took it"},
      {"it changes a puzzle state", "Shell2", [this] { left_->SetState(PuzzleItem::kDisabled); },
       "the drop changed the puzzle states: now 'state Game::LeftCrate 0'"},
      {"the lock takes the key", "Key", nullptr,
       "the drag icon showed the receiver taking it as the finger lifted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Logged().Clear();
    engine::ScopedSubscription heard;
    if (c.taker)
      heard = lock_->ItemDropped.Add(
          [&c](engine::Object*, const ItemDroppedArgs&) { c.taker(); });
    ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(), [&c](AutoPlayDragInventory& a) {
      a.SetItem(c.item);
      a.SetWrong(true);
    }));
    const std::string lead = std::string("Wrong drop of '") + c.item + "' on 'Lock' in ";
    if (c.says == nullptr) {
      EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, lead)) << Logged().Dump();
      EXPECT_TRUE(inventory_->IsHeld(c.item));
    } else {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.says)) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, lead)) << Logged().Dump();
    }
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "refused the automated"))
        << "told as a wrong drop, not as a touch refused";
  }
}

// The HUD fading back in takes no touches: the drag waits for the fade's end, then drops.
TEST_F(AutoPlayTouchActionsTest, AnInventoryDragWaitsWhileTheHudFadesIn) {
  auto* group = hud_->GetGameObject()->AddComponent<engine::CanvasGroup>();
  hud_->SetHudGroup(group);
  group->SetAlpha(0.0f);
  hud_->FadeHud(true);
  Step();
  ASSERT_TRUE(hud_->IsFading());
  auto* action = GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayDragInventory>();
  action->SetItem("Key");
  ASSERT_TRUE(action->Execute(lock_->GetGameObject()));
  Step(10);
  EXPECT_TRUE(drops_.empty()) << "held while the HUD fades";
  EXPECT_NE(AutoPlayTouches::Status().find("waits for the HUD to finish fading"), std::string::npos)
      << AutoPlayTouches::Status();
  ASSERT_TRUE(StepUntil([&] { return !hud_->IsFading(); }, 900));
  ASSERT_TRUE(StepUntil([] { return !AutoPlayTouches::IsPlaying(); }, 120));
  Step(3);
  EXPECT_EQ(drops_, (std::vector<std::string>{"Key"}));
}

// More items than slots: the bar's arrows are tapped until the item is in a slot, forward for
// one past the last slot and back for one before the first, and the drag starts from that slot.
// A bar without the arrow it needs cannot show the item, and says so.
TEST_F(AutoPlayTouchActionsTest, AnItemScrolledOutOfTheBarIsTappedIntoViewByItsArrowsFirst) {
  int forward = 0;
  int back = 0;
  InventoryViewer* bar = bar_;
  auto arrow = [bar](const char* name, float x, int* taps, void (InventoryViewer::*scroll)()) {
    GameObject* object = GameObject::Create(name, bar->GetTransform());
    object->AddComponent<engine::Image>()->GetRectTransform()->SetSizeDelta({100, 100});
    object->GetTransform()->SetPosition({x, kSlotY, 0});
    object->AddComponent<engine::Button>()->OnClick().AddListener(
        [bar, taps, scroll](engine::BaseEventData*) {
          ++*taps;
          (bar->*scroll)();
        });
    return object;
  };
  arrow(AutoPlayDragInventory::kScrollBack, 200, &back, &InventoryViewer::ScrollBack);
  GameObject* forward_arrow =
      arrow(AutoPlayDragInventory::kScrollForward, 1400, &forward, &InventoryViewer::ScrollForward);
  for (int k = 0; k < 6; ++k) Collect("Shell" + std::to_string(k));
  lock_->SetExpectedItems({"Key", "Shell5"});
  ASSERT_EQ(bar_->Items().size(), 7u);
  ASSERT_EQ(bar_->FirstIndex(), 0);

  ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                         [](AutoPlayDragInventory& a) { a.SetItem("Shell5"); }));
  EXPECT_EQ(forward, 2);
  EXPECT_EQ(back, 0);
  const int scrolled = bar_->FirstIndex();
  EXPECT_GT(scrolled, 0);
  ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                         [](AutoPlayDragInventory& a) { a.SetItem("Key"); }));
  EXPECT_EQ(back, scrolled);
  EXPECT_EQ(bar_->FirstIndex(), 0);
  EXPECT_EQ(drops_, (std::vector<std::string>{"Shell5", "Key"}));

  for (int k = 0; k < 6; ++k) Collect("Shell" + std::to_string(k + 6));
  engine::DestroyImmediate(forward_arrow);
  Logged().Clear();
  EXPECT_FALSE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                          [](AutoPlayDragInventory& a) { a.SetItem("Shell11"); }));
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "and the bar has no ScrollForward button"))
      << Logged().Dump();
  EXPECT_EQ(drops_.size(), 2u);
}

// A gesture the game does not take (the item asleep, or locked with nothing to hear its locked
// touch, the receiver not taking the item, the touches held by a message box still in its
// delay, the input blocked) is told by a warning that names the step playing it and the
// reason; one it takes is told nothing.
TEST_F(AutoPlayTouchActionsTest, AGestureTheGameRefusesIsToldWithItsStepAndWhy) {
  Collect("Shell0");
  engine::ScopedSubscription heard;
  int locked_touches = 0;
  auto tap = [this] { return Run<AutoPlayTapObject>(left_->GetGameObject()); };
  auto drag = [this](const char* item) {
    return Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                      [item](AutoPlayDragInventory& a) { a.SetItem(item); });
  };
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<bool()> play;
    std::function<void()> after;
    const char* says;  // empty: taken, no warning
  };
  const Case cases[] = {
      {"an awake item tapped", [] {}, tap, [] {}, ""},
      {"the key dropped on its lock", [] {}, [&] { return drag("Key"); }, [] {}, ""},
      {"an asleep item tapped", [&] { left_->SetState(PuzzleItem::kDisabled); }, tap,
       [&] { left_->SetState(PuzzleItem::kActive); },
       "the automated tap on LeftCrate: 'LeftCrate' is asleep (puzzle state 0)"},
      {"a locked item whose locked touch is heard",
       [&] {
         left_->SetState(PuzzleItem::kLocked);
         heard = left_->LockedTouch.Add(
             [&](engine::Object*, const engine::EventArgs&) { ++locked_touches; });
       },
       tap,
       [&] {
         heard.Reset();
         left_->SetState(PuzzleItem::kActive);
         EXPECT_EQ(locked_touches, 1);
       },
       ""},
      {"a locked item nothing hears", [&] { left_->SetState(PuzzleItem::kLocked); }, tap,
       [&] { left_->SetState(PuzzleItem::kActive); }, "'LeftCrate' is locked (puzzle state 1)"},
      {"a locked receiver", [&] { lock_->SetState(PuzzleItem::kLocked); },
       [&] { return drag("Key"); }, [&] { lock_->SetState(PuzzleItem::kActive); },
       "the automated drag on Key to Lock: 'Lock' is locked (puzzle state 1)"},
      {"an item the receiver does not take", [] {}, [&] { return drag("Shell0"); }, [] {},
       "'Lock' does not take 'Shell0'"},
      {"a message box in its delay",
       [&] { hud_->ShowMessageBox("HELLO", nullptr, 0, 0.0f, 30.0f); }, [&] { return drag("Key"); },
       [&] {
         box_->SetEnabled(false);  // a box that can no longer close lets go of the touches
         box_->SetEnabled(true);
       },
       "the message box 'HELLO' held the touches before it could close"},
      {"the input blocked", [&] { controller_->BlockInput(); }, tap,
       [&] { controller_->UnblockInput(); }, "the game's input was blocked (1 block(s))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoPlayErrorWatch::SetRunningStep("step 'AutoPlay/Try' (script 1, section 1, step 4)");
    Logged().Clear();
    drops_.clear();
    c.before();
    Step(8);  // the message box comes up after its least delay
    ASSERT_TRUE(c.play());
    c.after();
    if (std::string(c.says).empty()) {
      EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0) << Logged().Dump();
      continue;
    }
    EXPECT_TRUE(Logged().Contains(
        engine::LogLevel::kWarning,
        "AutoPlay: step 'AutoPlay/Try' (script 1, section 1, step 4): the game refused"))
        << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, c.says)) << Logged().Dump();
    EXPECT_TRUE(drops_.empty());
  }
  AutoPlayErrorWatch::SetRunningStep(std::string());
}

TEST_F(AutoPlayTouchActionsTest, DoubleTapAndPinchOnAFaceAreTheCamerasGestures) {
  int double_taps = 0;
  std::vector<float> ratios;
  driver_->DoubleTapped.Add(
      [&](engine::Object*, const CameraController::DoubleTapArgs&) { ++double_taps; });
  driver_->Pinched.Add(
      [&](engine::Object*, const CameraController::PinchArgs& a) { ratios.push_back(a.ratio); });
  ASSERT_TRUE(Run<AutoPlayDoubleTapFace>(desk_->GetGameObject()));
  EXPECT_EQ(double_taps, 1);
  ASSERT_TRUE(Run<AutoPlayPinchFace>(desk_->GetGameObject(),
                                     [](AutoPlayPinchFace& a) { a.SetScale(0.3f); }));
  ASSERT_FALSE(ratios.empty());
  EXPECT_NEAR(ratios.back(), 0.3f, 0.02f);
}

TEST_F(AutoPlayTouchActionsTest, AMessageIsClosedOnlyOnceItIsReadyToClose) {
  int dismissed = 0;
  hud_->ShowMessageBox("HELLO", [&] { ++dismissed; }, 0, 0.0f, 1.0f);
  auto* action = GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayDismissMessage>();
  action->SetPoint(0.9f, 0.9f);
  ASSERT_TRUE(action->Execute(nullptr));
  Step(30);  // half the dismiss delay: the touch waits
  EXPECT_EQ(dismissed, 0);
  EXPECT_TRUE(AutoPlayTouches::IsPlaying());
  EXPECT_NE(AutoPlayRunner::NotReadyReason().find(
                "the automated tap on the message waits for a message or a found item ready to close"),
            std::string::npos)
      << AutoPlayRunner::NotReadyReason();
  EXPECT_TRUE(StepUntil([] { return !AutoPlayTouches::IsPlaying(); }, 120));
  Step(3);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(box_->IsPending());
}

// The prompt a pickup shows takes the same action: a real tap once its minimum time is over.
// With neither a box nor a prompt the action fails.
TEST_F(AutoPlayTouchActionsTest, AFoundItemPromptIsClosedByTheSameTapOnceItCanClose) {
  int dismissed = 0;
  InventoryEntry* key = inventory_->FindItem("Key");
  ASSERT_NE(key, nullptr);
  inventory_->ShowAddedMessage(*key, [&] { ++dismissed; });
  ASSERT_TRUE(prompt_->IsWaiting());
  EXPECT_FALSE(prompt_->CanDismiss()) << "within its minimum time";
  EXPECT_FALSE(box_->IsPending());
  auto* action = GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayDismissMessage>();
  ASSERT_TRUE(action->Execute(nullptr));
  Step();
  EXPECT_TRUE(AutoPlayTouches::IsPlaying()) << "the tap waits";
  EXPECT_TRUE(StepUntil([] { return !AutoPlayTouches::IsPlaying(); }, 120));
  Step(3);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(prompt_->IsWaiting());

  engine::DestroyImmediate(box_);
  engine::DestroyImmediate(prompt_->GetGameObject());
  EXPECT_FALSE(action->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "there is neither a message box nor a found-item prompt"));
}

TEST_F(AutoPlayTouchActionsTest, AnInterfaceButtonIsPressedByItsPath) {
  ASSERT_TRUE(Run<AutoPlayPressFrontEndButton>(
      nullptr, [](AutoPlayPressFrontEndButton& a) { a.SetPath("Hud/Start"); }));
  EXPECT_EQ(clicks_, 1);
}

// Each cannot touch anything: it says why, names itself, and plays nothing.
TEST_F(AutoPlayTouchActionsTest, ActionsThatCannotTouchTheirTargetFailAndSayWhy) {
  GameObject* crate = left_->GetGameObject();
  GameObject* behind = GameObject::CreateIn(game_scene_, "Behind");
  behind->GetTransform()->SetPosition({0, 0, -5});
  struct Case {
    const char* name;
    std::function<bool()> run;
    const char* says;
  };
  auto make = [this]<class T>(T*) {
    return GameObject::CreateIn(game_scene_, "Action")->AddComponent<T>();
  };
  const Case cases[] = {
      {"no target", [&] { return make((AutoPlayTapObject*)nullptr)->Execute(nullptr); },
       "it needs a target to touch"},
      {"behind the camera", [&] { return make((AutoPlayTapObject*)nullptr)->Execute(behind); },
       "'Behind' is behind the camera"},
      {"not a face", [&] { return make((AutoPlayDoubleTapFace*)nullptr)->Execute(crate); },
       "'LeftCrate' has no Face"},
      {"no destination",
       [&] {
         auto* a = make((AutoPlayDragObject*)nullptr);
         a->SetDestination("Nowhere");
         return a->Execute(crate);
       },
       "no active object is named 'Nowhere'"},
      {"item not held",
       [&] {
         auto* a = make((AutoPlayDragInventory*)nullptr);
         a->SetItem("Coin");
         return a->Execute(lock_->GetGameObject());
       },
       "'Coin' is not on the inventory bar"},
      {"not a button",
       [&] {
         auto* a = make((AutoPlayPressFrontEndButton*)nullptr);
         a->SetPath("Hud/Bar");
         return a->Execute(nullptr);
       },
       "'Hud/Bar' is not a button"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Logged().Clear();
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.says)) << Logged().Dump();
    EXPECT_FALSE(AutoPlayTouches::IsPlaying());
  }
  // With the developer tools off nothing is played.
  DebugMenu::SetEnabled(false);
  Logged().Clear();
  EXPECT_FALSE(make((AutoPlayTapObject*)nullptr)->Execute(crate));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "while the developer tools are on"));
  Logged().Clear();
}

}  // namespace
}  // namespace cindral
