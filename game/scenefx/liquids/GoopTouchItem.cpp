/*
 * Answers a touch on a liquid with a pooled ripple and a sound. Start fills the pool from the
 * prefab; OnTouchStart then casts a ray from the touch's starting pixel against one collider,
 * moves an idle ripple to the hit point and plays it over the listed surfaces.
 */
#include "game/scenefx/liquids/GoopTouchItem.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

void GoopTouchItem::SetPrefab(GoopRipple* prefab, int pool_size) {
  ripple_prefab_ = prefab;
  pool_size_ = pool_size;
}

void GoopTouchItem::Start() {
  PuzzleItem::Start();
  GoopRipple::FillPool(this, ripple_prefab_.Get(), pool_size_, ripples_, surfaces_);
}

void GoopTouchItem::OnTouchStart(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  engine::Collider* collider = touch_collider_.Get();
  if (camera == nullptr || collider == nullptr) {
    engine::Log::Error("GoopTouchItem: a touch without a camera or a collider to test", this);
  } else {
    engine::Vector2 at = touch.StartPixelPosition();
    engine::Ray ray = camera->ScreenPointToRay({at.x, at.y, 0.0f});
    engine::RaycastHit hit;
    if (collider->Raycast(ray, hit, std::numeric_limits<float>::infinity())) {
      // Null when the whole pool is busy: with two ripples, a third quick touch starts none, yet
      // its sound still plays because that line lies outside this branch.
      if (GoopRipple* ripple = GoopRipple::FirstIdle(ripples_)) {
        ripple->GetTransform()->SetPosition(hit.point);
        ripple->Play(surfaces_);
      }
      if (touch_sound_.IsValid()) touch_sound_.PlayAt({}, hit.point);
    }
  }
  // Stands after both branches, so a miss or a touch without a camera is handed on as well.
  if (pass_touch_to_camera_) HandTouchToCamera(touch);
}

void GoopTouchItem::RegisterType(engine::TypeBuilder<GoopTouchItem>& t) {
  t.Base<PuzzleItem>()
      .Field("touchCollider", &GoopTouchItem::touch_collider_)
      .Field("surfaces", &GoopTouchItem::surfaces_)
      .Field("ripples", &GoopTouchItem::ripples_)
      .Field("ripplePrefab", &GoopTouchItem::ripple_prefab_)
      .Field("poolSize", &GoopTouchItem::pool_size_)
      .Field("passTouchToCamera", &GoopTouchItem::pass_touch_to_camera_)
      .Field("touchSound", &GoopTouchItem::touch_sound_)
      .Message("OnTouchStart", &GoopTouchItem::OnTouchStart);
}

}  // namespace cindral
