#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/AssetBundleManifest.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "game/platform/BundleAssetLoadOperation.h"
#include "game/platform/BundleManifestLoadOperation.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/platform/BundleVariant.h"
#include "game/platform/LoadedBundle.h"

namespace cindral {

// Static access to the asset bundles of the streaming-assets folder: the manifest, the variant
// of each bundle, loads with their dependencies counted by reference, and operations through
// which callers wait for an asset or a scene of a bundle. A bundle stays loaded until the last
// of its loads is balanced by an unload. The state is the current World's; a persistent object
// carrying the component advances the pending work each frame.
//
// Layout: <streaming assets>/AssetBundles/<platform folder>/ holds one folder per bundle (see
// engine::AssetBundle), named by its bundle name ("base.variant" for a bundle with variants),
// and the manifest bundle, named after the platform folder, holding the AssetBundleManifest
// data asset "AssetBundleManifest".
class BundleManager : public engine::Behaviour {
 public:
  static constexpr const char* kBundlesFolder = "AssetBundles";
  static constexpr const char* kManifestAssetName = "AssetBundleManifest";
  static constexpr const char* kObjectName = "BundleManager";
  static constexpr const char* kLogPrefix = "[Bundles] ";
  static constexpr const char* kStandardVariant = "sd";
  static constexpr const char* kHighEndVariant = "hd";
  // Log kinds.
  static constexpr int kLogInfo = 0;
  static constexpr int kLogError = 2;

  // Standard variant, the platform's bundle folder, and the manifest's load. Null when the
  // platform has no bundles or the folder is missing (a later call tries again, and a load asked
  // for meanwhile is refused with an error); once the manifest's load has started, later calls
  // return its operation.
  static std::shared_ptr<BundleManifestLoadOperation> Initialize();
  static void SetSourceDirectory(const std::string& path);
  static std::string BasePath();
  // Makes the manager's object and starts loading the manifest bundle of that name.
  static std::shared_ptr<BundleManifestLoadOperation> InitializeWithManifest(
      const std::string& manifest_bundle_name);
  static void SetManifest(engine::AssetBundleManifest* manifest);

  static void SetActiveVariant(bool high_end);
  static bool IsHdVariant();
  static std::string VariantName(BundleVariant variant);
  static bool IsManifestLoaded();
  static engine::AssetBundleManifest* Manifest();

  // The bundle to use for a requested name: the variant of its base name that the active
  // variants prefer, else the name itself.
  static std::string RemapVariantName(const std::string& name);
  static void LoadAssetBundleByName(const std::string& name);
  // Refused (false, with an error) before the manifest is loaded, except for the manifest.
  static bool LoadAssetBundle(const std::string& name, bool is_manifest);
  static void UnloadAssetBundle(const std::string& name);
  // The remapped bundle's record, only when it and all its dependencies are loaded.
  static LoadedBundle* GetLoadedBundle(const std::string& name);
  // The same for a name whose variant is resolved already.
  static LoadedBundle* FindLoadedBundle(const std::string& resolved_name);
  // True while the bundle, or once it is loaded one of its dependencies, is being read.
  static bool IsBundleLoading(const std::string& name);

  static std::shared_ptr<BundleAssetLoadOperation> LoadAssetAsync(
      const std::string& bundle_name, const std::string& asset_name, std::type_index type,
      engine::AssetBundle::Accepts accepts);
  template <class T>
  static std::shared_ptr<BundleAssetLoadOperation> LoadAssetAsync(const std::string& bundle_name,
                                                                  const std::string& asset_name) {
    return LoadAssetAsync(bundle_name, asset_name, typeid(T), [](const engine::Object* o) {
      return dynamic_cast<const T*>(o) != nullptr;
    });
  }
  // Loads the bundle and its dependencies, then the scene (callers pass lower-case names).
  static std::shared_ptr<BundleSceneLoadOperation> LoadLevelAsync(const std::string& bundle_name,
                                                                  const std::string& scene_name,
                                                                  bool additive);

  // Empty when the bundle of that name is a folder of the platform's bundles inside the content;
  // else why not: a name with '..' (or another path of its own), or a symbolic link on the way
  // that leads out of the streaming assets, named.
  static std::string WhyFolderLeadsOut(const std::string& name);
  // The folder of a runtime platform number, or null for a platform without bundles.
  static const char* GetPlatformFolder(int platform);
  // Errors always; other kinds only in the verbose log mode, which nothing turns on.
  static void Log(int kind, const std::string& text);

  // Inspection (tools and tests).
  static int ReferenceCount(const std::string& resolved_name);
  static bool IsLoaded(const std::string& resolved_name);
  static bool IsReading(const std::string& resolved_name);
  static int OperationCount();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<BundleManager>& t);

 private:
  // The static state of the current World.
  struct State : engine::WorldModule {
    int log_mode = 1;
    bool initialized = false;
    std::string base_path;
    std::vector<std::string> active_variants;
    engine::Ref<engine::AssetBundleManifest> manifest;
    std::map<std::string, int> reference_counts;
    std::map<std::string, LoadedBundle> loaded;
    std::map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> pending;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::shared_ptr<BundleManifestLoadOperation> manifest_operation;
    engine::Ref<BundleManager> component;
  };

  static State* CurrentState();
  static void LoadAssetBundleInternal(State& s, const std::string& name, bool is_manifest);
  static void LoadDependencies(State& s, const std::string& name);
  static void UnloadResolved(State& s, const std::string& name);
  static void UnloadAssetBundleInternal(State& s, const std::string& name);
  static void UnloadDependencies(State& s, const std::string& name);
  static void FailWaitingOperations(State& s, const std::string& name, const std::string& why);
  static void Advance(State& s);
};

}  // namespace cindral
