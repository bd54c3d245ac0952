/*
 * Opens a scene from a bundle in two stages: Update waits until the bundle and all its
 * dependencies are loaded, then starts the engine's scene load. From then on that request tells
 * whether the operation is done; before it exists, only an error can finish it.
 */
#include "game/platform/BundleSceneLoadOperation.h"

#include "engine/scene/SceneManager.h"
#include "game/platform/BundleManager.h"

namespace cindral {

BundleSceneLoadOperation::BundleSceneLoadOperation(std::string bundle_name, std::string scene_name,
                                                   bool additive)
    : AssetBundleLoadOperation(std::move(bundle_name)),
      scene_name_(std::move(scene_name)),
      additive_(additive) {}

bool BundleSceneLoadOperation::Update() {
  if (request_) return false;
  if (!Error().empty()) return false;
  if (BundleManager::FindLoadedBundle(BundleName()) == nullptr) return true;
  request_ = engine::SceneManager::LoadSceneAsync(
      scene_name_, additive_ ? engine::LoadSceneMode::kAdditive : engine::LoadSceneMode::kSingle);
  // Passes on a hold that was set before the request existed.
  request_->SetAllowSceneActivation(allow_scene_activation_);
  return false;
}

bool BundleSceneLoadOperation::IsDone() {
  if (request_) return request_->IsDone();
  return DoneByError();
}

bool BundleSceneLoadOperation::Failed() const {
  if (!Error().empty()) return true;
  return request_ && request_->IsDone() && request_->Failed();
}

void BundleSceneLoadOperation::SetAllowSceneActivation(bool allow) {
  allow_scene_activation_ = allow;
  if (request_) request_->SetAllowSceneActivation(allow);
}

}  // namespace cindral
