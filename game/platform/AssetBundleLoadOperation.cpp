/*
 * Ends an operation by its error: the text goes to the log on the first poll only.
 */
#include "game/platform/AssetBundleLoadOperation.h"

#include "game/platform/BundleManager.h"

namespace cindral {

bool AssetBundleLoadOperation::DoneByError() {
  if (error_.empty()) return false;
  if (!error_reported_) {
    error_reported_ = true;
    BundleManager::Log(BundleManager::kLogError, error_);
  }
  return true;
}

}  // namespace cindral
