/*
 * Scans the marked fields in order and returns the first match's address.
 */
#include "game/save/SavedState.h"

namespace cindral {

const engine::Variant* SavedState::FindField(std::string_view name) const {
  for (const auto& [field, value] : fields)
    if (field == name) return &value;
  return nullptr;
}

}  // namespace cindral
