#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class Face;

// Marks its object's colliders as blockers: a touch ray that meets them first stops there
// instead of reaching a puzzle item (or a face) behind. Optionally a copy of the object on the
// camera-blocker layer stops camera moves through it, and the colliders can be switched on only
// while a given face is focused.
class BlockPuzzleItemCollision : public SaveableBehaviour {
 public:
  // The layer whose colliders stop camera moves.
  static constexpr const char* kCameraBlockerLayer = "BlockCameraTransition";
  // Replaces the engine's copy marker in the name of the blocker copy.
  static constexpr const char* kCopyMarker = "(Clone)";
  static constexpr const char* kCopySuffix = "_CameraBlocker";

  void Awake() override;
  void OnDestroy() override;

  bool BlocksPuzzleItems() const { return blocks_puzzle_items_; }
  void SetBlocking(bool blocking) { blocks_puzzle_items_ = blocking; }
  bool BlocksFaces() const { return blocks_faces_; }
  void SetBlocksFaces(bool blocking) { blocks_faces_ = blocking; }
  bool ShouldBlockCameraTransitions() const { return should_block_camera_transitions_; }
  bool OnlyBlocksCameraTransitions() const { return only_blocks_camera_transitions_; }
  void SetCameraBlocking(bool should_block, bool only_camera) {
    should_block_camera_transitions_ = should_block;
    only_blocks_camera_transitions_ = only_camera;
  }
  Face* ControllingFace() const { return controlling_face_.Get(); }
  void SetControllingFace(Face* face);

  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);

  const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders_; }

  static void RegisterType(engine::TypeBuilder<BlockPuzzleItemCollision>& t);

 private:
  void SetCollidersEnabled(bool enabled);
  void MakeCameraBlocker();

  bool blocks_puzzle_items_ = true;
  bool blocks_faces_ = false;
  bool should_block_camera_transitions_ = false;
  bool only_blocks_camera_transitions_ = false;
  engine::Ref<Face> controlling_face_;
  std::vector<engine::Ref<engine::Collider>> colliders_;
  engine::Ref<Face> subscribed_face_;
};

}  // namespace cindral
