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

  // Joining: every graph built by one skeleton shares its objects by name, so that several
  // graphs of a scene meet on one object per name. Objects already in the scene (a scene's own
  // hand-made part) are taken as made, with their children; a second object of a taken name
  // is a clash, and so is a binding that puts a made object under another parent.
  void Adopt(const Scene& scene);
  // The clashes met so far, one line each, in the order found (each is also logged).
  const std::vector<std::string>& Clashes() const { return clashes_; }

  GameObject* Find(const std::string& name) const;
  // Object names in the order they were made.
  const std::vector<std::string>& Made() const { return made_; }

  // The scene as a scene file.
  static std::string ToSceneFile(const Scene& scene);
  // The same scene, small enough to keep in the source tree: one root object per line, and only
  // what differs from a new object (its active flag, layer, tag, transform) and from a new
  // component of its type (each field). It loads back as the full form does.
  static std::string ToCompactSceneFile(const Scene& scene);

 private:
  void BuildTable(Scene* scene, const GraphTable& table);
  GameObject* Ensure(Scene* scene, const std::string& name, const std::string& parent);
  void AddKind(GameObject& object, const std::string& kind);
  void AdoptObject(GameObject& object);
  void Clash(std::string text);

  std::map<std::string, Maker> makers_;
  std::set<std::string> left_out_;
  std::set<std::string> without_component_;
  std::map<std::string, GameObject*> objects_;
  std::set<std::pair<std::string, std::string>> kinds_done_;
  std::vector<std::string> made_;
  std::vector<std::string> clashes_;
};

}  // namespace engine
