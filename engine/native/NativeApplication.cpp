/*
 * Gives access to the application events and the scripted URL answer held by the World's
 * NativeServices. Observers subscribe to the returned event, and the Post methods raise that same
 * event for as long as the World is current.
 */
#include "engine/native/NativeApplication.h"

#include "engine/io/Application.h"
#include "engine/native/NativeServices.h"

namespace engine {

namespace {
Event<EventArgs>& Detached() {
  // Gives callers a valid reference to subscribe to. It is shared and never destroyed, and the
  // Post methods do not raise it.
  static auto* none = new Event<EventArgs>();  // without a World nothing is posted
  return *none;
}
}  // namespace

Event<EventArgs>& NativeApplication::WillEnterForeground() {
  NativeServices* services = NativeServices::Get();
  return services != nullptr ? services->will_enter_foreground_ : Detached();
}

Event<EventArgs>& NativeApplication::WillResignActive() {
  NativeServices* services = NativeServices::Get();
  return services != nullptr ? services->will_resign_active_ : Detached();
}

void NativeApplication::PostWillEnterForeground() {
  if (NativeServices* services = NativeServices::Get())
    services->will_enter_foreground_.Invoke(nullptr);
}

void NativeApplication::PostWillResignActive() {
  if (NativeServices* services = NativeServices::Get())
    services->will_resign_active_.Invoke(nullptr);
}

bool NativeApplication::OpenURL(const std::string& url) {
  // Recorded before the World is checked, so the request is passed on even when the result is
  // false for want of a World.
  Application::OpenURL(url);
  NativeServices* services = NativeServices::Get();
  return services != nullptr && services->url_opens_;
}

void NativeApplication::ScriptOpenURLResult(bool opens) {
  if (NativeServices* services = NativeServices::Get()) services->url_opens_ = opens;
}

}  // namespace engine
