#pragma once

// Sample asset bundles written by tests into the streaming-assets folder of their World.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/BundleManager.h"

namespace cindral::testing {

class BundleFolder {
 public:
  // The bundles of the platform folder under the streaming-assets folder.
  explicit BundleFolder(const std::filesystem::path& streaming, std::string platform = "iOS")
      : platform_(std::move(platform)),
        root_(streaming / BundleManager::kBundlesFolder / platform_) {
    std::filesystem::create_directories(root_);
  }

  const std::filesystem::path& Root() const { return root_; }

  // One bundle folder with its direct dependencies; the manifest is rewritten each time.
  BundleFolder& Bundle(const std::string& name, std::vector<std::string> dependencies = {}) {
    std::filesystem::create_directories(root_ / name);
    entries_.emplace_back(name, std::move(dependencies));
    WriteManifest();
    return *this;
  }
  // Listed in the manifest without a folder: its read fails.
  BundleFolder& Missing(const std::string& name, std::vector<std::string> dependencies = {}) {
    entries_.emplace_back(name, std::move(dependencies));
    WriteManifest();
    return *this;
  }
  BundleFolder& File(const std::string& bundle, const std::string& file, const std::string& text) {
    std::filesystem::path path = root_ / bundle / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return *this;
  }
  // A scene of one root object named after the scene, with more JSON objects when given.
  BundleFolder& Scene(const std::string& bundle, const std::string& scene,
                      const std::string& objects = "") {
    std::string root = R"({"name": ")" + scene + R"(Root"})";
    return File(bundle, scene + ".scene.json",
                R"({"objects": [)" + root + (objects.empty() ? "" : ", " + objects) + "]}");
  }

 private:
  void WriteManifest() {
    nlohmann::json bundles = nlohmann::json::array();
    for (const auto& [name, deps] : entries_)
      bundles.push_back({{"name", name}, {"dependencies", deps}});
    nlohmann::json manifest = {{"type", "AssetBundleManifest"}, {"fields", {{"bundles", bundles}}}};
    std::filesystem::create_directories(root_ / platform_);
    std::ofstream(root_ / platform_ / (std::string(BundleManager::kManifestAssetName) + ".json"))
        << manifest.dump(2);
  }

  std::string platform_;
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::vector<std::string>>> entries_;
};

}  // namespace cindral::testing
