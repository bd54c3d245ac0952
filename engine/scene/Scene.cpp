/*
 * Keeps a scene's root objects and finds objects by path below them. Ownership moves through
 * TakeRoot and AddRoot: the first hands a root's unique_ptr out, the second takes one in, clears
 * its parent and gives its whole subtree this scene. Objects marked destroyed can still sit in the
 * lists, so the lookups skip them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <iterator>

#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string path, int build_index, int handle)
    : name_(std::move(name)), path_(std::move(path)), build_index_(build_index), handle_(handle) {}

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    if (!r->IsDestroyed()) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindByPath(const std::string& path) const {
  std::string_view rest = path;
  // The leading slash is optional: "/Root/Child" and "Root/Child" both split into Root and Child.
  // parts[0] picks the root, so the walk below starts at index 1.
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.empty()) return nullptr;
  std::vector<std::string> parts = Split(rest, '/');
  // Roots that share a name are tried in turn until one holds the full path. Among children the
  // first live match is taken.
  for (const auto& root : roots_) {
    if (root->IsDestroyed() || root->Name() != parts[0]) continue;
    GameObject* current = root.get();
    size_t i = 1;
    for (; i < parts.size(); ++i) {
      GameObject* next = nullptr;
      for (const auto& child : current->Children()) {
        if (!child->IsDestroyed() && child->Name() == parts[i]) {
          next = child.get();
          break;
        }
      }
      if (next == nullptr) break;
      current = next;
    }
    if (i == parts.size()) return current;
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  // From the end: an unloading scene destroys its roots last first, and each must be found at
  // once, or a scene of many roots takes time quadratic in their number to go.
  auto it =
      std::find_if(roots_.rbegin(), roots_.rend(),
                   [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
  if (it == roots_.rend()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // The base of a reverse iterator points one past its element, so it is advanced once to erase
  // the slot just emptied.
  roots_.erase(std::next(it).base());
  return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  object->parent_ = nullptr;
  object->SetSceneRecursive(this);
  // An index outside the list, the default -1 included, appends.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + index, std::move(object));
  }
}

}  // namespace engine
