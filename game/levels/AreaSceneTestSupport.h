#pragma once

// An area scene for tests that enter an area for real: its marker, its first face and the face's
// view, with empty asset lists beside it so that entering has nothing to stream.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/SubLevelAssetCache.h"
#include "game/core/SubLevelManager.h"
#include "game/platform/BundleTestSupport.h"

namespace cindral::levels::testing {

// The area's objects: the marker naming the first face "/<name>Face#Face", the face and its view
// (at `view_position`, local to the face).
inline std::string AreaSceneObjects(const std::string& name,
                                    const std::string& view_position = "[0, 0, 30]") {
  return R"({"name": ")" + name + R"(Data", "components": [{"type": "LevelSceneInfo",
              "fields": {"name": ")" + name + R"(", "firstFace": "/)" + name + R"(Face#Face"}}]},
            {"name": ")" + name + R"(Face", "transform": {"position": [0, 0, 40]},
             "components": [{"type": "BoxCollider"}, {"type": "Face", "fields": {"Locked": false}}],
             "children": [{"name": ")" + name + R"(View", "transform": {"position": )" +
         view_position + R"(},
                           "components": [{"type": "Camera", "enabled": false},
                                          {"type": "CameraLimitsPitch"}]}]})";
}

// A whole scene file of the area's objects, to load as a scene already streamed in.
inline std::string AreaSceneText(const std::string& name) {
  return R"({"objects": [)" + AreaSceneObjects(name) + "]}";
}

// The area's texture and prefab lists under the data folder's resources, both empty.
inline void WriteEmptyAreaAssetLists(const std::filesystem::path& data_folder,
                                     const std::string& area) {
  for (const char* folder :
       {SubLevelAssetCache::kTextureListFolder, SubLevelAssetCache::kPrefabListFolder}) {
    std::filesystem::path path = data_folder / "resources" / folder / (area + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"type": ")"
                        << (folder == std::string(SubLevelAssetCache::kTextureListFolder)
                                ? "AreaAssetList"
                                : "AreaSecondaryAssetList")
                        << R"(", "fields": {"groups": []}})";
  }
}

// The area's scene in its own bundle under the streaming folder, with its empty asset lists; the
// bundle manager still has to be started by the test.
inline void BundleArea(const std::filesystem::path& data_folder, const std::string& area,
                       const std::string& objects) {
  const std::string bundle = SubLevelManager::BundleNameFor(area);
  cindral::testing::BundleFolder(data_folder / "streaming").Bundle(bundle).Scene(bundle, area,
                                                                               objects);
  WriteEmptyAreaAssetLists(data_folder, area);
}

}  // namespace cindral::levels::testing
