/*
 * Walks the spline list after each camera render and sends its points out as line pairs, keeping
 * nothing between renders.
 */
#include "game/playeraids/SplineLineDrawer.h"

#include "engine/render/GL.h"

namespace cindral {

void SplineLineDrawer::OnPostRender() {
  for (size_t i = 0; i < splines_.size(); ++i) {
    engine::Color colour = i < colours_.size() ? colours_[i] : kDefaultColour;
    const engine::Spline* spline = splines_[i].Get();
    // The colour was picked by index, so a skipped spline does not shift the colours of those
    // after it.
    if (spline == nullptr || !spline->IsInitialized()) continue;
    const std::vector<engine::Vector3>& points = spline->ApproximationPoints();
    engine::GL::Begin(engine::GL::kLines);
    engine::GL::Color(colour);
    // Lines take vertices in pairs, so inner points are sent twice: 3 points give 4 vertices. An
    // empty or single-point list sends none.
    for (size_t p = 1; p < points.size(); ++p) {
      engine::GL::Vertex(points[p - 1]);
      engine::GL::Vertex(points[p]);
    }
    engine::GL::End();
  }
}

void SplineLineDrawer::RegisterType(engine::TypeBuilder<SplineLineDrawer>& t) {
  t.Base<engine::Behaviour>()
      .Field("splines", &SplineLineDrawer::splines_)
      .Field("colours", &SplineLineDrawer::colours_);
}

}  // namespace cindral
