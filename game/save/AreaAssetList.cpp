/*
 * Tells whether an area needs an asset by a linear search through each group's names, stopping at
 * the first match; an empty list contains nothing.
 */
#include "game/save/AreaAssetList.h"

#include <algorithm>

namespace cindral {

bool AreaAssetList::Contains(const std::string& asset_name) const {
  return std::any_of(groups_.begin(), groups_.end(), [&](const AreaAssetGroup& g) {
    return std::find(g.asset_names.begin(), g.asset_names.end(), asset_name) != g.asset_names.end();
  });
}

void AreaAssetList::RegisterType(engine::TypeBuilder<AreaAssetList>& t) {
  t.Field("groups", &AreaAssetList::groups_);
}

}  // namespace cindral
