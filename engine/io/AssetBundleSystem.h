#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/scene/GameObject.h"  // before World.h, whose templates use it
#include "engine/scene/World.h"

namespace engine {

// The asset bundles of one World: it owns the loaded bundles, finishes bundle reads and asset
// loads at the end of the frame after they were asked for, and lets SceneManager find the
// scenes of loaded bundles.
class AssetBundleSystem : public WorldModule {
 public:
  AssetBundleSystem() = default;
  ~AssetBundleSystem() override;
  AssetBundleSystem(const AssetBundleSystem&) = delete;
  AssetBundleSystem& operator=(const AssetBundleSystem&) = delete;

  // The current World's system (made on first use), or null without a World.
  static AssetBundleSystem* Current();

  std::shared_ptr<AssetBundleCreateRequest> StartRead(const std::string& path);
  // Reads at once; null with `error` set on failure.
  AssetBundle* ReadNow(const std::string& path, std::string& error);
  std::shared_ptr<AssetBundleRequest> StartAssetLoad(AssetBundle* bundle, const std::string& name,
                                                     std::type_index want,
                                                     AssetBundle::Accepts accepts);
  void Release(AssetBundle* bundle);

  std::vector<AssetBundle*> Bundles() const;
  // The newest loaded bundle holding the scene, or null.
  AssetBundle* FindScene(const std::string& scene_name) const;
  int PendingCount() const { return static_cast<int>(reads_.size() + loads_.size()); }

  void EndOfFrame() override;

 private:
  struct PendingRead {
    std::shared_ptr<AssetBundleCreateRequest> request;
    int frame;
  };
  struct PendingLoad {
    std::shared_ptr<AssetBundleRequest> request;
    Ref<AssetBundle> bundle;
    std::string name;
    std::type_index want;
    AssetBundle::Accepts accepts;
    int frame;
  };

  AssetBundle* Read(const std::string& path, std::string& error);
  void InstallSceneSource();

  std::vector<std::unique_ptr<AssetBundle>> bundles_;
  std::vector<PendingRead> reads_;
  std::vector<PendingLoad> loads_;
  bool source_installed_ = false;
};

}  // namespace engine
