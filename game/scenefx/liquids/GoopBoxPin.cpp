/*
 * Selects surface vertices once, at start, by testing their world positions against the box
 * colliders at and below this object, then pins the selection at one height. Configure has to come
 * before Start to have an effect, and moving the boxes later changes nothing.
 */
#include "game/scenefx/liquids/GoopBoxPin.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

void GoopBoxPin::Configure(GoopSurface* surface, float pin_height, bool invert) {
  surface_ = surface;
  pin_height_ = pin_height;
  invert_ = invert;
}

void GoopBoxPin::Start() {
  GoopSurface* surface = surface_.Get();
  if (surface == nullptr) {
    engine::Log::Error("GoopBoxPin: no surface to pin", this);
    return;
  }
  // The surface's Start may not have run yet, and until it is initialised it has no pin entries,
  // so SetPin would ignore every index. A repeated call returns at once.
  surface->Initialise();
  indices_.clear();
  std::vector<engine::BoxCollider*> boxes =
      GetGameObject()->GetComponentsInChildren<engine::BoxCollider>();
  for (int i = 0; i < surface->VertexCount(); ++i) {
    engine::Vector3 at = surface->GetVertexWorldPosition(i);
    bool inside = false;
    for (const engine::BoxCollider* box : boxes) {
      if (GameUtils::PointInBoxCollider(box, at)) {
        inside = true;
        break;
      }
    }
    // With no boxes nothing counts as inside, so the plain mode pins no vertex and the inverted
    // mode pins them all.
    if (inside != invert_) indices_.push_back(i);
  }
  for (int i : indices_) surface->SetPin(i, pin_height_);
}

void GoopBoxPin::RegisterType(engine::TypeBuilder<GoopBoxPin>& t) {
  t.Base<engine::Behaviour>()
      .Field("surface", &GoopBoxPin::surface_)
      .Field("pinHeight", &GoopBoxPin::pin_height_)
      .Field("invert", &GoopBoxPin::invert_);
}

}  // namespace cindral
