#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/AreaAssetGroup.h"

namespace cindral {

// Data asset of the second kind: the same layout as AreaAssetList, loaded from its own folder.
class AreaSecondaryAssetList : public engine::Object {
 public:
  bool Contains(const std::string& asset_name) const;

  std::vector<AreaAssetGroup>& Groups() { return groups_; }
  const std::vector<AreaAssetGroup>& Groups() const { return groups_; }

  static void RegisterType(engine::TypeBuilder<AreaSecondaryAssetList>& t);

 private:
  std::vector<AreaAssetGroup> groups_;
};

}  // namespace cindral
