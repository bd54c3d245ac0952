#pragma once

#include <string>

#include "game/platform/BundleAssetLoadOperation.h"

namespace cindral {

// The manifest of the manifest bundle: hands it to the bundle manager once loaded.
class BundleManifestLoadOperation : public BundleAssetLoadOperation {
 public:
  BundleManifestLoadOperation(std::string bundle_name, std::string asset_name);

  bool Update() override;
};

}  // namespace cindral
