#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"

namespace cindral {

// The assets of one asset bundle that an area needs.
struct AreaAssetGroup {
  std::string bundle_name;
  std::vector<std::string> asset_names;

  const std::string& BundleName() const { return bundle_name; }

  static void RegisterStruct(engine::StructBuilder<AreaAssetGroup>& b) {
    b.Field("bundleName", &AreaAssetGroup::bundle_name)
        .Field("assetNames", &AreaAssetGroup::asset_names);
  }
};

}  // namespace cindral
