/*
 * Searches the second kind of area list group by group for an exact name, and registers the groups
 * under the same field name as AreaAssetList.
 */
#include "game/save/AreaSecondaryAssetList.h"

#include <algorithm>

namespace cindral {

bool AreaSecondaryAssetList::Contains(const std::string& asset_name) const {
  return std::any_of(groups_.begin(), groups_.end(), [&](const AreaAssetGroup& g) {
    return std::find(g.asset_names.begin(), g.asset_names.end(), asset_name) != g.asset_names.end();
  });
}

void AreaSecondaryAssetList::RegisterType(engine::TypeBuilder<AreaSecondaryAssetList>& t) {
  t.Field("groups", &AreaSecondaryAssetList::groups_);
}

}  // namespace cindral
