/*
 * Turns the distance of each surface vertex from this object into a Gaussian weight, which the
 * surface multiplies by the strength and adds to its heights. The surface calls ComputeWeights
 * while it initialises, and Refresh repeats it later. Strength is read each frame, but a new
 * sigma, mean or position shows only after the weights are computed again.
 */
#include "game/scenefx/liquids/GoopBump.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {

namespace {
constexpr float kTwoPi = 6.2831855f;
// Vertex distances are in these units of the bump's radial scale.
constexpr float kRadialScale = 12.5f;
}  // namespace

void GoopBump::ComputeWeights(GoopSurface* surface) {
  if (surface == nullptr) return;
  surface_ = surface;
  const std::vector<engine::Vector3>& vertices = surface->WorkingVertices();
  // Sized before the sigma check, so a refused bump still has one weight per vertex, all 0; the
  // surface skips bumps whose count differs from its own.
  weights_.assign(vertices.size(), 0.0f);
  float two_sigma_squared = 2.0f * sigma_ * sigma_;
  float norm = std::sqrt(kTwoPi * sigma_ * sigma_);
  // A width of 0 (or not a number) would make every weight NaN and with it the surface.
  if (!(two_sigma_squared > 0.0f) || !std::isfinite(two_sigma_squared) || !(norm > 0.0f)) {
    if (!bad_sigma_logged_)
      engine::Log::Error("GoopBump: sigma must be a positive number; the bump adds nothing", this);
    bad_sigma_logged_ = true;
    return;
  }
  engine::Vector3 p = GetTransform()->LocalPosition();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Only x and y count, because z is the animated height. The local position is compared with
    // mesh coordinates directly, so the bump's parent must share the mesh's space.
    float dx = vertices[i].x - p.x + 0.5f;
    float dy = vertices[i].y - p.y + 0.5f;
    // A mean other than 0 moves the crest from the centre to a ring of radius 12.5 * mean. With
    // mean 0 and sigma 0.5, the centre weighs about 0.80 and a vertex 12.5 away (f = 1) about
    // 0.11.
    float f = std::sqrt(dx * dx + dy * dy) / kRadialScale - mean_;
    float w = std::exp(-f * f / two_sigma_squared) / norm;
    weights_[i] = std::isfinite(w) ? w : 0.0f;
  }
}

void GoopBump::Refresh() {
  if (!engine::Application::IsPlaying()) return;
  if (GoopSurface* surface = surface_.Get()) ComputeWeights(surface);
}

void GoopBump::RegisterType(engine::TypeBuilder<GoopBump>& t) {
  t.Base<engine::Behaviour>()
      .Field("strength", &GoopBump::strength_)
      .Field("sigma", &GoopBump::sigma_)
      .Field("mean", &GoopBump::mean_)
      .Field("enabledBump", &GoopBump::enabled_bump_)
      .Message("Refresh", &GoopBump::Refresh);
}

}  // namespace cindral
