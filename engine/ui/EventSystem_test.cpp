/*
 * Runs the event system against real canvases, graphics and simulated touch or mouse input. Tests
 * either raycast directly and compare the name of the top object, or step frames and compare the
 * exact sequence of events that recorder components wrote. The shared list g_events connects those
 * components to the fixture. Screen positions follow from a 1024 by 768 screen, whose centre is
 * (512, 384), except in the drag threshold test, which sets its own sizes.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {
namespace {

// Points at the running fixture's events_ and is null outside a test, so recorders check it before
// writing.
std::vector<std::string>* g_events = nullptr;

// Writes "object:event" for every pointer event it gets, drags aside; optionally destroys an
// object when it gets one kind.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

  // The kind that triggers the destruction, spelled as in the notes, such as "down".
  std::string destroy_on;
  Ref<GameObject> victim;

 protected:
  // Writes first and destroys last: the victim may be this recorder's own object or an ancestor,
  // so no member may be touched after DestroyImmediate.
  void Note(const char* what) {
    if (g_events != nullptr) g_events->push_back(GetGameObject()->Name() + ":" + what);
    if (destroy_on == what && victim.Get() != nullptr) DestroyImmediate(victim.Get());
  }
};

// A recorder that can be dragged and dropped on.
class DragRecorder : public Recorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  // These go through the inherited Note, so drag events land in the same list as presses, in the
  // order they arrive, and can trigger the destruction too.
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
};

// Takes only clicks, so presses land on it without a down handler.
class ClickOnly : public Behaviour, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override {
    if (g_events != nullptr) g_events->push_back(GetGameObject()->Name() + ":click");
  }
};

// Gives each test an event system with a standalone input module; canvases are made by the tests
// themselves.
class EventSystemTest : public testing::EngineTest {
 protected:
  void ConfigureWorld(WorldSettings& settings) override {
    settings.screen_width = 1024;
    settings.screen_height = 768;
  }
  void SetUp() override {
    EngineTest::SetUp();
    // Set before any recorder can exist, so no event of the test is missed.
    g_events = &events_;
    MakeScene();
    GameObject* es = GameObject::Create("EventSystem");
    system_ = es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
  }
  void TearDown() override {
    // Cleared before the base class tears down, so a recorder that still gets an event then writes
    // nothing.
    g_events = nullptr;
    EngineTest::TearDown();
  }

  Canvas* MakeCanvas(const std::string& name, RenderMode mode = RenderMode::kScreenSpaceOverlay,
                     int sorting_order = 0) {
    GameObject* object = GameObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(sorting_order);
    // RaycastAll only asks raycasters, so a canvas without one would never show up in the results.
    object->AddComponent<GraphicRaycaster>();
    return canvas;
  }
  // A square graphic of the given size centred at a point of its parent (for an overlay canvas
  // at scale 1: centred on the screen point (512 + x, 384 + y)).
  enum Handlers { kNone, kPresses, kDrags };
  // Pass kNone when the test adds its own handler. A DragRecorder is also a Recorder, so kDrags
  // covers presses as well.
  Image* MakeImage(Transform* parent, const std::string& name, Vector2 at, Vector2 size,
                   Handlers handlers = kPresses) {
    GameObject* object = GameObject::Create(name, parent);
    auto* image = object->AddComponent<Image>();
    image->GetRectTransform()->SetSizeDelta(size);
    image->GetRectTransform()->SetAnchoredPosition(at);
    if (handlers == kPresses) object->AddComponent<Recorder>();
    if (handlers == kDrags) object->AddComponent<DragRecorder>();
    return image;
  }
  // Raycasts straight away, without stepping a frame, so it writes no events and a changed setting
  // can be checked at once.
  std::string TopAt(float x, float y) {
    PointerEventData data(system_);
    data.position = Vector2(x, y);
    std::vector<RaycastResult> results;
    system_->RaycastAll(data, results);
    return results.empty() ? "none" : results.front().game_object->Name();
  }
  // Press and release get a frame each, so the input module sees them as separate changes.
  void Tap(float x, float y) {
    Touches().TouchDown(0, x, y);
    Step();
    Touches().TouchUp(0);
    Step();
  }

  EventSystem* system_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(EventSystemTest, TheTopGraphicUnderThePointerIsHit) {
  Canvas* canvas = MakeCanvas("Canvas");
  Transform* root = canvas->GetTransform();
  MakeImage(root, "Back", {0, 0}, {400, 400});
  Image* front = MakeImage(root, "Front", {0, 0}, {100, 100});
  Step();
  struct Case {
    const char* what;
    float x, y;
    const char* expected;
  };
  // Back covers x from 312 to 712 and Front from 462 to 562, so x = 662 meets only Back, and (562,
  // 434) is exactly Front's corner.
  const Case cases[] = {
      {"later sibling draws on top", 512, 384, "Front"},
      {"only the back there", 512 + 150, 384, "Back"},
      {"edge is inside", 512 + 50, 384 + 50, "Front"},
      {"outside everything", 10, 10, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(TopAt(c.x, c.y), c.expected) << c.what;
  // Each switch is turned back on before the next goes off, so every miss has a single cause.
  front->SetRaycastTarget(false);
  EXPECT_EQ(TopAt(512, 384), "Back");
  front->SetRaycastTarget(true);
  front->SetEnabled(false);
  EXPECT_EQ(TopAt(512, 384), "Back");
  front->SetEnabled(true);
  canvas->SetEnabled(false);
  EXPECT_EQ(TopAt(512, 384), "none");
}

// Back lies outside both groups, so it is what the raycast finds whenever Icon is let through.
TEST_F(EventSystemTest, NestedGroupsDecideWhatBlocksRaycasts) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
  auto* outer = panel->AddComponent<CanvasGroup>();
  MakeImage(canvas->GetTransform(), "Back", {0, 0}, {400, 400});
  panel->GetTransform()->SetAsLastSibling();  // the panel draws over the back
  GameObject* inner_object = GameObject::Create("Inner", panel->GetTransform());
  auto* inner = inner_object->AddComponent<CanvasGroup>();
  MakeImage(inner_object->GetTransform(), "Icon", {0, 0}, {100, 100});
  Step();
  struct Case {
    bool outer_blocks, inner_blocks, inner_ignores_parents, outer_enabled;
    const char* expected;
  };
  const Case cases[] = {
      {true, true, false, true, "Icon"},
      {false, true, false, true, "Back"},  // a parent group lets raycasts through
      {true, false, false, true, "Back"},
      {false, true, true, true, "Icon"},  // ignoring parents
      {false, false, true, true, "Back"},
      {false, true, false, false, "Icon"},  // a disabled group has no effect
  };
  // Each row sets all four values again, so no row depends on the one before it.
  for (const Case& c : cases) {
    outer->SetBlocksRaycasts(c.outer_blocks);
    inner->SetBlocksRaycasts(c.inner_blocks);
    inner->SetIgnoreParentGroups(c.inner_ignores_parents);
    outer->SetEnabled(c.outer_enabled);
    EXPECT_EQ(TopAt(512, 384), c.expected)
        << c.outer_blocks << c.inner_blocks << c.inner_ignores_parents << c.outer_enabled;
  }
  // The last row left the outer group disabled, which would take it out of the product.
  outer->SetEnabled(true);
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  inner->SetIgnoreParentGroups(false);
  // Both groups count: 0.5 * 0.5 = 0.25. Once the inner one ignores its parents, only its own 0.5
  // remains.
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(inner_object), 0.25f);
  inner->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(inner_object), 0.5f);
}

// Both images cover the same point, so only the sorting orders can decide which is on top.
TEST_F(EventSystemTest, SortingOrderAndModesOrderTheCanvases) {
  Canvas* low = MakeCanvas("Low", RenderMode::kScreenSpaceOverlay, 1);
  Canvas* high = MakeCanvas("High", RenderMode::kScreenSpaceOverlay, 5);
  MakeImage(high->GetTransform(), "OnHigh", {0, 0}, {100, 100});
  MakeImage(low->GetTransform(), "OnLow", {0, 0}, {100, 100});
  Step();
  EXPECT_EQ(TopAt(512, 384), "OnHigh");
  // Now 0 against Low's 1, so the result turns round without rebuilding anything.
  high->SetSortingOrder(0);
  EXPECT_EQ(TopAt(512, 384), "OnLow");

  // A nested canvas sorts as its root unless it overrides sorting.
  GameObject* nested_object = GameObject::Create("Nested", high->GetTransform());
  auto* nested = nested_object->AddComponent<Canvas>();
  nested_object->AddComponent<GraphicRaycaster>();
  nested->SetSortingOrder(9);
  MakeImage(nested_object->GetTransform(), "OnNested", {0, 0}, {100, 100});
  // Its own 9 has no effect yet: it reports the root's 0, which leaves it below Low's 1. With the
  // override on, 9 beats 1.
  EXPECT_EQ(nested->SortingOrder(), 0);
  EXPECT_EQ(TopAt(512, 384), "OnLow");
  nested->SetOverrideSorting(true);
  EXPECT_EQ(TopAt(512, 384), "OnNested");
}

TEST_F(EventSystemTest, CameraAndWorldCanvasesAreSeenThroughTheirCamera) {
  GameObject* eye = GameObject::Create("Eye");
  auto* camera = eye->AddComponent<Camera>();
  camera->SetDepth(0);
  Canvas* screen = MakeCanvas("CameraCanvas", RenderMode::kScreenSpaceCamera);
  screen->SetWorldCamera(camera);
  screen->SetPlaneDistance(10.0f);
  MakeImage(screen->GetTransform(), "OnCamera", {0, 0}, {100, 100});

  Canvas* world = MakeCanvas("WorldCanvas", RenderMode::kWorldSpace);
  world->SetWorldCamera(camera);
  world->GetTransform()->SetPosition(Vector3(0, 0, 5));
  world->GetTransform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  // 100 units at 0.01: one world unit wide, 5 units away, left of the centre.
  MakeImage(world->GetTransform(), "InWorld", {-150, 0}, {100, 100});
  Step();
  // The camera canvas fills the view: its centre is the screen's centre.
  EXPECT_EQ(TopAt(512, 384), "OnCamera");
  // The image reaches 50 pixels from the centre, so 49 is a hit and 60 is a miss.
  EXPECT_EQ(TopAt(512 + 49, 384), "OnCamera");
  EXPECT_EQ(TopAt(512 + 60, 384), "none");
  // The image sits at -150 * 0.01 = -1.5 world units. Asking the camera for the pixel keeps the
  // test independent of its field of view.
  Vector3 world_point = camera->WorldToScreenPoint(Vector3(-1.5f, 0, 5));
  EXPECT_EQ(TopAt(world_point.x, world_point.y), "InWorld");
  // Facing away from the camera it is not hit.
  world->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
  // The half turn moves the image from x = -1.5 to 1.5, so the probe follows it; the miss then
  // comes from the facing, not from the position.
  world_point = camera->WorldToScreenPoint(Vector3(1.5f, 0, 5));
  EXPECT_EQ(TopAt(world_point.x, world_point.y), "none");

  // An overlay canvas is above camera canvases, whatever their order.
  screen->SetSortingOrder(50);
  // Module priorities are compared before canvas sorting orders, so -5 against 50 never gets to
  // decide.
  Canvas* overlay = MakeCanvas("Overlay", RenderMode::kScreenSpaceOverlay, -5);
  MakeImage(overlay->GetTransform(), "OnOverlay", {0, 0}, {10, 10});
  EXPECT_EQ(TopAt(512, 384), "OnOverlay");
}

// A is centred at 512 - 200 = 312 and B at 712, both at height 384.
TEST_F(EventSystemTest, DownUpAndClickOnOneObjectAndNoClickWhenMovedOff) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage(canvas->GetTransform(), "A", {-200, 0}, {100, 100});
  MakeImage(canvas->GetTransform(), "B", {200, 0}, {100, 100});
  Step();
  Tap(312, 384);
  // The exit comes last, because a lifted finger is no longer over anything.
  EXPECT_EQ(events_, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

  events_.clear();
  Touches().TouchDown(1, 312, 384);
  Step();
  Touches().TouchMove(1, 712, 384);  // no drag handler moves: it is only a move
  Step();
  Touches().TouchUp(1);
  Step();
  // The release goes to A, which took the press, though the finger is over B. B gets neither down
  // nor click, and A gets no click.
  EXPECT_EQ(events_,
            (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventSystemTest, DragBeginsAtTheDragThreshold) {
  // The HUD's threshold: 4.5 % of the width, three quarters of that above an aspect of 1.4.
  struct Case {
    int width, height;
    int threshold;
  };
  // 0.045 * 2048 = 92.16 gives 92 at aspect 1.33. 0.045 * 1334 * 0.75 = 45.02 gives 45 at aspect
  // 1.78.
  const Case cases[] = {{2048, 1536, 92}, {1334, 750, 45}};
  for (const Case& c : cases) {
    // Changed before the canvas is made, so the slot is laid out for the new size and x, y is its
    // centre.
    GetWorld().MutableSettings().screen_width = c.width;
    GetWorld().MutableSettings().screen_height = c.height;
    float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    int computed = static_cast<int>(0.045f * c.width * (aspect > 1.4f ? 0.75f : 1.0f));
    ASSERT_EQ(computed, c.threshold);
    system_->SetPixelDragThreshold(computed);
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(canvas->GetTransform(), "Slot", {0, 0}, {400, 400}, kDrags);
    Step();
    float x = c.width / 2.0f;
    float y = c.height / 2.0f;
    events_.clear();
    Touches().TouchDown(0, x, y);
    Step();
    // One pixel short of the threshold must not start a drag.
    Touches().TouchMove(0, x + c.threshold - 1, y);
    Step();
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Slot:begin"), 0) << c.width;
    // Exactly the threshold, now straight up from the press point: the distance counts from the
    // press, on either axis, and reaching it is enough.
    Touches().TouchMove(0, x, y + c.threshold);
    Step();
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Slot:begin"), 1) << c.width;
    Touches().TouchUp(0);
    Step();
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Slot:end"), 1) << c.width;
    // Removed so that the next size is not tested with the old slot still in the scene.
    DestroyImmediate(canvas->GetGameObject());
  }
}

TEST_F(EventSystemTest, DropLandsOnWhatIsUnderTheReleaseAndClicksNeedNoDownHandler) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage(canvas->GetTransform(), "Icon", {-200, 0}, {100, 100}, kDrags);
  MakeImage(canvas->GetTransform(), "Target", {200, 0}, {100, 100}, kDrags);
  Image* clicker = MakeImage(canvas->GetTransform(), "Clicker", {0, 200}, {100, 100}, kNone);
  clicker->GetGameObject()->AddComponent<ClickOnly>();
  Step();
  Touches().TouchDown(0, 312, 384);
  Step();
  // A single jump of 400 pixels passes the default threshold of 10, so leaving, entering, begin
  // and drag all happen in one frame.
  Touches().TouchMove(0, 712, 384);
  Step();
  Touches().TouchUp(0);
  Step();
  // Moves are handled before drags: the icon is left before its drag begins.
  EXPECT_EQ(events_, (std::vector<std::string>{"Icon:enter", "Icon:down", "Icon:exit",
                                               "Target:enter", "Icon:begin", "Icon:drag", "Icon:up",
                                               "Target:drop", "Icon:end", "Target:exit"}));
  events_.clear();
  // The clicker is centred at (512, 384 + 200). Only its click is listed, as it has no other
  // handler.
  Tap(512, 584);
  EXPECT_EQ(events_, (std::vector<std::string>{"Clicker:click"}));
}

// Left and Right are children of Panel and lie inside its 600 by 200 area, so entering either one
// enters Panel too.
TEST_F(EventSystemTest, TheMouseEntersExitsAndIsOverTheInterface) {
  GetWorld().GetInput().SetMousePresent(true);
  Canvas* canvas = MakeCanvas("Canvas");
  Image* panel = MakeImage(canvas->GetTransform(), "Panel", {0, 0}, {600, 200});
  MakeImage(panel->GetTransform(), "Left", {-200, 0}, {100, 100});
  MakeImage(panel->GetTransform(), "Right", {200, 0}, {100, 100});
  Touches().MouseMove(5, 5);
  Step();
  EXPECT_FALSE(system_->IsPointerOverGameObject(-1));
  Touches().MouseMove(312, 384);
  Step();
  EXPECT_TRUE(system_->IsPointerOverGameObject(-1));
  EXPECT_TRUE(system_->IsPointerOverGameObject());
  // Pointer 0 is a finger; the mouse being over the panel says nothing about it.
  EXPECT_FALSE(system_->IsPointerOverGameObject(0));
  Touches().MouseMove(712, 384);  // to a sibling: the shared parent stays entered
  Step();
  Touches().MouseMove(5, 5);
  Step();
  EXPECT_FALSE(system_->IsPointerOverGameObject(-1));
  // Leaving everything, the objects are left in the order they were entered.
  EXPECT_EQ(events_, (std::vector<std::string>{"Left:enter", "Panel:enter", "Left:exit",
                                               "Right:enter", "Panel:exit", "Right:exit"}));
  // A mouse click over an element: the mouse's press comes before its move.
  events_.clear();
  Touches().MouseMove(312, 384);
  Touches().MouseDown(0);
  Step();
  Touches().MouseUp(0);
  Step();
  EXPECT_EQ(events_, (std::vector<std::string>{"Left:down", "Left:enter", "Panel:enter", "Left:up",
                                               "Left:click"}));
}

// Covers both kinds of destruction from inside a handler: at once during the press, and deferred
// during the click.
TEST_F(EventSystemTest, AHandlerMayDestroyItsCanvas) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage(canvas->GetTransform(), "A", {0, 0}, {100, 100});
  auto* recorder = image->GetGameObject()->GetComponent<Recorder>();
  recorder->destroy_on = "down";
  // The victim is the canvas above the recorder, so the handler destroys its own object as well.
  recorder->victim = canvas->GetGameObject();
  Step();
  Tap(512, 384);
  // The release in the tap's second frame finds its target gone: no up, click or exit is sent, and
  // no error is logged.
  EXPECT_EQ(events_, (std::vector<std::string>{"A:enter", "A:down"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  EXPECT_EQ(TopAt(512, 384), "none");

  // And on the click, with deferred destruction.
  Canvas* second = MakeCanvas("Second");
  Image* b = MakeImage(second->GetTransform(), "B", {0, 0}, {100, 100});
  auto* clicker = b->GetGameObject()->AddComponent<Button>();
  // The capture by reference holds because second outlives the tap that runs the listener.
  clicker->OnClick().AddListener([&second](BaseEventData*) { Destroy(second->GetGameObject()); });
  events_.clear();
  Tap(512, 384);
  // With Destroy the object lasts through the frame, so its exit still arrives after the click.
  // The raycast below then finds nothing.
  EXPECT_EQ(events_, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
  EXPECT_EQ(TopAt(512, 384), "none");
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractable) {
  Canvas* canvas = MakeCanvas("Canvas");
  // The group sits on the canvas, above the button, so its flag has to reach the button through
  // the hierarchy.
  auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
  Image* image = MakeImage(canvas->GetTransform(), "Button", {0, 0}, {100, 100}, kNone);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().AddListener([&clicks](BaseEventData*) { ++clicks; });
  Step();
  Tap(512, 384);
  EXPECT_EQ(clicks, 1);
  // The button's own flag and the group's are switched off in turn, each alone being enough to
  // stop the click. The last tap shows that clicks resume once both are on.
  button->SetInteractable(false);
  Tap(512, 384);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  group->SetInteractable(false);
  Tap(512, 384);
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  Tap(512, 384);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EventTriggerEntriesAddedAtRunTime) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage(canvas->GetTransform(), "Slot", {0, 0}, {100, 100}, kNone);
  auto* trigger = image->GetGameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  // Builds a listener that writes its label, with a suffix if the event data is not a
  // PointerEventData. It keeps just the pointer to the label, which suits string literals.
  auto note = [&seen](const char* what) {
    return [&seen, what](BaseEventData* data) {
      seen.push_back(std::string(what) +
                     (dynamic_cast<PointerEventData*>(data) != nullptr ? "" : " without data"));
    };
  };
  // Plain numbers are cast on purpose of the check: the values 4, 2 and 3 must select click, down
  // and up.
  trigger->AddEntry(static_cast<EventTriggerType>(4)).AddListener(note("click"));
  trigger->AddEntry(static_cast<EventTriggerType>(2)).AddListener(note("down"));
  trigger->AddEntry(static_cast<EventTriggerType>(3)).AddListener(note("up"));
  // A second entry for the same event: both listeners run, in the order they were added.
  trigger->AddEntry(EventTriggerType::kPointerClick).AddListener(note("second click"));
  Step();
  Tap(512, 384);
  // The sequence follows the events, not the entries: click was added first but comes after down
  // and up.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "second click"}));
}

TEST_F(EventSystemTest, TheFirstEnabledEventSystemIsCurrent) {
  EXPECT_EQ(EventSystem::Current(), system_);
  auto* second = GameObject::Create("Other")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), system_);
  system_->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), second);
  // Disabling took it off the list and enabling adds it again behind the second one, which
  // therefore stays current.
  system_->SetEnabled(true);
  EXPECT_EQ(EventSystem::Current(), second);
}

}  // namespace
}  // namespace engine
