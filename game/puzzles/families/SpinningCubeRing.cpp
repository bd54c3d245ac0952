#include "game/puzzles/families/SpinningCubeRing.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace cindral {

float SpinningCubeRing::Component(const engine::Quaternion& q, int component) {
  engine::Vector3 euler = q.EulerAngles();
  return component == kEulerY ? euler.y : euler.z;
}

bool SpinningCubeRing::AtRest() const {
  PuzzleItemRotateSegments* r = ring.Get();
  if (r == nullptr) return true;
  return r->IsAtNearestSegment() && std::fabs(r->AngularVelocity()) <= 0.0001f && !Touched();
}

bool SpinningCubeRing::Touched() const {
  PuzzleItemRotateSegments* r = ring.Get();
  return r != nullptr && r->IsTouched();
}

float SpinningCubeRing::Follow() {
  PuzzleItemRotateSegments* r = ring.Get();
  if (r == nullptr) return delta;
  delta = sign * (Component(r->GetTransform()->LocalRotation(), component) - Component(base, component));
  return delta;
}

void SpinningCubeRing::Commit() {
  // The ring's own rotation, not the base turned about the cube's axis: that would move the
  // base's Euler component differently from the ring's and make the cube jump at the next turn.
  TakeBase();
  delta = 0.0f;
}

void SpinningCubeRing::TakeBase() {
  if (PuzzleItemRotateSegments* r = ring.Get()) base = r->GetTransform()->LocalRotation();
}

}  // namespace cindral
