#include "game/platform/DebugMenuEntry.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/GuiLayout.h"

namespace cindral {

DebugMenuEntry::DebugMenuEntry(std::string name, EntryCallback callback)
    : name_(std::move(name)), callback_(std::move(callback)) {}

DebugMenuEntry::DebugMenuEntry(std::string name, EntryCallback callback, engine::Object* user_data)
    : name_(std::move(name)), callback_(std::move(callback)), user_data_(user_data) {}

DebugMenuEntry::~DebugMenuEntry() = default;

int DebugMenuEntry::Draw() {
  if (engine::GuiLayout::Button(name_) && callback_) return callback_(*this);
  return kStay;
}

int DebugMenuEntry::Invoke() {
  if (!callback_) {
    engine::Log::Error(engine::Str("The debug menu entry '", name_, "' has no callback"));
    return kStay;
  }
  return callback_(*this);
}

}  // namespace cindral
