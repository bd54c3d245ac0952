/*
 * Turns the JSON text of one object into a GameObject template by letting the scene-file code
 * build it in a passing scene. The text is checked first, then wrapped with a holder object,
 * built, moved under that holder and kept, and the passing scene is unloaded. Each failure returns
 * null.
 */
#include "engine/io/PrefabFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

using json = nlohmann::json;

GameObject* BuildPrefabFromText(const std::string& text, const PrefabSource& from,
                                GameObject** holder_out) {
  const std::string& path = from.path;
  const std::string& who = from.who;
  const std::string& source = from.source;
  // Cleared before any early return, so the caller never reads a stale holder.
  if (holder_out != nullptr) *holder_out = nullptr;
  SceneSystem* scenes = SceneManager::System();
  if (scenes == nullptr) return nullptr;
  std::string why;
  std::optional<json> parsed = ParseJson(text, path, &why);
  if (!parsed || !parsed->is_object()) {
    Log::Error(Str(who, ": the prefab '", path, "' is not one object",
                   parsed ? std::string() : Str(" (", why, ")")));
    return nullptr;
  }
  // As in scene files: the parser keeps one value of a repeated key, the others would be lost.
  std::vector<std::string> repeated = RepeatedKeys(text, path);
  for (const std::string& line : repeated)
    Log::Error(Str(who, ": ", line, "; the prefab is not loaded"));
  if (!repeated.empty()) return nullptr;
  json object = std::move(*parsed);
  if (!object.contains("name")) object["name"] = from.stem;
  // Overrides what the text says, so nothing wakes during the build.
  object["active"] = false;
  // The holder comes first, which makes it roots[0] below.
  json objects =
      json::array({{{"name", from.holder_name}, {"active", false}}, std::move(object)});
  if (!SceneFile::WithinDepthLimit(objects, source)) return nullptr;
  Scene* scene = scenes->CreateScene(from.scene_name);
  if (scene == nullptr) return nullptr;
  SceneFile::Build(*scene, json{{"objects", std::move(objects)}}, source);
  std::vector<GameObject*> roots = scene->GetRootGameObjects();
  GameObject* made = nullptr;
  if (roots.size() == 2) {
    GameObject* holder = roots[0];
    made = roots[1];
    // The order matters: under the inactive holder, SetActive(true) sets the template's own flag
    // without making it active in the hierarchy.
    made->GetTransform()->SetParent(holder->GetTransform(), false);
    made->SetActive(true);
    // Must precede the unload below, which would otherwise take the holder and template along.
    DontDestroyOnLoad(holder);
    if (holder_out != nullptr) *holder_out = holder;
  } else {
    Log::Error(Str(who, ": the prefab '", path, "' could not be built"));
  }
  // Reached after a failed build too, so partly built objects go with the scene.
  scenes->UnloadSceneAsync(scene);
  return made;
}

}  // namespace engine
