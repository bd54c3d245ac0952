#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

// One ring around a spinning cube, as the cube items keep it: the ring, which Euler component
// of its local rotation it turns, the cube axis that follows it, and its rotation at the last
// commit with the turn made since.
struct SpinningCubeRing {
  static constexpr int kEulerY = 1;
  static constexpr int kEulerZ = 2;

  engine::Ref<PuzzleItemRotateSegments> ring;
  int component = kEulerZ;
  // -1 turns the cube the other way.
  float sign = 1.0f;
  engine::Quaternion base = engine::Quaternion::Identity();
  float delta = 0.0f;

  // Resting exactly on a segment, not turning and untouched. A missing ring counts as at rest.
  bool AtRest() const;
  bool Touched() const;
  // The ring's turn since the last commit, in degrees, with the sign applied; kept in delta.
  float Follow();
  // The commit: the ring's present rotation becomes its base, and the turn is spent.
  void Commit();
  // The base becomes the ring's present rotation (at start).
  void TakeBase();

  static float Component(const engine::Quaternion& q, int component);
};

}  // namespace cindral
