#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class GraphTable;
class Scene;
class ScriptGraph;

// A scene made for a graph from its own binding table, so that the graph runs headless: one
// object per bound name (under its declared parent) and per name a bound list looks up, the
// script master, and on each object a real component of the binding's kind. A kind is by
// default the registered component type of that name; a maker replaces it (a puzzle item that a
// tap solves, say). Event components are left to the graph, which adds them as it binds. Names
// or components can be left out, to see a graph cope with a scene that lacks them.
class SkeletonScene {
 public:
  using Maker = std::function<void(GameObject& object)>;

  SkeletonScene();
  virtual ~SkeletonScene();

  // How objects of a kind get their component.
  SkeletonScene& Kind(const std::string& kind, Maker maker);
  // No object of this name.
  SkeletonScene& LeaveOut(const std::string& object_name);
  // The object, without the component of its kind.
  SkeletonScene& WithoutComponent(const std::string& object_name);

  // Objects for the bindings of the graph and of its nested graphs, in binding order, in the
  // scene; the script master when a binding needs it.
  virtual void Build(Scene* scene, ScriptGraph& graph);

  GameObject* Find(const std::string& name) const;
  // Object names in the order they were made.
  const std::vector<std::string>& Made() const { return made_; }

  // The scene as a scene file.
  static std::string ToSceneFile(const Scene& scene);

 private:
  void BuildTable(Scene* scene, const GraphTable& table);
  GameObject* Ensure(Scene* scene, const std::string& name, const std::string& parent);
  void AddKind(GameObject& object, const std::string& kind);

  std::map<std::string, Maker> makers_;
  std::set<std::string> left_out_;
  std::set<std::string> without_component_;
  std::map<std::string, GameObject*> objects_;
  std::set<std::pair<std::string, std::string>> kinds_done_;
  std::vector<std::string> made_;
};

}  // namespace engine
