#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/vscript/SkeletonScene.h"

namespace cindral {

class PuzzleStateDefinition;

// The skeleton of a level scene for one graph: the engine's skeleton with the game's kinds,
// and the controller through which graphs find their objects (made when the scene has none).
// A puzzle item of any kind is by default a button that one tap solves, on a unit box collider
// with a touch receiver, placed in a row in front of the camera.
class LevelSkeleton : public engine::SkeletonScene {
 public:
  static constexpr const char* kControllerObject = "CindralController";
  // Kinds that become tap-solved buttons.
  static constexpr const char* kPuzzleItemKinds[] = {"PuzzleItem", "PuzzleItemButton"};

  // The state definition of a puzzle item by object name (null: the item reads as disabled).
  using DefinitionFor = std::function<PuzzleStateDefinition*(const std::string& object_name)>;

  explicit LevelSkeleton(DefinitionFor definitions = nullptr);

  void Build(engine::Scene* scene, engine::ScriptGraph& graph) override;

  // No controller made: the scene is one the game's own controller reaches (an area's), or it
  // holds its controller already; a scene being written is never awake, so the controller's
  // instance cannot tell.
  LevelSkeleton& WithoutController() {
    with_controller_ = false;
    return *this;
  }

  // Where the k-th tap-solved item stands.
  static engine::Vector3 ItemPosition(int k) { return {1.5f * static_cast<float>(k), 0, 5}; }

 private:
  // Held apart from the skeleton, so that its kind makers stay valid when it is moved.
  struct Buttons {
    DefinitionFor definitions;
    int items = 0;
    void Make(engine::GameObject& object);
  };
  std::shared_ptr<Buttons> buttons_;
  bool with_controller_ = true;
  bool controller_made_ = false;
};

}  // namespace cindral
