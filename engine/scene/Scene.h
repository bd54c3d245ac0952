#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
 public:
  Scene(std::string name, std::string path, int build_index, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  int BuildIndex() const { return build_index_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  bool IsValid() const { return true; }
  // True from the start of the scene's teardown (its unload, a single load that replaces it, the
  // World's end) until it is gone: what its objects raise as they go is no play.
  bool IsTornDown() const { return torn_down_; }

  int RootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

  // The object at "/Root/Child" (or "Root/Child") in this scene, inactive ones included.
  GameObject* FindByPath(const std::string& path) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  friend class SceneSystem;
  friend class ObjectFactory;

  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void AddRoot(std::unique_ptr<GameObject> object, int index = -1);

  std::string name_;
  std::string path_;
  int build_index_;
  int handle_;
  bool loaded_ = false;
  bool unloading_ = false;
  bool torn_down_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
