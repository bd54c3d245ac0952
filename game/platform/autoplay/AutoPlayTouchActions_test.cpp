#include "game/platform/autoplay/AutoPlayTouchActions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/DebugMenu.h"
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

// The game with its HUD, a key on the bar (and six more items defined), a lock that takes it, two touchable crates and a
// front-end style button on the HUD's canvas; every action plays through the input.
class AutoPlayTouchActionsTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::TypeRegistry::Global().Register<TouchLog>("AutoPlayTestTouchLog");
    DebugMenu::SetEnabled(true);
    // The key, and the items that fill the bar past its slots.
    for (const char* name : {"Key", "Cup", "Fan", "Gem", "Hat", "Ink", "Jar"}) DefineItem(name);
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
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "it taps once or twice, not 3 times"));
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

TEST_F(AutoPlayTouchActionsTest, AnInventoryItemIsDraggedFromItsSlotOntoTheReceiver) {
  ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                         [](AutoPlayDragInventory& a) { a.SetItem("Key"); }));
  EXPECT_EQ(drops_, (std::vector<std::string>{"Key"}));
}

// With more items than slots, an item out of view is brought in by presses of the bar's scroll
// button, forward or back as it lies, and then dragged; without the buttons it is refused,
// naming what the bar holds.
TEST_F(AutoPlayTouchActionsTest, AnItemScrolledOutOfViewIsBroughtInByTheBarsButtonsThenDragged) {
  const std::vector<std::string> more = {"Cup", "Fan", "Gem", "Hat", "Ink", "Jar"};
  std::vector<std::string> wanted(more.begin(), more.end());
  wanted.push_back("Key");
  lock_->SetExpectedItems(wanted);
  for (const std::string& name : more) Collect(name);
  Step(10);
  ASSERT_EQ(bar_->Items().size(), 7u);
  int presses = 0;
  std::vector<GameObject*> buttons;
  for (auto [name, x, forward] : {std::tuple{"ScrollBack", 400.0f, false},
                                  std::tuple{"ScrollForward", 800.0f, true}}) {
    GameObject* button = GameObject::Create(name, bar_->GetTransform());
    buttons.push_back(button);
    button->AddComponent<engine::Image>()->GetRectTransform()->SetSizeDelta({100, 100});
    button->GetTransform()->SetPosition({x, kSlotY + 400.0f, 0});
    button->AddComponent<engine::Button>()->OnClick().AddListener(
        [this, forward, &presses](engine::BaseEventData*) {
          ++presses;
          forward ? bar_->ScrollForward() : bar_->ScrollBack();
        });
  }
  Step();
  struct Case {
    const char* item;
    int first_after;
    int presses;
  };
  // "Jar" is the seventh: two presses forward; "Key", the first, two back.
  for (const Case& c : {Case{"Jar", 2, 2}, Case{"Key", 0, 4}}) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(Run<AutoPlayDragInventory>(lock_->GetGameObject(), [&](AutoPlayDragInventory& a) {
      a.SetItem(c.item);
    }));
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(drops_.back(), c.item);
  }
  // A bar that shows no scroll button cannot bring the item in: the drag fails saying so.
  for (int k = 0; k < 2; ++k) bar_->ScrollForward();
  ASSERT_GT(bar_->FirstIndex(), 0);
  for (GameObject* button : buttons) button->SetActive(false);
  EXPECT_FALSE(Run<AutoPlayDragInventory>(lock_->GetGameObject(),
                                          [](AutoPlayDragInventory& a) { a.SetItem("Cup"); }));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "'Cup' is scrolled out of the inventory bar's slots and the bar "
                                "shows no ScrollBack button"));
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
