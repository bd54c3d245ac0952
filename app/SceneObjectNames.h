#pragma once

// The object names of a scene or frame file's object list, as the scene writer and the level
// check both read them.
#include <nlohmann/json.hpp>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// Calls `each` with every object of the list, children after their parent's siblings (the
// order a scene's readers need not care for); what is no object is passed over.
inline void ForEachSceneObject(const nlohmann::json& objects,
                               const std::function<void(const nlohmann::json&)>& each) {
  std::vector<const nlohmann::json*> open{&objects};
  while (!open.empty()) {
    const nlohmann::json* list = open.back();
    open.pop_back();
    if (!list->is_array()) continue;
    for (const nlohmann::json& object : *list) {
      if (!object.is_object()) continue;
      each(object);
      if (auto children = object.find("children"); children != object.end())
        open.push_back(&*children);
    }
  }
}

}  // namespace cindral::app
