#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Scene;

// Scene files: JSON, one file a scene, a tree of objects with their components and fields:
//   {"objects": [{"name": "Root", "active": true, "layer": 0, "tag": "Untagged",
//                 "transform": {"position": [0,0,0], "rotation": [0,0,0,1] or
//                               "euler": [0,0,0], "scale": [1,1,1]},
//                 "components": [{"type": "Camera", "enabled": true, "fields": {...}}],
//                 "children": [...]}]}
// References name objects by hierarchy path within the scene ("/Root/Child"), components by
// path and type ("/Root/Child#Face"), assets by resource path. Any other key is a warning
// naming the key likely meant; a key given twice in one object refuses the file.
class SceneFile {
 public:
  // Objects nest at most this deep: deeper files are refused whole, since the hierarchy's own
  // walks (activation, destruction, world poses) follow the nesting.
  static constexpr size_t kMaxDepth = 1000;
  // How deep a list of object entries (or one entry) nests, counted without recursion; stops
  // counting past the limit.
  static size_t NestingDepth(const nlohmann::json& objects);
  // False, with the error logged naming `source`, when the entries nest past kMaxDepth.
  static bool WithinDepthLimit(const nlohmann::json& objects, const std::string& source);

  // Builds the scene's objects from the JSON text. Problems are logged naming `source`; what
  // can be built is built. False only when the text is not a scene at all.
  static bool BuildFromText(Scene& scene, const std::string& text, const std::string& source);
  static bool BuildFromFile(Scene& scene, const std::string& path);
  static bool Build(Scene& scene, const nlohmann::json& json, const std::string& source);

  // The scene's objects as JSON, in the same form.
  static nlohmann::json Write(const Scene& scene);

  // A builder that reads the file each time the scene is loaded.
  static SceneBuilder FileBuilder(const std::string& path);
  // A source that finds "<name>.scene.json" or "<name>.json" in the folder.
  static SceneSource FolderSource(const std::string& folder);

  // How asset references are resolved and written (the resources library installs these).
  static void SetAssetResolver(std::function<Object*(const std::string& path, const FieldType&)>);
  static void SetAssetNamer(std::function<std::string(const Object*)>);
  // The codec for references within a scene, for other loaders (data assets).
  static ReferenceCodec CodecFor(Scene* scene);
};

}  // namespace engine
