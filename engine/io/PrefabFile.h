#pragma once

#include <string>

namespace engine {

class GameObject;

// Builds the template of a "<name>.prefab.json" file (one object, as scene files write one):
// built inactive as a root so its own references name it from the top, then put under an
// inactive holder that outlives scene loads and switched on there, so copies wake while the
// template never does. Null (logged) when the text is not one object or does not build.
struct PrefabSource {
  std::string path;         // resource path, for log lines
  std::string stem;         // the object's name when the file gives none
  std::string who;          // starts every log line ("AssetBundle 'items'", "Resources")
  std::string holder_name;  // the holder object's name
  std::string source;       // where scene-file messages say the objects came from
  std::string scene_name;   // the passing scene it is built in
};
GameObject* BuildPrefabFromText(const std::string& text, const PrefabSource& from,
                                GameObject** holder);

}  // namespace engine
