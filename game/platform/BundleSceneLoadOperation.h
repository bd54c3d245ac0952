#pragma once

#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "game/platform/AssetBundleLoadOperation.h"

namespace cindral {

// A scene of a bundle: waits until the bundle and its dependencies are loaded, then starts the
// engine's scene load, single or additive.
class BundleSceneLoadOperation : public AssetBundleLoadOperation {
 public:
  BundleSceneLoadOperation(std::string bundle_name, std::string scene_name, bool additive);

  bool Update() override;
  bool IsDone() override;
  bool Started() const override { return request_ != nullptr; }
  bool Failed() const override;

  const std::string& SceneName() const { return scene_name_; }
  bool Additive() const { return additive_; }
  // Stored, and passed on to the scene load once it exists (on by default).
  void SetAllowSceneActivation(bool allow);
  bool AllowSceneActivation() const { return allow_scene_activation_; }
  // The scene load's progress; 0 before it has started.
  float Progress() const { return request_ ? request_->Progress() : 0.0f; }
  // The engine's scene load once started, else null.
  engine::AsyncOperation* SceneRequest() const { return request_.get(); }

 private:
  std::string scene_name_;
  bool additive_;
  std::shared_ptr<engine::AsyncOperation> request_;
  bool allow_scene_activation_ = true;
};

}  // namespace cindral
