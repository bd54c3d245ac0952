#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace engine {
class Component;
}

namespace cindral {

// A data asset that names an object in some scene (hint definitions and puzzle-state
// definitions derive from it). Its key, scene name + kKeySeparator + object name, is the same
// as the key of the live component on that object (KeyOf), so tables indexed by key meet the
// objects they describe whichever scene is loaded.
class CrossSceneReference : public engine::Object {
 public:
  static constexpr const char* kKeySeparator = "::";
  static constexpr char kPathSeparator = '/';
  // BuildPath of a missing component.
  static constexpr const char* kMissingPath = "<none>";

  const std::string& SceneName() const { return scene_name_; }
  void SetSceneName(std::string name) { scene_name_ = std::move(name); }
  // Hierarchy path of the object in its scene ("/Root/Child").
  const std::string& ObjectPath() const { return object_path_; }
  void SetObjectPath(std::string path) { object_path_ = std::move(path); }

  // Computed on first use and kept for the rest of the run: later changes to the scene name or
  // path do not change it.
  const std::string& Key() const;
  // The path's last element; the whole path when it has no separator.
  std::string GetObjectName() const;

  static std::string MakeKey(std::string_view scene_name, std::string_view object_name);
  // The key of the component's object in the scene that holds it; empty (logged) for none.
  static std::string KeyOf(const engine::Component* component);
  // "/Root/Child/Object" of the component's object, or kMissingPath.
  static std::string BuildPath(const engine::Component* component);

  static void RegisterType(engine::TypeBuilder<CrossSceneReference>& t);

 private:
  std::string scene_name_;
  std::string object_path_;
  mutable std::string key_;
};

}  // namespace cindral
