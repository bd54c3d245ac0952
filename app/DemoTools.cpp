/*
 * Implements three independent touch components and registers them by name, together with two
 * types from other headers. The tracer and the relay are driven by touch messages, bound to their
 * methods in RegisterType; the canceller looks at its receiver's touches in every Update.
 */
#include "app/DemoTools.h"

#include <cstdio>

#include "app/DemoDirector.h"
#include "app/MenuTracer.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral::app {

using engine::Log;
using engine::Str;

namespace {
std::string Pixels(const Vector2& p) {
  char text[48];
  // Rounds to whole pixels, so 12.6 and 40.2 give "(13, 40)"; snprintf cuts a text too long for
  // the buffer.
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}
}  // namespace

void TouchTracer::OnTouchStart(TouchRecord& touch) {
  last_logged_ = touch.PixelPosition();
  Log::Info(Str(GetGameObject()->Name(), ": touch ", touch.FingerId(), " starts at ",
                Pixels(touch.PixelPosition()), touch.MultiTouch() ? " (multi-touch)" : ""));
}

void TouchTracer::OnTouchMove(TouchRecord& touch) {
  // The limit is half a pixel, squared to spare the root. Distance counts from the last logged
  // point, so slow drift adds up: of two 0.3 pixel steps one way, the second is logged (0.36).
  if ((touch.PixelPosition() - last_logged_).SqrMagnitude() < 0.25f) return;
  last_logged_ = touch.PixelPosition();
  Log::Info(Str(GetGameObject()->Name(), ": touch ", touch.FingerId(), " moves to ",
                Pixels(touch.PixelPosition())));
}

void TouchTracer::OnTouchEnd(TouchRecord& touch) {
  // Adding 0.5 makes the cast round instead of truncate: 0.1237 s is logged as 124 ms.
  Log::Info(Str(GetGameObject()->Name(), ": touch ", touch.FingerId(), " ends after ",
                static_cast<int>(touch.Age() * 1000.0f + 0.5f), " ms"));
}

void TouchTracer::RegisterType(engine::TypeBuilder<TouchTracer>& t) {
  t.Base<engine::Behaviour>()
      .Message("OnTouchStart", &TouchTracer::OnTouchStart)
      .Message("OnTouchMove", &TouchTracer::OnTouchMove)
      .Message("OnTouchEnd", &TouchTracer::OnTouchEnd);
}

void TouchRelay::OnTouchMove(TouchRecord& touch) {
  // This is the straight distance from the start, not the path's length. At the default of 80, a
  // touch moved by (48, 64) is exactly far enough.
  if ((touch.PixelPosition() - touch.StartPixelPosition()).Magnitude() < distance_) return;
  TouchInterface* target = target_.Get();
  TouchInterface* own = GetComponent<TouchInterface>();
  if (target == nullptr || own == nullptr || !own->Holds(&touch)) return;
  Log::Info(Str(GetGameObject()->Name(), ": hands touch ", touch.FingerId(), " over to ",
                target->GetGameObject()->Name()));
  // The receiver keeps records by shared pointer; find ours to hand it on.
  for (int i = 0; i < own->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> held = own->GetTouch(i);
    if (held.get() == &touch) {
      own->HandOverTouch(held, target);
      // Return at once, since the hand-over may change the list this loop walks.
      return;
    }
  }
}

void TouchRelay::RegisterType(engine::TypeBuilder<TouchRelay>& t) {
  t.Base<engine::Behaviour>()
      .Field("target", &TouchRelay::target_)
      .Field("distance", &TouchRelay::distance_)
      .Message("OnTouchMove", &TouchRelay::OnTouchMove);
}

void TouchCanceller::Update() {
  TouchInterface* own = GetComponent<TouchInterface>();
  if (own == nullptr) return;
  // Walks from the last touch to the first, so that a cancel that removes an entry does not shift
  // those still to be visited. The shared pointer keeps the record alive meanwhile.
  for (int i = own->TouchCount() - 1; i >= 0; --i) {
    std::shared_ptr<TouchRecord> touch = own->GetTouch(i);
    if (touch && touch->Age() >= seconds_) {
      Log::Info(Str(GetGameObject()->Name(), ": cancels touch ", touch->FingerId(), " after ",
                    seconds_, " s"));
      own->CancelTouch(touch);
    }
  }
}

void TouchCanceller::RegisterType(engine::TypeBuilder<TouchCanceller>& t) {
  t.Base<engine::Behaviour>().Field("seconds", &TouchCanceller::seconds_);
}

void RegisterDemoTools(engine::TypeRegistry& registry) {
  registry.Register<TouchTracer>("TouchTracer");
  registry.Register<TouchRelay>("TouchRelay");
  registry.Register<TouchCanceller>("TouchCanceller");
  registry.Register<MenuTracer>("MenuTracer");
  registry.Register<DemoDirector>("DemoDirector");
}

}  // namespace cindral::app
