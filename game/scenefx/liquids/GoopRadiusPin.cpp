/*
 * Selects surface vertices once, at start, by their world distance from this object, and replaces
 * whatever pins the surface had with that selection. That includes pins set by a box selector that
 * started earlier, so the start order of the selectors decides the result.
 */
#include "game/scenefx/liquids/GoopRadiusPin.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

void GoopRadiusPin::Configure(GoopSurface* surface, float pin_height, float radius, bool invert) {
  surface_ = surface;
  pin_height_ = pin_height;
  radius_ = radius;
  invert_ = invert;
}

void GoopRadiusPin::Start() {
  GoopSurface* surface = surface_.Get();
  if (surface == nullptr) {
    engine::Log::Error("GoopRadiusPin: no surface to pin", this);
    return;
  }
  // Creates the vertices and pin entries if the surface has not started yet; the loop and SetPin
  // below depend on them.
  surface->Initialise();
  indices_.clear();
  engine::Vector3 centre = GetTransform()->Position();
  float r2 = radius_ * radius_;
  for (int i = 0; i < surface->VertexCount(); ++i) {
    float d2 = (surface->GetVertexWorldPosition(i) - centre).SqrMagnitude();
    // Both comparisons are strict, so a vertex exactly on the radius is selected in neither mode.
    // With radius 2 a vertex 1.5 away passes the plain test, as 2.25 < 4.
    if (invert_ ? r2 < d2 : d2 < r2) indices_.push_back(i);
  }
  surface->ClearPins();
  for (int i : indices_) surface->SetPin(i, pin_height_);
}

void GoopRadiusPin::RegisterType(engine::TypeBuilder<GoopRadiusPin>& t) {
  t.Base<engine::Behaviour>()
      .Field("surface", &GoopRadiusPin::surface_)
      .Field("pinHeight", &GoopRadiusPin::pin_height_)
      .Field("invert", &GoopRadiusPin::invert_)
      .Field("radius", &GoopRadiusPin::radius_);
}

}  // namespace cindral
