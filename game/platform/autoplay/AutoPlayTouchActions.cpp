/*
 * Turns script actions (taps, drags, pinches, typing) into gestures for AutoPlayTouches. An
 * Execute checks what it was given, resolves objects to screen points, builds the gesture and
 * hands it over; bad settings or untouchable objects are logged through Fail and end it with
 * false. Success there means only that the gesture was handed over. Whether the game took it is
 * settled later by callbacks that WatchTouchOf and WatchDropOf attach to the gesture, so they must
 * be attached before the gesture is moved away.
 */
#include "game/platform/autoplay/AutoPlayTouchActions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRefusal.h"
#include "game/platform/autoplay/AutoPlayWrongDrops.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/playeraids/InventoryViewerSlot.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {

using engine::Str;
using engine::Vector2;

// Returns false so that callers can write `return Fail(...)` or `ok || Fail(...)`. The message
// opens with the name of the action's own object, not the target's.
bool AutoPlayTouchAction::Fail(const std::string& why) const {
  engine::Log::Error(Str(GetGameObject()->Name(), ": ", why), this);
  return false;
}

// The setters store values unchecked, so an Execute with ranged fields calls this before using
// them.
bool AutoPlayTouchAction::FieldsInRange() const {
  std::string outside = engine::FieldsOutOfRange(*this);
  return outside.empty() || Fail(outside);
}

engine::GameObject* AutoPlayTouchAction::Required(engine::GameObject* target) const {
  if (target == nullptr) Fail("it needs a target to touch");
  return target;
}

engine::GameObject* AutoPlayTouchAction::Named(const std::string& name_or_path,
                                               const char* what) const {
  if (name_or_path.empty()) {
    Fail(Str("no ", what, " is named in its settings"));
    return nullptr;
  }
  engine::GameObject* object = engine::GameObject::Find(name_or_path);
  if (object == nullptr) Fail(Str("no active object is named '", name_or_path, "'"));
  return object;
}

// `object` must not be null, since its name goes into the message; callers pass it through
// Required, Named or a component check first.
std::optional<Vector2> AutoPlayTouchAction::PointOf(engine::GameObject* object) const {
  std::string why;
  std::optional<Vector2> at = AutoPlayTouches::ScreenPointOf(object, &why);
  if (!at) Fail(Str("cannot touch '", object->Name(), "': ", why));
  return at;
}

// Same contract as PointOf, for interface objects such as buttons, whose point comes from
// ScreenPointOfUi.
std::optional<Vector2> AutoPlayTouchAction::UiPointOf(engine::GameObject* object) const {
  std::string why;
  std::optional<Vector2> at = AutoPlayTouches::ScreenPointOfUi(object, &why);
  if (!at) Fail(Str("cannot touch '", object->Name(), "': ", why));
  return at;
}

// The gesture's kind and `on` make the name that is shown for it: "spin" played on Wheel becomes
// "spin on Wheel".
bool AutoPlayTouchAction::Play(AutoPlayGesture gesture, const std::string& on) const {
  AutoPlayTouches* touches = AutoPlayTouches::Make();
  if (touches == nullptr) return false;
  gesture.name = Str(gesture.name, " on ", on);
  touches->Play(std::move(gesture));
  return true;
}

// Sets the gesture's on_start and refused callbacks. A target lacking either component leaves the
// gesture as it was, with no verdict on the touch.
void AutoPlayTouchAction::WatchTouchOf(engine::GameObject* target, AutoPlayGesture& gesture) {
  auto* item = target->GetComponent<PuzzleItem>();
  auto* receiver = target->GetComponent<TouchInterface>();
  if (item == nullptr || receiver == nullptr) return;
  struct Watch {
    engine::ScopedSubscription touched;
    bool reached = false;
    // A locked item whose locked touch a graph hears answers the touch (a message, a way on).
    bool locked_touch_heard = false;
    std::string refused_at_start;
  };
  // Shared by both callbacks, which run after this function has returned; the shared pointer also
  // keeps one state if the gesture is copied.
  auto watch = std::make_shared<Watch>();
  // The target may be destroyed before the gesture plays, so the callbacks go through Refs and
  // check for null, and the name is copied now for the messages.
  engine::Ref<PuzzleItem> item_ref(item);
  engine::Ref<TouchInterface> receiver_ref(receiver);
  const std::string name = target->Name();
  gesture.on_start = [watch, item_ref, receiver_ref] {
    // Read as the gesture starts, because what refuses touches then may have passed by the time
    // the verdict is asked for.
    watch->refused_at_start = TouchRefusal::WhyTouchesAreRefused();
    // Read, not listened to: a listener of its own would change how a locked item is picked.
    if (const PuzzleItem* now = item_ref.Get())
      watch->locked_touch_heard = now->GetState() == PuzzleItem::kLocked &&
                                  now->HasLockedTouchHandlers();
    if (TouchInterface* own = receiver_ref.Get())
      watch->touched = own->TouchStarted.Add(
          [watch](engine::Object*, const engine::EventArgs&) { watch->reached = true; });
  };
  // An empty string means not refused. The order matters: a touch that arrived wins over every
  // reason, then comes what held at the start, then a locked item that answers its touch, and only
  // then the item's present state.
  gesture.refused = [watch, item_ref, name]() -> std::string {
    watch->touched.Reset();
    if (watch->reached) return std::string();
    if (!watch->refused_at_start.empty()) return watch->refused_at_start;
    if (watch->locked_touch_heard) return std::string();
    const PuzzleItem* now = item_ref.Get();
    if (now == nullptr) return Str("'", name, "' is gone");
    std::string asleep = TouchRefusal::SleepOf(*now, name);
    return asleep.empty() ? Str("the touch did not reach '", name, "'") : asleep;
  };
}

// Keeps two facts apart: whether the item landed on the receiver, and whether the receiver wanted
// it. A target without the receiver component is left unwatched.
void AutoPlayTouchAction::WatchDropOf(engine::GameObject* target, const std::string& item,
                                      AutoPlayGesture& gesture) {
  auto* receiver = target->GetComponent<PuzzleItemReceiveInventory>();
  if (receiver == nullptr) return;
  struct Watch {
    engine::ScopedSubscription dropped, inactive, invalid;
    bool landed = false;
    std::string refused_by_receiver;
    std::string refused_at_start;
  };
  auto watch = std::make_shared<Watch>();
  engine::Ref<PuzzleItemReceiveInventory> receiver_ref(receiver);
  engine::Ref<InventoryDroppedOnReceiverEvent> events_ref(
      target->GetComponent<InventoryDroppedOnReceiverEvent>());
  const std::string name = target->Name();
  // What the receiver makes of the drop, read before the graphs that hear it change its state.
  auto judge = [watch, receiver_ref, item, name] {
    // Leaves refused_by_receiver empty when the item is expected and SleepOf has nothing to say,
    // which later reads as an accepted drop.
    const PuzzleItemReceiveInventory* taker = receiver_ref.Get();
    if (taker == nullptr) return;
    const std::vector<std::string>& expected = taker->ExpectedItems();
    if (std::find(expected.begin(), expected.end(), item) == expected.end())
      watch->refused_by_receiver = Str("'", name, "' does not take '", item, "'");
    else
      watch->refused_by_receiver = TouchRefusal::SleepOf(*taker, name);
  };
  gesture.on_start = [watch, receiver_ref, events_ref, item, judge] {
    watch->refused_at_start = TouchRefusal::WhyTouchesAreRefused();
    PuzzleItemReceiveInventory* own = receiver_ref.Get();
    if (own == nullptr) return;
    InventoryDroppedOnReceiverEvent* events = events_ref.Get();
    auto heard = [item, judge](engine::Object*, const InventoryEventArgs& args) {
      // Drops of other items may raise the same events, so only the watched item counts.
      if (args.item_name == item) judge();
    };
    // With an events component, only its inactive and invalid events call for a judgement, so a
    // drop that raises ItemDropped alone ends with an empty reason and counts as taken. Without
    // one, ItemDropped itself has to run the judgement.
    if (events != nullptr) {
      watch->inactive = events->ItemDroppedInactive.Add(heard);
      watch->invalid = events->ItemDroppedInvalid.Add(heard);
    }
    const bool judged_by_events = events != nullptr;
    watch->dropped = own->ItemDropped.Add(
        [watch, item, judge, judged_by_events](engine::Object*, const ItemDroppedArgs& args) {
          if (args.item_name != item) return;
          watch->landed = true;
          if (!judged_by_events) judge();
        });
  };
  gesture.refused = [watch, name]() -> std::string {
    // Listening ends here, before the verdict. Once the item has landed, the receiver's answer
    // stands even if touches were refused at the start; the other two reasons are for a drop that
    // never arrived.
    watch->dropped.Reset();
    watch->inactive.Reset();
    watch->invalid.Reset();
    if (watch->landed) return watch->refused_by_receiver;
    if (!watch->refused_at_start.empty()) return watch->refused_at_start;
    return Str("the drop did not land on '", name, "'");
  };
}

bool AutoPlayTapObject::Execute(engine::GameObject* target) {
  if (Required(target) == nullptr || !FieldsInRange()) return false;
  std::optional<Vector2> at = PointOf(target);
  if (!at) return false;
  // A double tap ignores hold_frames_, which applies to the single tap only.
  AutoPlayGesture tap =
      taps_ == 2 ? AutoPlayTouches::DoubleTap(*at) : AutoPlayTouches::Tap(*at, hold_frames_);
  WatchTouchOf(target, tap);
  return Play(std::move(tap), target->Name());
}

// These ranges are the ones FieldsInRange checks, so a `taps` of 3 is an error and does not
// quietly become a single tap.
void AutoPlayTapObject::RegisterType(engine::TypeBuilder<AutoPlayTapObject>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("holdFrames", &AutoPlayTapObject::hold_frames_)
      .Range(1, AutoPlayTouches::kMaxFrames)
      .Field("taps", &AutoPlayTapObject::taps_)
      .Range(1, 2);
}

bool AutoPlayDoubleTapFace::Execute(engine::GameObject* target) {
  // No range check here: this action registers no fields of its own.
  if (TargetComponent<Face>(target, "Face") == nullptr) return false;
  std::optional<Vector2> at = PointOf(target);
  return at && Play(AutoPlayTouches::DoubleTap(*at), target->Name());
}

bool AutoPlayPinchFace::Execute(engine::GameObject* target) {
  if (TargetComponent<Face>(target, "Face") == nullptr || !FieldsInRange()) return false;
  std::optional<Vector2> at = PointOf(target);
  if (!at) return false;
  // Both fingers stay on the screen at the start and the end of the gesture.
  float width = static_cast<float>(engine::Screen::Width());
  float spread = width * kSpread;
  // Half the widest distance between the fingers: the starting one when they draw together, the
  // final one when they part. On a screen 1000 wide the spread is 400, so scale 0.3 gives 200 and
  // scale 2 gives 400.
  float widest = spread * std::max(scale_, 1.0f) * 0.5f;
  // At width 1000 and scale 2 the centre is held between 401 and 599. The inner max keeps the
  // upper bound from falling below the lower, which std::clamp requires: at scale 3 both are 601.
  Vector2 centre(std::clamp(at->x, widest + 1.0f, std::max(width - widest - 1.0f, widest + 1.0f)),
                 at->y);
  return Play(AutoPlayTouches::Pinch(centre, spread, scale_, frames_), target->Name());
}

void AutoPlayPinchFace::RegisterType(engine::TypeBuilder<AutoPlayPinchFace>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("scale", &AutoPlayPinchFace::scale_)
      .Range(kMinScale, kMaxScale)
      .Field("frames", &AutoPlayPinchFace::frames_)
      .Range(1, AutoPlayTouches::kMaxFrames);
}

bool AutoPlayDragObject::Execute(engine::GameObject* target) {
  if (Required(target) == nullptr || !FieldsInRange()) return false;
  engine::GameObject* destination = Named(to_, "destination");
  if (destination == nullptr) return false;
  std::optional<Vector2> from = PointOf(target);
  // The destination is looked up only when the target has a point, so one failure logs one error.
  std::optional<Vector2> to = from ? PointOf(destination) : std::nullopt;
  if (!to) return false;
  if (with_.empty()) {
    AutoPlayGesture drag = AutoPlayTouches::Drag(*from, *to, frames_);
    WatchTouchOf(target, drag);
    return Play(std::move(drag), Str(target->Name(), " to ", destination->Name()));
  }
  engine::GameObject* second = Named(with_, "second finger's object");
  // A missing second object has already been logged by Named. The empty point then stops the `&&`
  // below before second->Name() is reached.
  std::optional<Vector2> beside = second != nullptr ? PointOf(second) : std::nullopt;
  return beside && Play(AutoPlayTouches::DragTwo(*from, *beside, *to, frames_),
                        Str(target->Name(), " and ", second->Name(), " to ", destination->Name()));
}

void AutoPlayDragObject::RegisterType(engine::TypeBuilder<AutoPlayDragObject>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("to", &AutoPlayDragObject::to_)
      .Field("with", &AutoPlayDragObject::with_)
      .Field("frames", &AutoPlayDragObject::frames_)
      .Range(1, AutoPlayTouches::kMaxFrames);
}

// Returns the gestures in playing order with the drag last; Execute relies on that when it watches
// gestures.back(). An empty result means failure, with the reason in `why`, which must not be
// null.
std::vector<AutoPlayGesture> AutoPlayDragInventory::Gestures(const std::string& item,
                                                              engine::GameObject* target,
                                                              int frames, std::string* why) {
  std::vector<AutoPlayGesture> gestures;
  HudRoot* hud = HudRoot::Instance();
  InventoryViewer* bar = hud != nullptr ? hud->InventoryBar() : nullptr;
  // Without a HUD, or with one that has no bar, any viewer found in the scene will do.
  if (bar == nullptr) bar = engine::FindObjectOfType<InventoryViewer>();
  if (bar == nullptr) {
    *why = "there is no inventory bar";
    return gestures;
  }
  int index = -1;
  // The loop does not stop at a match, so of two entries with the same name the later one is
  // dragged.
  for (size_t i = 0; i < bar->Items().size(); ++i)
    if (bar->Items()[i].item_name == item) index = static_cast<int>(i);
  if (index < 0) {
    *why = Str("'", item, "' is not on the inventory bar");
    return gestures;
  }
  const int slots = static_cast<int>(bar->Slots().size());
  // The first item shown once the item is in view, and the arrow taps that take the bar there.
  int first = bar->FirstIndex();
  // Scrolls no further than needed, counting one item a tap. With 4 slots showing from index 0,
  // item 6 gives first = 3, so 3 taps forward and the last slot. Showing from 3, item 1 gives
  // first = 1, so 2 taps back and slot 0.
  if (index < first) first = index;
  if (slots > 0 && index >= first + slots) first = index - slots + 1;
  const int taps = first - bar->FirstIndex();
  engine::GameObject* arrow = nullptr;
  if (taps != 0) {
    engine::Transform* found = bar->GetTransform()->Find(taps > 0 ? kScrollForward : kScrollBack);
    arrow = found != nullptr ? found->GetGameObject() : nullptr;
    // An arrow that is hidden or is no button could not be tapped by a player, so the item counts
    // as out of reach.
    if (arrow == nullptr || !arrow->ActiveInHierarchy() ||
        arrow->GetComponent<engine::Button>() == nullptr) {
      *why = Str("'", item, "' is scrolled out of the inventory bar (item ", index + 1, " of ",
                 bar->Items().size(), ", the bar showing ", slots, " from item ",
                 bar->FirstIndex() + 1, ") and the bar has no ",
                 taps > 0 ? kScrollForward : kScrollBack, " button");
      return gestures;
    }
  }
  // Falls within the slots after the shift above, except on a bar with no slots, where the shift
  // is skipped and the check below yields null.
  const int slot = index - first;
  InventoryViewerSlot* shown =
      slot >= 0 && slot < slots ? bar->Slots()[static_cast<size_t>(slot)].Get() : nullptr;
  // A slot left empty only because the bar is not yet scrolled comes up with the taps.
  if (shown == nullptr || (taps == 0 && !shown->GetGameObject()->ActiveInHierarchy())) {
    *why = Str("'", item, "' is not in a shown slot of the inventory bar");
    return gestures;
  }
  std::optional<Vector2> tap_at;
  // tap_at is filled only when there is an arrow, and so only when `taps` is not 0; the loop below
  // that dereferences it runs in just that case.
  if (arrow != nullptr && !(tap_at = AutoPlayTouches::ScreenPointOfUi(arrow, why)))
    return gestures;
  // Measured before any tap plays, on the slot the item is due to occupy once the bar has
  // scrolled.
  std::optional<Vector2> from = AutoPlayTouches::ScreenPointOfUi(shown->GetGameObject(), why);
  std::optional<Vector2> to = from ? AutoPlayTouches::ScreenPointOf(target, why) : std::nullopt;
  if (!to) return gestures;
  // While the HUD fades it takes no touches, so each gesture waits for the fade to end.
  auto when_hud_settled = [](AutoPlayGesture gesture, std::string on) {
    gesture.name = Str(gesture.name, " on ", on);
    gesture.start_when = [] {
      // Looked up again at each call, not captured, so a HUD that has gone or been replaced since
      // is handled; having none counts as settled.
      HudRoot* now = HudRoot::Instance();
      return now == nullptr || !now->IsFading();
    };
    gesture.start_when_text = "the HUD to finish fading";
    return gesture;
  };
  // `taps` is negative when scrolling back; its sign has already chosen the arrow, so only the
  // count matters here.
  for (int k = 0; k < std::abs(taps); ++k)
    gestures.push_back(when_hud_settled(AutoPlayTouches::Tap(*tap_at), arrow->Name()));
  gestures.push_back(when_hud_settled(AutoPlayTouches::Drag(*from, *to, frames),
                                      Str(item, " to ", target->Name())));
  return gestures;
}

bool AutoPlayDragInventory::Execute(engine::GameObject* target) {
  if (Required(target) == nullptr || !FieldsInRange()) return false;
  std::string why;
  std::vector<AutoPlayGesture> gestures = Gestures(item_, target, frames_, &why);
  if (gestures.empty()) return Fail(why);
  // Only the drag is watched, not the arrow taps before it. A `wrong` drop needs its own watcher,
  // because there a refusal is the expected outcome and WatchDropOf would report it as a failure.
  if (wrong_)
    AutoPlayWrongDrop::Watch(target, item_, gestures.back(), nullptr);
  else
    WatchDropOf(target, item_, gestures.back());
  // Bypasses the base Play, since Gestures has already put the object names into the gesture names
  // and there may be several to hand over in order.
  AutoPlayTouches* touches = AutoPlayTouches::Make();
  if (touches == nullptr) return false;
  for (AutoPlayGesture& gesture : gestures) touches->Play(std::move(gesture));
  return true;
}

void AutoPlayDragInventory::RegisterType(engine::TypeBuilder<AutoPlayDragInventory>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("item", &AutoPlayDragInventory::item_)
      .Field("frames", &AutoPlayDragInventory::frames_)
      .Range(1, AutoPlayTouches::kMaxFrames)
      .Field("wrong", &AutoPlayDragInventory::wrong_);
}

bool AutoPlayDismissMessage::Execute(engine::GameObject*) {
  if (!FieldsInRange()) return false;
  // Held as Refs because start_when is asked later, when either object may be gone.
  engine::Ref<MessageBox> box(engine::FindObjectOfType<MessageBox>());
  // Hidden between items, so looked for among the inactive too.
  engine::Ref<FoundItemPopup> prompt(engine::FindObjectOfType<FoundItemPopup>(true));
  // Fails only if neither object exists. One that exists but is not ready to close is no error, as
  // start_when waits for it.
  if (box.Get() == nullptr && prompt.Get() == nullptr)
    return Fail("there is neither a message box nor a found-item prompt");
  // Shares become pixels at the current screen size: 0.5 of a width of 1920 is 960.
  Vector2 at(static_cast<float>(engine::Screen::Width()) * x_,
             static_cast<float>(engine::Screen::Height()) * y_);
  AutoPlayGesture gesture = AutoPlayTouches::Tap(at);
  // Whichever is up takes the tap; both wait out their minimum time first.
  gesture.start_when = [box, prompt] {
    MessageBox* shown = box.Get();
    FoundItemPopup* found = prompt.Get();
    return (shown != nullptr && shown->CanDismiss()) || (found != nullptr && found->CanDismiss());
  };
  gesture.start_when_text = "a message or a found item ready to close";
  return Play(std::move(gesture), "the message");
}

void AutoPlayDismissMessage::RegisterType(engine::TypeBuilder<AutoPlayDismissMessage>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("x", &AutoPlayDismissMessage::x_)
      .Range(0, 1)
      .Field("y", &AutoPlayDismissMessage::y_)
      .Range(0, 1);
}

bool AutoPlayPressFrontEndButton::Execute(engine::GameObject* target) {
  // A path takes precedence over the target. Both helpers log their own failure, so a null needs
  // no further message.
  engine::GameObject* button = path_.empty() ? Required(target) : Named(path_, "button");
  if (button == nullptr) return false;
  // Checked up front, since a tap on something that is not a button would play and press nothing.
  if (button->GetComponent<engine::Button>() == nullptr)
    return Fail(Str("'", path_.empty() ? button->Name() : path_, "' is not a button"));
  std::optional<Vector2> at = UiPointOf(button);
  return at && Play(AutoPlayTouches::Tap(*at), path_.empty() ? button->Name() : path_);
}

void AutoPlayPressFrontEndButton::RegisterType(
    engine::TypeBuilder<AutoPlayPressFrontEndButton>& t) {
  t.Base<AutoPlayTouchAction>().Field("path", &AutoPlayPressFrontEndButton::path_);
}

// Needs neither a target nor a screen point, and has no ranged field to check.
bool AutoPlayTypeText::Execute(engine::GameObject*) {
  return Play(AutoPlayTouches::TypeText(text_, confirm_), "the keyboard");
}

// `confirm` has no setter, so this registration is the way to change it from its default of true.
void AutoPlayTypeText::RegisterType(engine::TypeBuilder<AutoPlayTypeText>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("text", &AutoPlayTypeText::text_)
      .Field("confirm", &AutoPlayTypeText::confirm_);
}

}  // namespace cindral
