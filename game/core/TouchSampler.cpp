#include "game/core/TouchSampler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/io/SystemInfo.h"
#include "engine/render/Screen.h"

namespace cindral {

namespace {
// Systems without touch sampling: the desktop systems whose touch screens the engine does not
// report, and the handhelds, which use the touch back-end instead.
constexpr const char* kNoTouchSystems[] = {"Mac OS", "Linux"};
constexpr const char* kNoTouchVersion = "Windows XP";
}  // namespace

bool TouchSampler::CheckOperatingSystem() {
  std::string os = engine::SystemInfo::OperatingSystem();
  engine::Log::Info(engine::Str("Operating system: ", os));
  for (const char* text : kNoTouchSystems)
    if (engine::Contains(os, text)) return false;
  return !engine::Contains(os, kNoTouchVersion);
}

TouchState* TouchSampler::FindById(int id) {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void TouchSampler::RemoveEnded() {
  std::erase_if(touches_, [](const TouchState& t) { return t.phase == TouchState::kEnded; });
}

void TouchSampler::Sample() {
  RemoveEnded();
  int n = engine::Input::TouchCount();
  if (n == kOverflowCount) {
    // The platform gave up on its list: report every finger we know as ended, so none stays
    // live for ever; they go at the next poll.
    for (auto& t : touches_) t.phase = TouchState::kEnded;
    return;
  }
  int width = engine::Screen::Width();
  int height = engine::Screen::Height();
  std::vector<int> seen;
  seen.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    int x = static_cast<int>(touch.Position().x);
    int y_from_top = height - static_cast<int>(touch.Position().y);
    TouchState* entry = FindById(touch.FingerId());
    if (entry != nullptr) {
      entry->phase = TouchState::kStillDown;
    } else {
      TouchState fresh;
      fresh.id = touch.FingerId();
      fresh.phase = TouchState::kBegan;
      touches_.push_back(fresh);
      entry = &touches_.back();
    }
    seen.push_back(entry->id);
    entry->position =
        engine::Vector2(static_cast<float>(std::clamp(x, 0, width)),
                        static_cast<float>(height - std::clamp(y_from_top, 0, height)));
  }
  for (auto& t : touches_)
    if (std::find(seen.begin(), seen.end(), t.id) == seen.end()) t.phase = TouchState::kEnded;
}

}  // namespace cindral
