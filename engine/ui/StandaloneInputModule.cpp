/*
 * Turns each frame's input into handler calls, keeping one record per pointer between frames. For
 * each pointer it updates position and delta, raycasts for the object underneath, then handles
 * press and release, hovering and dragging in that order. The later steps rely on what the earlier
 * ones left in the record: the press picks the drag target and the start position that dragging
 * uses. Objects are held through references that are read again after handler calls, since a
 * handler may destroy them.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

constexpr int kMousePointerId = -1;

}  // namespace

// Finds or makes the record for an id. The flag tells the caller that there is no earlier position
// to measure a delta from.
PointerEventData& StandaloneInputModule::GetPointerData(EventSystem& system, int id,
                                                        bool& created) {
  auto it = pointers_.find(id);
  created = it == pointers_.end();
  if (created) {
    it = pointers_.emplace(id, std::make_unique<PointerEventData>(&system)).first;
    it->second->pointer_id = id;
  }
  return *it->second;
}

const PointerEventData* StandaloneInputModule::PointerData(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  return it != pointers_.end() ? it->second.get() : nullptr;
}

// False for an unknown pointer, and for one whose entered object has been destroyed.
bool StandaloneInputModule::IsPointerOverGameObject(int pointer_id) const {
  const PointerEventData* data = PointerData(pointer_id);
  return data != nullptr && data->pointer_enter.Get() != nullptr;
}

void StandaloneInputModule::Raycast(EventSystem& system, PointerEventData& data) {
  system.RaycastAll(data, raycast_cache_);
  // Cleared first, so a miss does not leave last frame's object in place.
  data.pointer_current_raycast = RaycastResult();
  for (const RaycastResult& r : raycast_cache_) {
    // Results are taken in the order the event system gives them; the first whose object still
    // exists wins.
    if (r.game_object.Get() != nullptr) {
      data.pointer_current_raycast = r;
      break;
    }
  }
  // Emptied after use so no references linger, while the vector keeps its memory for the next
  // cast.
  raycast_cache_.clear();
}

void StandaloneInputModule::Process(EventSystem& system) {
  drag_threshold_ = system.PixelDragThreshold();
  // The mouse is read only in a frame without touches, so the two never both send events in one
  // frame.
  if (!ProcessTouches(system) && Input::MousePresent()) ProcessMouse(system);
}

bool StandaloneInputModule::ProcessTouches(EventSystem& system) {
  // The frame's list stays as it is until the next frame starts, whatever handlers do.
  const std::vector<Touch>& touches = Input::Touches();
  for (size_t i = 0; i < touches.size(); ++i) {
    const Touch& touch = touches[i];
    bool created = false;
    PointerEventData& data = GetPointerData(system, touch.FingerId(), created);
    data.Reset();
    // A finger seen for the first time counts as pressed whatever its phase, so a touch that is
    // already ending still gets its press before its release.
    bool pressed = created || touch.Phase() == TouchPhase::kBegan;
    bool released = touch.Phase() == TouchPhase::kEnded || touch.Phase() == TouchPhase::kCanceled;
    if (created) data.position = touch.Position();
    // A finger going from x 100 to 112 has a delta of 12; a new press has none, so it cannot jump
    // from an old position.
    data.delta = pressed ? Vector2::Zero() : touch.Position() - data.position;
    data.position = touch.Position();
    data.button = PointerEventData::InputButton::kLeft;
    if (touch.Phase() == TouchPhase::kCanceled) {
      // A cancelled touch is over nothing, so its release finds no object under the pointer.
      data.pointer_current_raycast = RaycastResult();
    } else {
      Raycast(system, data);
    }
    ProcessPress(data, pressed, released, true);
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data, drag_threshold_);
    } else {
      // Dropped only after the release has used the record; a later touch with this id starts
      // afresh.
      pointers_.erase(touch.FingerId());
    }
  }
  return !touches.empty();
}

void StandaloneInputModule::ProcessMouse(EventSystem& system) {
  bool created = false;
  PointerEventData& data = GetPointerData(system, kMousePointerId, created);
  data.Reset();
  Vector3 mouse = Input::MousePosition();
  Vector2 position(mouse.x, mouse.y);
  // Makes the first delta zero instead of a jump from the record's initial position.
  if (created) data.position = position;
  data.delta = position - data.position;
  data.position = position;
  data.button = PointerEventData::InputButton::kLeft;
  Raycast(system, data);
  ProcessPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
  ProcessMove(data);
  ProcessDrag(data, drag_threshold_);
}

// Press and release may both be set in one call, and the press is handled first so that the
// release finds its targets filled in.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released,
                                         bool leave_on_release) {
  // Read through the reference each time: a handler may destroy what the pointer is over.
  auto current = [&data] { return data.pointer_current_raycast.game_object.Get(); };
  if (pressed) {
    data.eligible_for_click = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.use_drag_threshold = true;
    data.press_position = data.position;
    data.pointer_press_raycast = data.pointer_current_raycast;
    // A finger does not hover before it lands, so its enter events are sent here, ahead of the
    // down event.
    if (leave_on_release && data.pointer_enter.Get() != current()) {
      HandlePointerExitAndEnter(data, current());
      data.pointer_enter = current();
    }
    GameObject* press =
        ExecuteEvents::ExecuteHierarchy(current(), data, &IPointerDownHandler::OnPointerDown);
    // With no down handler, an object that only handles clicks still becomes the pressed one, so
    // that the release can match it.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current());
    float now = Time::UnscaledTime();
    // Measured from the previous press: presses on one object at 1.0 s and 1.2 s count 2, and a
    // third at 1.6 s starts again at 1 because 0.4 is not below 0.3.
    if (press != nullptr && press == data.last_press.Get() &&
        now - data.click_time < kDoubleClickTime) {
      ++data.click_count;
    } else {
      data.click_count = 1;
    }
    data.click_time = now;
    data.pointer_press = press;
    data.raw_pointer_press = current();
    // The drag target is settled at the press and stays the same wherever the pointer goes until
    // the release.
    data.pointer_drag = ExecuteEvents::GetEventHandler<IDragHandler>(current());
    if (GameObject* drag = data.pointer_drag.Get())
      ExecuteEvents::Execute(drag, data,
                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  if (released) {
    ExecuteEvents::Execute(data.pointer_press.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* click_handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current());
    GameObject* press = data.pointer_press.Get();
    // The click handler is looked up again under the pointer, so moving off before letting go
    // gives no click.
    if (press != nullptr && press == click_handler && data.eligible_for_click) {
      ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointer_drag.Get() != nullptr && data.dragging) {
      ExecuteEvents::ExecuteHierarchy(current(), data, &IDropHandler::OnDrop);
    }
    data.eligible_for_click = false;
    // Remembered for the next press's click count; a release without a pressed object leaves the
    // earlier one.
    if (data.pointer_press.Get() != nullptr) data.last_press = data.pointer_press;
    data.pointer_press = nullptr;
    data.raw_pointer_press = nullptr;
    // Sent after the drop and before the flag is cleared, so both handlers still see the drag as
    // running.
    if (data.pointer_drag.Get() != nullptr && data.dragging)
      ExecuteEvents::Execute(data.pointer_drag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointer_drag = nullptr;
    if (leave_on_release) {
      // The finger has gone: it leaves everything it was over.
      ExecuteEvents::ExecuteHierarchy(data.pointer_enter.Get(), data,
                                      &IPointerExitHandler::OnPointerExit);
      data.pointer_enter = nullptr;
      data.hovered.clear();
    } else if (current() != data.pointer_enter.Get()) {
      // Leaving everything first empties the hover list, so the second call enters the whole chain
      // above the new object.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, current());
    }
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
  // A locked cursor hovers over nothing, so whatever it was over is exited.
  GameObject* target = Cursor::LockState() == CursorLockMode::kLocked
                           ? nullptr
                           : data.pointer_current_raycast.game_object.Get();
  HandlePointerExitAndEnter(data, target);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data, int threshold) {
  if (!data.IsPointerMoving() || data.pointer_drag.Get() == nullptr) return;
  if (!data.dragging) {
    // Squares are compared to avoid a root: with a threshold of 10 the limit is 100, and a move of
    // (6, 8) just reaches it.
    float moved = (data.press_position - data.position).SqrMagnitude();
    float limit = static_cast<float>(threshold) * static_cast<float>(threshold);
    if (!data.use_drag_threshold || moved >= limit) {
      ExecuteEvents::Execute(data.pointer_drag.Get(), data, &IBeginDragHandler::OnBeginDrag);
      // Set after the call, so the begin handler still sees the flag as false.
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // Dragging something other than what took the press cancels that press.
  if (data.pointer_press.Get() != data.pointer_drag.Get()) {
    ExecuteEvents::Execute(data.pointer_press.Get(), data, &IPointerUpHandler::OnPointerUp);
    // With this cleared, the release can lead to a drop but not to a click.
    data.eligible_for_click = false;
    data.pointer_press = nullptr;
    data.raw_pointer_press = nullptr;
  }
  ExecuteEvents::Execute(data.pointer_drag.Get(), data, &IDragHandler::OnDrag);
}

// Moves the pointer from the entered object to the target, sending exits before enters. A null
// target exits everything and stops there.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* target) {
  if (target == nullptr || data.pointer_enter.Get() == nullptr) {
    std::vector<Ref<GameObject>> hovered;
    // Taken out of the record first, so a handler that changes the hover list cannot disturb this
    // loop.
    hovered.swap(data.hovered);
    for (const Ref<GameObject>& o : hovered)
      ExecuteEvents::Execute(o.Get(), data, &IPointerExitHandler::OnPointerExit);
    if (target == nullptr) {
      data.pointer_enter = nullptr;
      return;
    }
  }
  if (data.pointer_enter.Get() == target) return;
  // The nearest object above both stays entered.
  GameObject* common = nullptr;
  // Climbs from the old object and compares each step with the target's whole chain. Going from
  // one button to its sibling stops at their shared panel, which gets neither exit nor enter.
  for (GameObject* a = data.pointer_enter.Get(); a != nullptr && common == nullptr;
       a = a->Parent()) {
    for (GameObject* b = target; b != nullptr; b = b->Parent()) {
      if (a == b) {
        common = a;
        break;
      }
    }
  }
  // Held as a reference because an exit handler may destroy the target; the enter loop then finds
  // null and does nothing.
  Ref<GameObject> new_target = target;
  for (GameObject* o = data.pointer_enter.Get(); o != nullptr && o != common;) {
    // The parent is read before the call, as the handler may destroy or move this object.
    Ref<GameObject> next = o->Parent();
    ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return h.Get() == o; });
    o = next.Get();
  }
  data.pointer_enter = new_target;
  // Enters run from the target upwards, so a child hears before its parent.
  for (GameObject* o = new_target.Get(); o != nullptr && o != common;) {
    Ref<GameObject> next = o->Parent();
    ExecuteEvents::Execute(o, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(o);
    o = next.Get();
  }
}

void StandaloneInputModule::RegisterType(TypeBuilder<StandaloneInputModule>& t) {
  t.Base<BaseInputModule>();
}

}  // namespace engine
