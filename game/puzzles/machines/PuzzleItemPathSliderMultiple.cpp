/*
 * Runs a puzzle in which several path followers have to stand at their own targets together. Start
 * ties the bodies to this item and to one another, and OnTouchStart picks the body that a finger
 * gets. The solved state is judged only in the two point reports, which both ask
 * AllBodiesAtTargets about the whole list. State changes switch the bodies' colliders and drop
 * their touches.
 */
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void PuzzleItemPathSliderMultiple::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PathFollower* a = bodies_[i].body.Get();
    if (a == nullptr) {
      engine::Log::Error(engine::Str("Entry ", i, " of the path slider ", GetGameObject()->Name(),
                                     " has no body; it is left out"),
                         this);
      continue;
    }
    PathSliderBodies::Hook(a, this);
    // Every ordered pair is visited, so A gets B as an obstacle and B gets A; three bodies make
    // six pairs. A body with both a sphere and a collider is added as both.
    for (size_t j = 0; j < bodies_.size(); ++j) {
      PathFollower* b = bodies_[j].body.Get();
      if (j == i || b == nullptr) continue;
      if (engine::SphereCollider* sphere = b->BodySphere()) a->AddObstacleSphere(sphere);
      if (engine::Collider* obstacle = b->BodyCollider()) a->AddObstacleCollider(obstacle);
    }
  }
}

void PuzzleItemPathSliderMultiple::OnTouchStart(TouchRecord& touch) {
  engine::Ray ray;
  if (!PathSliderBodies::TouchRay(touch, ray, this)) return;
  PathFollower* nearest = nullptr;
  float nearest_distance = 0.0f;
  for (const PathSliderBody& entry : bodies_) {
    float distance = 0.0f;
    if (!PathSliderBodies::HitDistance(entry.body.Get(), ray, distance, no_collider_logged_, this))
      continue;
    // The first hit is taken at any distance, and on a tie the earlier entry stays.
    if (nearest == nullptr || distance < nearest_distance) {
      nearest = entry.body.Get();
      nearest_distance = distance;
    }
  }
  if (nearest != nullptr) {
    TouchInterface* receiver = nearest->GetGameObject()->GetComponent<TouchInterface>();
    // Returns only when the handover succeeds. A missing or refusing receiver falls through to the
    // camera, so the touch is not left without a taker.
    if (receiver != nullptr && HandTouchTo(touch, receiver)) return;
    engine::Log::Error(engine::Str("The path slider body ", nearest->GetGameObject()->Name(),
                                   " has no touch receiver; the touch goes to the camera"),
                       this);
  }
  HandTouchToCamera(touch);
}

// Activation does not touch the linked behaviours; they are turned on by the
// EnableLinkedBehaviours message. Disabling turns them off and stops the touches, but leaves the
// followers themselves enabled. Other states change nothing here.
void PuzzleItemPathSliderMultiple::OnStateChanged(int state) {
  if (state == kActive) {
    for (const PathSliderBody& entry : bodies_)
      if (PathFollower* body = entry.body.Get()) body->Enable();
    SetBodyCollidersEnabled(true);
  } else if (state == kDisabled) {
    SetLinkedBehavioursEnabled(false);
    CancelAllTouches();
    SetBodyCollidersEnabled(false);
  }
}

void PuzzleItemPathSliderMultiple::SetBodyCollidersEnabled(bool enabled) {
  for (const PathSliderBody& entry : bodies_)
    if (engine::Collider* collider = PathSliderBodies::ColliderOf(entry.body.Get()))
      collider->SetEnabled(enabled);
}

void PuzzleItemPathSliderMultiple::CancelAllTouches() {
  for (const PathSliderBody& entry : bodies_)
    if (PathFollower* body = entry.body.Get()) body->CancelTouches();
}

// Ignored entries are passed over before the null checks, so they may lack a body or a target. For
// the rest a missing one means false, which keeps the puzzle unsolved. With no entry left to test
// the answer is true.
bool PuzzleItemPathSliderMultiple::AllBodiesAtTargets() const {
  for (const PathSliderBody& entry : bodies_) {
    if (entry.ignore_target) continue;
    const PathFollower* body = entry.body.Get();
    const PathSliderPoint* target = entry.target.Get();
    if (body == nullptr || target == nullptr) return false;
    engine::Vector3 gap = target->GetTransform()->Position() - body->GetTransform()->Position();
    // Compared as squares to spare the root: a gap of 0.15 gives 0.0225, under 0.04 for the
    // default tolerance of 0.2. A gap equal to the tolerance still counts as there.
    if (gap.SqrMagnitude() > tolerance_ * tolerance_) return false;
  }
  return true;
}

// Neither the body nor the point decides the solve: a report from any point tests every body, so
// the last one to arrive completes the puzzle.
void PuzzleItemPathSliderMultiple::OnSlidOverPoint(PathFollower*, PathSliderPoint* point) {
  if (!IsSolved() && AllBodiesAtTargets()) {
    // Only as it becomes solved, as for the single slider.
    ItemSolved();
    if (cancel_touches_on_solve_) CancelAllTouches();
  }
  // Raised on every report, solved or not, and after ItemSolved, so listeners run once the solve
  // has been dealt with.
  PathSliderBodies::Raise(SlidOverPoint, this, point);
}

void PuzzleItemPathSliderMultiple::OnSlidAwayFromPoint(PathFollower*, PathSliderPoint* point) {
  // Leaving a point is not enough to unsolve: while every body is still within the tolerance, the
  // puzzle stays as it is.
  if (!AllBodiesAtTargets()) Unsolve();
  PathSliderBodies::Raise(SlidAwayFromPoint, this, point);
}

void PuzzleItemPathSliderMultiple::SetLinkedBehavioursEnabled(bool enabled) {
  for (const auto& behaviour : linked_behaviours_)
    if (engine::Behaviour* b = behaviour.Get()) b->SetEnabled(enabled);
}

void PuzzleItemPathSliderMultiple::RegisterType(
    engine::TypeBuilder<PuzzleItemPathSliderMultiple>& t) {
  t.Base<PuzzleItem>()
      .Field("Bodies", &PuzzleItemPathSliderMultiple::bodies_)
      .Field("Tolerance", &PuzzleItemPathSliderMultiple::tolerance_)
      .Field("CancelTouchesOnSolve", &PuzzleItemPathSliderMultiple::cancel_touches_on_solve_)
      .Field("LinkedBehaviours", &PuzzleItemPathSliderMultiple::linked_behaviours_)
      .Message("OnTouchStart", &PuzzleItemPathSliderMultiple::OnTouchStart)
      .Message("EnableLinkedBehaviours", &PuzzleItemPathSliderMultiple::EnableLinkedBehaviours)
      .Message("DisableLinkedBehaviours", &PuzzleItemPathSliderMultiple::DisableLinkedBehaviours);
}

}  // namespace cindral
