/*
 * Holds at most one alert in the World's NativeServices and lets a caller press its buttons.
 * Pressing by title finds the index and hands over to pressing by index, which dismisses the alert
 * and then runs the handler.
 */
#include "engine/native/NativeAlert.h"

#include "engine/base/Log.h"
#include "engine/native/NativeServices.h"

namespace engine {

bool NativeAlert::Present(Alert alert) {
  NativeServices* services = NativeServices::Get();
  if (services == nullptr) return false;
  if (services->alert_) {
    Log::Warning("An alert is already shown; the new one is not presented");
    return false;
  }
  services->alert_ = std::move(alert);
  return true;
}

bool NativeAlert::IsShowing() { return Current() != nullptr; }

const NativeAlert::Alert* NativeAlert::Current() {
  NativeServices* services = NativeServices::Get();
  // The pointer leads into the stored alert, so it is good only until that alert is dismissed.
  return services != nullptr && services->alert_ ? &*services->alert_ : nullptr;
}

bool NativeAlert::Press(size_t index) {
  NativeServices* services = NativeServices::Get();
  if (services == nullptr || !services->alert_ || index >= services->alert_->actions.size())
    return false;
  // Dismissed before the handler runs: the handler may present the next alert.
  std::function<void()> handler = std::move(services->alert_->actions[index].handler);
  services->alert_.reset();
  if (handler) handler();
  return true;
}

bool NativeAlert::Press(const std::string& title) {
  const Alert* alert = Current();
  if (alert == nullptr) return false;
  // With duplicate titles the first button in order is pressed.
  for (size_t i = 0; i < alert->actions.size(); ++i)
    if (alert->actions[i].title == title) return Press(i);
  return false;
}

}  // namespace engine
