/*
 * Fetches the manifest as an ordinary typed asset load and passes the result to the bundle
 * manager, which refuses other loads until then. Update returns true while there is something to
 * wait for and false once the operation has ended, well or not.
 */
#include "game/platform/BundleManifestLoadOperation.h"

#include "engine/base/StringUtil.h"
#include "engine/io/AssetBundleManifest.h"
#include "game/platform/BundleManager.h"

namespace cindral {

namespace {
bool IsManifest(const engine::Object* o) {
  return dynamic_cast<const engine::AssetBundleManifest*>(o) != nullptr;
}
}  // namespace

BundleManifestLoadOperation::BundleManifestLoadOperation(std::string bundle_name,
                                                         std::string asset_name)
    : BundleAssetLoadOperation(std::move(bundle_name), std::move(asset_name),
                               typeid(engine::AssetBundleManifest), &IsManifest) {}

bool BundleManifestLoadOperation::Update() {
  BundleAssetLoadOperation::Update();
  // An error set meanwhile, such as an unreadable bundle, ends the wait; no request would ever
  // finish.
  if (!Error().empty()) return false;
  if (!Request() || !Request()->IsDone()) return true;
  auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(Request()->Asset());
  if (manifest == nullptr) {
    // Bundles stay unavailable; say so once rather than wait for ever.
    SetError(engine::Str("the bundle '", BundleName(), "' holds no manifest '", AssetName(), "'"));
    IsDone();
    return false;
  }
  BundleManager::SetManifest(manifest);
  return false;
}

}  // namespace cindral
