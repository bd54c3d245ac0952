/*
 * Projects the finger's present and previous pixels onto the same plane, so that their difference
 * is travel in world units, then crosses it with the view towards the ball to get the axis.
 */
#include "game/puzzles/items/TrackballSwipe.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Vector3;

TrackballSwipe::Result TrackballSwipe::Measure(const TouchRecord& touch,
                                               const Vector3& ball_position) {
  Result result;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return result;
  result.has_camera = true;
  const engine::Vector2& now = touch.PixelPosition();
  const engine::Vector2& before = touch.PreviousPixelPosition();
  Vector3 p = camera->ScreenToWorldPoint(Vector3(now.x, now.y, kSwipeDepth));
  Vector3 q = camera->ScreenToWorldPoint(Vector3(before.x, before.y, kSwipeDepth));
  Vector3 d = p - q;
  float length = d.Magnitude();
  Vector3 view = (ball_position - camera->GetTransform()->Position()).Normalized();
  // The order of the operands sets the direction of spin: travel along (1, 0, 0) seen along (0, 0,
  // 1) gives (0, -1, 0).
  Vector3 axis = Vector3::Cross(d, view).Normalized();
  if (length <= engine::Mathf::Epsilon || axis == Vector3::Zero()) return result;
  result.moved = true;
  result.axis = axis;
  result.travel = length;
  return result;
}

}  // namespace cindral
