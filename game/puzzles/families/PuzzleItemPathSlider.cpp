/*
 * Ties a puzzle item to one body on the path network. Start hooks the item to the body, and
 * touches whose ray hits the body's collider are handed to the body, the others to the camera. The
 * body's point reports are compared with the solution point to solve or unsolve the item, then
 * raised again as events. The item's state decides whether the body's collider can be hit.
 */
#include "game/puzzles/families/PuzzleItemPathSlider.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void PuzzleItemPathSlider::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  if (PathFollower* body = body_.Get()) PathSliderBodies::Hook(body, this);
}

void PuzzleItemPathSlider::Update() {
  if (use_viewing_reference_) UpdateViewingReference();
}

void PuzzleItemPathSlider::UpdateViewingReference() {
  PathFollower* body = body_.Get();
  // An offset this short (under 1e-5, since the length is squared) has no usable direction to
  // normalize.
  if (body == nullptr || viewing_offset_.SqrMagnitude() < 1e-10f) return;
  engine::Transform* reference = ViewReference();
  // Created on first need and stored, so later updates move the same object.
  if (reference == nullptr) {
    engine::GameObject* made = engine::GameObject::Create(GetGameObject()->Name() + kViewingSuffix);
    reference = made->GetTransform();
    SetViewReference(reference);
  }
  // Just the direction of the offset counts: (0, 5, 0) and (0, 1, 0) both put the reference one
  // unit from the item. It turns with the body but stays centred on the item.
  reference->SetPosition(GetTransform()->Position() +
                         body->GetTransform()->Rotation() * viewing_offset_.Normalized());
}

void PuzzleItemPathSlider::OnTouchStart(TouchRecord& touch) {
  PathFollower* body = body_.Get();
  if (body == nullptr) return;
  engine::Ray ray;
  if (!PathSliderBodies::TouchRay(touch, ray, this)) return;
  float distance = 0.0f;
  if (PathSliderBodies::HitDistance(body, ray, distance, no_collider_logged_, this)) {
    TouchInterface* receiver = body->GetGameObject()->GetComponent<TouchInterface>();
    // A missing receiver and a failed handover both fall through, so the camera still gets the
    // touch.
    if (receiver != nullptr && HandTouchTo(touch, receiver)) return;
    engine::Log::Error(engine::Str("The path slider body ", body->GetGameObject()->Name(),
                                   " has no touch receiver; the touch goes to the camera"),
                       this);
  }
  HandTouchToCamera(touch);
}

bool PuzzleItemPathSlider::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  if (!PuzzleItem::CanBeTouched(ray, pick_mode)) return false;
  PathFollower* body = body_.Get();
  // Without a body the base's answer stands; with one, the ray must hit its collider as well.
  if (body == nullptr) return true;
  float distance = 0.0f;
  return PathSliderBodies::HitDistance(body, ray, distance, no_collider_logged_, this);
}

void PuzzleItemPathSlider::OnStateChanged(int state) {
  PathFollower* body = body_.Get();
  if (body == nullptr) return;
  // Disabling also ends a drag in progress. Other inactive states just switch the collider off,
  // which keeps new rays from hitting the body.
  if (state == kDisabled) body->CancelTouches();
  if (engine::Collider* collider = PathSliderBodies::ColliderOf(body))
    collider->SetEnabled(state == kActive);
}

void PuzzleItemPathSlider::OnSlidOverPoint(PathFollower* body, PathSliderPoint* point) {
  PathSliderPoint* solution = solution_point_.Get();
  if (solution != nullptr && solution == point && !IsSolved()) {
    ItemSolved();
    // Only as it becomes solved: a body held on its point is reported every frame, and
    // cancelling each time would pin it there for good.
    if (cancel_touches_on_solve_ && body != nullptr) body->CancelTouches();
  }
  // Raised for every point reported, not just the solution, and after solving, so listeners
  // already see the item solved.
  PathSliderBodies::Raise(SlidOverPoint, this, point);
  if (body != nullptr) body->SetCurrentPoint(point);
}

void PuzzleItemPathSlider::OnSlidAwayFromPoint(PathFollower* body, PathSliderPoint* point) {
  PathSliderPoint* solution = solution_point_.Get();
  // Leaving some other point keeps the solve. With no solution point set, reports neither solve
  // nor unsolve the item.
  if (solution != nullptr && solution == point) Unsolve();
  PathSliderBodies::Raise(SlidAwayFromPoint, this, point);
}

void PuzzleItemPathSlider::RegisterType(engine::TypeBuilder<PuzzleItemPathSlider>& t) {
  t.Base<PuzzleItem>()
      .Field("Body", &PuzzleItemPathSlider::body_)
      .Field("SolutionPoint", &PuzzleItemPathSlider::solution_point_)
      .Field("UseViewingReference", &PuzzleItemPathSlider::use_viewing_reference_)
      .Field("ViewingOffset", &PuzzleItemPathSlider::viewing_offset_)
      .Field("CancelTouchesOnSolve", &PuzzleItemPathSlider::cancel_touches_on_solve_)
      .Message("OnTouchStart", &PuzzleItemPathSlider::OnTouchStart);
}

}  // namespace cindral
