/*
 * Holds an asset request back until the bundle and its direct dependencies are in memory, then
 * answers from that request. Update makes the one step from waiting to requested, and returns true
 * only while it still waits. An error set from outside, as by the bundle manager, ends the wait
 * without a request.
 */
#include "game/platform/BundleAssetLoadOperation.h"

#include "engine/base/StringUtil.h"
#include "game/platform/BundleManager.h"

namespace cindral {

BundleAssetLoadOperation::BundleAssetLoadOperation(std::string bundle_name, std::string asset_name,
                                                   std::type_index type,
                                                   engine::AssetBundle::Accepts accepts)
    : AssetBundleLoadOperation(std::move(bundle_name)),
      asset_name_(std::move(asset_name)),
      type_(type),
      accepts_(accepts) {}

bool BundleAssetLoadOperation::Update() {
  if (request_) return false;
  if (!Error().empty()) return false;
  // Null also while a direct dependency is missing, so the request is not made too early.
  LoadedBundle* loaded = BundleManager::FindLoadedBundle(BundleName());
  if (loaded == nullptr) return true;
  engine::AssetBundle* bundle = loaded->bundle.Get();
  if (bundle == nullptr) {
    SetError(engine::Str("the bundle '", BundleName(), "' went away before '", asset_name_,
                         "' could be loaded from it"));
    return false;
  }
  request_ = bundle->LoadAssetAsync(asset_name_, type_, accepts_);
  return false;
}

bool BundleAssetLoadOperation::IsDone() {
  if (!Error().empty()) return DoneByError();
  return request_ && request_->IsDone();
}

bool BundleAssetLoadOperation::Failed() const {
  if (!Error().empty()) return true;
  // A null asset means failure only once the request is done; before that it is merely unfinished.
  return request_ && request_->IsDone() && request_->Asset() == nullptr;
}

engine::Object* BundleAssetLoadOperation::LoadedAsset() const {
  if (!request_ || !request_->IsDone()) return nullptr;
  return request_->Asset();
}

void BundleAssetLoadOperation::ReportWrongType(const engine::Object& asset) const {
  BundleManager::Log(BundleManager::kLogError,
                     engine::Str("the asset '", asset_name_, "' of the bundle '", BundleName(),
                                 "' is a ", asset.TypeName(), ", not the type asked for"));
}

}  // namespace cindral
