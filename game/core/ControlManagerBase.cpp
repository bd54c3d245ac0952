/*
 * Runs a finger's whole life: a back-end's PollInput, called from Update, feeds pixel coordinates
 * to TouchBegan, TouchMoved and TouchEnded, which keep the list of touch records. A new touch must
 * pass conversion, the interceptor and the touch filter before a raycast picks the receiver that
 * hears about it. Moves are not passed on as they arrive but once a frame from Update, after
 * polling. Receivers run in the middle of these steps and may change the list, so records are held
 * by shared pointer across such calls.
 */
#include "game/core/ControlManagerBase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRefusal.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {
engine::Ref<ControlManagerBase> g_control_manager_base;
}

ControlManagerBase::ControlManagerBase() = default;
ControlManagerBase::~ControlManagerBase() = default;

ControlManagerBase* ControlManagerBase::Instance() { return g_control_manager_base.Get(); }

void ControlManagerBase::Awake() { g_control_manager_base = this; }

void ControlManagerBase::OnDestroy() {
  // A newer manager may have woken before this one is destroyed; clearing without the test would
  // wipe its registration.
  if (g_control_manager_base.Get() == this) g_control_manager_base.Reset();
}

void ControlManagerBase::Update() {
  // Nothing is aged, polled or delivered while input is off; SetInputDisabled has already ended
  // the touches.
  if (input_disabled_) {
    ReportRefusedWhileDisabled();
    return;
  }
  int frame = engine::Time::FrameCount();
  float unscaled = engine::Time::UnscaledDeltaTime();
  for (auto& touch : touches_) {
    touch->SetAge(touch->Age() + engine::Time::DeltaTime());
    // Saved before PollInput overwrites the position, so current minus previous is the movement of
    // this one frame, and zero for a finger that did not move.
    touch->SetPreviousPosition(touch->Position());
    touch->SetPreviousPixelPosition(touch->PixelPosition());
    // Without a recent sample the finger counts as resting. At 0.016 s a frame, 6 frames give
    // 0.096 and keep the velocity, 7 give 0.112 and clear it.
    if (unscaled * static_cast<float>(frame - touch->SampleFrame()) > 0.1f)
      touch->SetVelocity(Vector2::Zero());
  }
  PollInput();
  // By index against the current count: receivers may end, cancel or hand over touches.
  for (size_t i = 0; i < touches_.size(); ++i) {
    std::shared_ptr<TouchRecord> touch = touches_[i];
    if (touch->Cancelled()) continue;
    TouchInterface* owner = touch->Owner();
    if (owner == nullptr) {
      // Its receiver was destroyed: nobody will hear the rest of this finger.
      touch->SetCancelled(true);
      continue;
    }
    owner->TouchMove(touch);
  }
  int orientation = static_cast<int>(engine::Input::GetDeviceOrientation());
  if (orientation != 0 && orientation != 1 && orientation != 2 && orientation != 5 &&
      orientation != 6)
    last_landscape_orientation_ = orientation;
}

void ControlManagerBase::SetTouchInterceptor(Interceptor interceptor) {
  interceptor_ = std::move(interceptor);
  ++interceptor_generation_;
  if (engine::Behaviour* b = interceptor_behaviour_.Get()) b->SetEnabled(false);
}

void ControlManagerBase::ClearTouchInterceptor() {
  interceptor_ = nullptr;
  if (engine::Behaviour* b = interceptor_behaviour_.Get()) b->SetEnabled(true);
}

void ControlManagerBase::SetInputDisabled(bool disabled) {
  if (disabled == input_disabled_) return;
  if (engine::Behaviour* b = interceptor_behaviour_.Get()) {
    // Turning input back on leaves the behaviour off while an interceptor is installed;
    // ClearTouchInterceptor enables it later.
    if (disabled || !interceptor_) b->SetEnabled(!disabled);
  }
  input_disabled_ = disabled;
  // Runs when switching either way, after the flag is set, so receivers hearing TouchEnd already
  // see the new state.
  EndAllTouches();
}

// The loop finishes because TouchEnded removes the first record with the given finger id, which is
// the front one, cancelled or not.
void ControlManagerBase::EndAllTouches() {
  while (!touches_.empty()) TouchEnded(touches_.front()->FingerId());
}

void ControlManagerBase::CreatePositionFilters(int slot_count) {
  position_filters_.assign(static_cast<size_t>(std::max(0, slot_count)), nullptr);
}

void ControlManagerBase::SetPositionFilter(PositionFilter filter, int slot) {
  if (slot < 0 || slot >= static_cast<int>(position_filters_.size())) {
    Log::Error(Str("SetPositionFilter: slot ", slot, " is outside the ", position_filters_.size(),
                   " filter slots"),
               this);
    return;
  }
  position_filters_[slot] = std::move(filter);
}

std::shared_ptr<TouchRecord> ControlManagerBase::GetTouch(int index) const {
  if (index < 0 || index >= static_cast<int>(touches_.size())) {
    Log::Error(Str("ControlManagerBase::GetTouch: index ", index, " is out of range"), this);
    return nullptr;
  }
  return touches_[index];
}

std::shared_ptr<TouchRecord> ControlManagerBase::FindTouch(int finger_id) const {
  for (const auto& touch : touches_)
    if (touch->FingerId() == finger_id && !touch->Cancelled()) return touch;
  return nullptr;
}

void ControlManagerBase::HandOverAllTouches(TouchInterface* receiver) {
  // A snapshot, because both calls below can change the list. Cancelled is read when a touch's
  // turn comes, so one cancelled by an earlier handler is skipped.
  std::vector<std::shared_ptr<TouchRecord>> live = touches_;
  for (auto& touch : live) {
    if (touch->Cancelled()) continue;
    TouchInterface* owner = touch->Owner();
    if (owner == nullptr) continue;
    owner->TouchEnd(touch);
    owner->HandOverTouch(touch, receiver);
  }
}

bool ControlManagerBase::Convert(float x, float y, Vector2& normalised, Vector2& pixels) const {
  Vector2 p(x, y);
  // Filters work on raw screen pixels in slot order, each taking the result of the one before;
  // empty slots are passed over.
  for (const auto& filter : position_filters_)
    if (filter) p = filter(p);
  engine::Camera* camera = engine::Camera::Main();
  int width = engine::Screen::Width();
  int height = engine::Screen::Height();
  if (camera == nullptr || width <= 0 || height <= 0) return false;
  // With a 1000 x 500 screen and an 800 x 400 camera, (250, 250) becomes (0.25, 0.5) normalised
  // and (200, 200) in camera pixels, the form FindOwner needs for its ray.
  normalised = Vector2(p.x / static_cast<float>(width), p.y / static_cast<float>(height));
  pixels = Vector2(normalised.x * static_cast<float>(camera->PixelWidth()),
                   normalised.y * static_cast<float>(camera->PixelHeight()));
  return true;
}

TouchInterface* ControlManagerBase::FindOwner(const Vector2& pixels) const {
  engine::Camera* camera = engine::Camera::Main();
  if (camera != nullptr) {
    engine::Ray ray = camera->ScreenPointToRay(Vector3(pixels.x, pixels.y, 0.0f));
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, layer_mask_)) {
      // The collider may sit on a child of the object that has the receiver, so the search climbs
      // from the hit towards the root and takes the nearest receiver.
      for (engine::Transform* t = hit.Transform(); t != nullptr; t = t->Parent()) {
        if (auto* receiver = t->GetGameObject()->GetComponent<TouchInterface>()) return receiver;
      }
    }
  }
  // Reached without a camera, without a hit, or when nothing from the hit object upwards has a
  // receiver. The manager's own object then takes the touch; if it has no receiver either, the
  // result is null.
  return GetComponent<TouchInterface>();
}

void ControlManagerBase::TouchBegan(int finger_id, float x, float y) {
  const Vector2 at(x, y);
  // Read as it is; the report says that no player could touch there.
  if (TouchRefusal::Reported() && !TouchRefusal::OnScreen(at))
    TouchRefusal::Warn(
        finger_id, Str(TouchRefusal::OffScreen(Str("the touch of finger ", finger_id), at),
                       " (the screen is ", engine::Screen::Width(), " x ", engine::Screen::Height(),
                       " pixels); the game reads it as "
                       "it is"));
  Vector2 normalised;
  Vector2 pixels;
  if (!Convert(x, y, normalised, pixels)) {
    TouchRefusal::Report(finger_id, TouchRefusal::TouchText(finger_id, at),
                         "there is no main camera");
    return;
  }
  // A copy: an interceptor may remove itself (or install another) while it runs.
  if (interceptor_) {
    Interceptor intercept = interceptor_;
    const int generation = interceptor_generation_;
    std::string held = TouchRefusal::Reported() ? TouchRefusal::WhyTouchesAreRefused() : "";
    if (!intercept(normalised)) {
      // Still held by the same owner: the touch did nothing (a message box not yet ready to
      // close). One that closed its box and opened the next was taken.
      if (interceptor_ && interceptor_generation_ == generation)
        TouchRefusal::Report(finger_id, TouchRefusal::TouchText(finger_id, at), held);
      return;
    }
  }

  auto touch = std::make_shared<TouchRecord>();
  touch->SetFingerId(finger_id);
  touch->SetPosition(normalised);
  touch->SetPreviousPosition(normalised);
  touch->SetStartPosition(normalised);
  touch->SetPixelPosition(pixels);
  touch->SetPreviousPixelPosition(pixels);
  touch->SetStartPixelPosition(pixels);
  touch->SetRawPosition(Vector2(x, y));
  touch->SetCamera(engine::Camera::Main());
  touch->SetSampleFrame(engine::Time::FrameCount());

  // Runs before the raycast, so the record the filter sees has positions and a camera but no owner
  // set yet.
  if (touch_filter_ && touch_filter_(*touch)) return;

  TouchInterface* owner = FindOwner(pixels);
  touch->SetOwner(owner);

  for (auto it = touches_.begin(); it != touches_.end(); ++it) {
    if ((*it)->FingerId() != finger_id) continue;
    Log::Warning(Str("Touch ", finger_id,
                     " began again while it was still live; the old touch "
                     "is ended"),
                 this);
    // Held here so the record outlives its removal. RemoveTouch searches again because TouchEnd
    // may have changed the list and made the iterator invalid, which is also why the loop must
    // stop afterwards.
    std::shared_ptr<TouchRecord> old = *it;
    if (TouchInterface* old_owner = old->Owner()) old_owner->TouchEnd(old);
    RemoveTouch(old.get());
    break;
  }

  // A touch that nobody owns is never listed, so its later moves and end find no record and are
  // ignored.
  if (owner == nullptr) return;
  // Listed before TouchStart, so the receiver can already look it up or end it from inside that
  // call.
  touches_.push_back(touch);
  // From the second touch on, all listed records are marked, the first included; removing a touch
  // does not unmark the others.
  if (touches_.size() > 1)
    for (auto& t : touches_) t->SetMultiTouch(true);
  owner->TouchStart(touch);
}

void ControlManagerBase::RemoveTouch(const TouchRecord* touch) {
  // Matches the record itself, not the finger id, which a new touch may have taken over; a record
  // already gone is no error.
  auto it =
      std::find_if(touches_.begin(), touches_.end(),
                   [touch](const std::shared_ptr<TouchRecord>& t) { return t.get() == touch; });
  if (it != touches_.end()) touches_.erase(it);
}

void ControlManagerBase::TouchMoved(int finger_id, float x, float y) {
  Vector2 normalised;
  Vector2 pixels;
  if (!Convert(x, y, normalised, pixels)) return;
  std::shared_ptr<TouchRecord> touch;
  for (auto& t : touches_) {
    if (t->FingerId() == finger_id) {
      touch = t;
      break;
    }
  }
  if (!touch || touch->Cancelled()) return;
  int n = engine::Time::FrameCount() - touch->SampleFrame();
  float unscaled = engine::Time::UnscaledDeltaTime();
  // Velocity is in normalised units per second: x going from 0.40 to 0.42 with 2 frames of 0.02 s
  // since the last sample gives 0.02 / 0.04 = 0.5. A second move in the same frame has n = 0 and
  // updates only the position; the time limit avoids dividing by almost nothing.
  if (n >= 1 && unscaled > 0.001f) {
    float t = static_cast<float>(n) * unscaled;
    if (t < 1.0f) {
      touch->SetVelocity((normalised - touch->Position()) / t);
      touch->SetSampleFrame(engine::Time::FrameCount());
    }
  }
  touch->SetPosition(normalised);
  touch->SetPixelPosition(pixels);
  touch->SetRawPosition(Vector2(x, y));
}

void ControlManagerBase::TouchEnded(int finger_id) {
  for (auto it = touches_.begin(); it != touches_.end(); ++it) {
    if ((*it)->FingerId() != finger_id) continue;
    std::shared_ptr<TouchRecord> touch = *it;
    if (!touch->Cancelled()) {
      touch->SetEnded(true);
      if (TouchInterface* owner = touch->Owner()) owner->TouchEnd(touch);
    }
    RemoveTouch(touch.get());  // in any case; handlers may have changed the list
    return;
  }
}

void ControlManagerBase::ReportRefusedWhileDisabled() const {
  if (!TouchRefusal::Reported()) return;
  // The interface still takes touches (the pause screen's buttons); a touch on none of it is
  // lost.
  engine::EventSystem* interface = engine::EventSystem::Current();
  auto refuse = [interface](int finger_id, const Vector2& at) {
    // Without an event system no element can take the touch, so it is reported straight away.
    if (interface != nullptr) {
      engine::PointerEventData data(interface);
      data.pointer_id = finger_id;
      data.position = at;
      std::vector<engine::RaycastResult> hits;
      interface->RaycastAll(data, hits);
      if (!hits.empty()) return;
    }
    TouchRefusal::Report(finger_id, TouchRefusal::TouchText(finger_id, at),
                         "the game was paused (its touches are off while the pause screen shows)");
  };
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.Phase() == engine::TouchPhase::kBegan) refuse(touch.FingerId(), touch.Position());
  }
  if (UsingMouse() && engine::Input::GetMouseButtonDown(0)) {
    engine::Vector3 mouse = engine::Input::MousePosition();
    refuse(0, Vector2(mouse.x, mouse.y));
  }
}

void ControlManagerBase::RegisterType(engine::TypeBuilder<ControlManagerBase>& t) {
  t.Base<engine::Behaviour>()
      .Field("layerMask", &ControlManagerBase::layer_mask_)
      .Field("interceptorBehaviour", &ControlManagerBase::interceptor_behaviour_)
      .ExecutionOrder(-200);  // ages and moves touches before the controller's update
}

}  // namespace cindral
