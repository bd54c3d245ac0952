#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/SpinningCubeRing.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// What the spinning-cube items share: the cube, the two axes it turns about, its rotation at
// the first frame and at the last commit, and following or committing a ring's turn.
class SpinningCubeItem : public PuzzleItem {
 public:
  void Start() override;

  // The cube back to its first rotation, which becomes the base again.
  void ResetCube();
  const engine::Quaternion& CubeBaseRotation() const { return cube_base_rotation_; }

  void SetCube(engine::Transform* cube) { cube_ = cube; }
  void SetAxes(const engine::Vector3& axis_a, const engine::Vector3& axis_b) {
    axis_a_ = axis_a;
    axis_b_ = axis_b;
  }

  static void RegisterType(engine::TypeBuilder<SpinningCubeItem>& t);

 protected:
  static bool EyepieceOn();
  // The cube turned from its base by the ring's turn about the axis.
  void FollowTurn(float delta, const engine::Vector3& axis);
  // The same, and the turned rotation becomes the base.
  void CommitTurn(float delta, const engine::Vector3& axis);
  void PlaceCube(const engine::Quaternion& rotation);
  // The saved base: the cube is put there.
  void RestoreBase(const engine::Quaternion& base);

  engine::Ref<engine::Transform> cube_;
  engine::Vector3 axis_b_{0.0f, 1.0f, 0.0f};
  engine::Vector3 axis_a_{1.0f, 0.0f, 0.0f};
  engine::Quaternion cube_initial_rotation_ = engine::Quaternion::Identity();
  engine::Quaternion cube_base_rotation_ = engine::Quaternion::Identity();
};

}  // namespace cindral
