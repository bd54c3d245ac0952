/*
 * Makes the library's asset types and enums known by name to the type registry, and hands scene
 * files two callbacks: one from path to asset for reading, one from asset to path for writing.
 * Both ask for the current AssetStore when they run, not when they are installed, so they keep
 * working as Worlds come and go.
 */
#include "engine/io/RegisterIoTypes.h"

#include "engine/io/Application.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleManifest.h"
#include "engine/io/AssetStore.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

// Copies a table of C-string names into the std::string pairs that RegisterEnum is given here.
template <class E>
std::vector<std::pair<std::string, E>> Names(const std::vector<std::pair<const char*, E>>& table) {
  std::vector<std::pair<std::string, E>> out;
  for (const auto& [name, value] : table) out.emplace_back(name, value);
  return out;
}

}  // namespace

void RegisterIoTypes(TypeRegistry& registry) {
  registry.Register<TextAsset>("TextAsset");
  registry.Register<AssetBundleManifest>("AssetBundleManifest");
  registry.Register<AssetBundle>("AssetBundle");
  registry.RegisterEnum<RuntimePlatform>("RuntimePlatform", Names(RuntimePlatformNames()));
  registry.RegisterEnum<SystemLanguage>("SystemLanguage", Names(SystemLanguageNames()));
  registry.RegisterEnum<NetworkReachability>(
      "NetworkReachability",
      {{"NotReachable", NetworkReachability::kNotReachable},
       {"ReachableViaCarrierDataNetwork", NetworkReachability::kReachableViaCarrierDataNetwork},
       {"ReachableViaLocalAreaNetwork", NetworkReachability::kReachableViaLocalAreaNetwork}});
  registry.RegisterEnum<DeviceType>("DeviceType", {{"Unknown", DeviceType::kUnknown},
                                                   {"Handheld", DeviceType::kHandheld},
                                                   {"Console", DeviceType::kConsole},
                                                   {"Desktop", DeviceType::kDesktop}});

  // Passing the field's type and its accepts check lets the same path give different assets: a
  // TextAsset field gets a data file's text. Without a store the reference resolves to null.
  SceneFile::SetAssetResolver([](const std::string& path, const FieldType& type) -> Object* {
    AssetStore* store = AssetStore::Current();
    return store != nullptr ? store->Load(path, type.ref_type, type.accepts) : nullptr;
  });
  // Assets without a path, or with no store to ask, are written by their name. The asset must not
  // be null.
  SceneFile::SetAssetNamer([](const Object* asset) -> std::string {
    AssetStore* store = AssetStore::Current();
    std::string path = store != nullptr ? store->PathOf(asset) : std::string();
    return path.empty() ? asset->Name() : path;
  });
}

}  // namespace engine
