#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleRequest.h"
#include "game/platform/AssetBundleLoadOperation.h"

namespace cindral {

// One asset from a bundle: waits until the bundle and its dependencies are loaded, then loads
// the asset.
class BundleAssetLoadOperation : public AssetBundleLoadOperation {
 public:
  BundleAssetLoadOperation(std::string bundle_name, std::string asset_name, std::type_index type,
                           engine::AssetBundle::Accepts accepts);

  bool Update() override;
  bool IsDone() override;
  bool Started() const override { return request_ != nullptr; }
  bool Failed() const override;

  const std::string& AssetName() const { return asset_name_; }
  // The loaded asset once done; null before, or when it is not a T (an error).
  template <class T>
  T* GetAsset() const {
    engine::Object* asset = LoadedAsset();
    if (asset == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) ReportWrongType(*asset);
    return typed;
  }
  engine::Object* LoadedAsset() const;

 protected:
  const std::shared_ptr<engine::AssetBundleRequest>& Request() const { return request_; }

 private:
  void ReportWrongType(const engine::Object& asset) const;

  std::string asset_name_;
  std::type_index type_;
  engine::AssetBundle::Accepts accepts_;
  std::shared_ptr<engine::AssetBundleRequest> request_;
};

}  // namespace cindral
