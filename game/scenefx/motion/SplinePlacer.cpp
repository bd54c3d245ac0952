/*
 * Puts an object on a spline once. Start launches a coroutine that polls until the spline is
 * initialised and then calls Place, which can also be called directly but does not wait itself.
 */
#include "game/scenefx/motion/SplinePlacer.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace cindral {

void SplinePlacer::Start() {
  // Having no spline at start is accepted quietly; only Place reports it.
  if (!spline_) return;
  StartCoroutine(PlaceWhenReady());
}

engine::Coroutine SplinePlacer::PlaceWhenReady() {
  while (true) {
    // Fetched again after each wait, since the spline may be gone by the next frame.
    engine::Spline* spline = spline_.Get();
    if (spline == nullptr) co_return;
    if (spline->IsInitialized()) break;
    co_await engine::NextFrame{};
  }
  Place();
}

void SplinePlacer::Place() {
  engine::Spline* spline = spline_.Get();
  if (spline == nullptr) {
    engine::Log::Error("Spline placer: there is no spline to place on", this);
    return;
  }
  float span = by_distance_ ? spline->Length() : 1.0f;
  // A position equal to the span counts as the start: on a length of 10, 10 becomes 0, 12 becomes
  // 2 and -3 becomes 7.
  if (position_ >= span) {
    position_ -= span;
  } else if (position_ < 0.0f) {
    position_ += span;
  }
  // The spline is sampled by parameter, so a distance has to be converted first.
  float t = by_distance_ ? spline->DistanceToParameter(position_) : position_;
  engine::Transform* transform = GetTransform();
  transform->SetPosition(spline->Position(t));
  if (align_rotation_) transform->SetRotation(spline->Orientation(t));
}

void SplinePlacer::RegisterType(engine::TypeBuilder<SplinePlacer>& t) {
  t.Base<engine::Behaviour>()
      .Field("spline", &SplinePlacer::spline_)
      .Field("position", &SplinePlacer::position_)
      .Field("byDistance", &SplinePlacer::by_distance_)
      .Field("alignRotation", &SplinePlacer::align_rotation_);
}

}  // namespace cindral
