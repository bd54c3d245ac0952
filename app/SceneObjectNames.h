#pragma once

// The object names of a scene or frame file's object list, as the scene writer and the level
// check both read them.
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace cindral::app {

// Every object name of the list, children included; what is no object, or has no string name,
// is passed over.
inline void CollectObjectNames(const nlohmann::json& objects, std::set<std::string>& names) {
  if (!objects.is_array()) return;
  for (const nlohmann::json& object : objects) {
    if (!object.is_object()) continue;
    if (object.contains("name") && object["name"].is_string())
      names.insert(object["name"].get<std::string>());
    if (object.contains("children")) CollectObjectNames(object["children"], names);
  }
}

}  // namespace cindral::app
