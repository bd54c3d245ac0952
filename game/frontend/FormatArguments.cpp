/*
 * Looks a name up and leaves the caller's value untouched when it is absent.
 */
#include "game/frontend/FormatArguments.h"

namespace cindral {

bool FormatArguments::TryGet(const std::string& name, engine::Object*& value) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  value = it->second.Get();
  return true;
}

}  // namespace cindral
