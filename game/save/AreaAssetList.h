#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/AreaAssetGroup.h"

namespace cindral {

// Data asset: which assets one area needs, grouped by the bundle that holds them.
class AreaAssetList : public engine::Object {
 public:
  // True when a group lists exactly this name (case and every character count).
  bool Contains(const std::string& asset_name) const;

  std::vector<AreaAssetGroup>& Groups() { return groups_; }
  const std::vector<AreaAssetGroup>& Groups() const { return groups_; }

  static void RegisterType(engine::TypeBuilder<AreaAssetList>& t);

 private:
  std::vector<AreaAssetGroup> groups_;
};

}  // namespace cindral
