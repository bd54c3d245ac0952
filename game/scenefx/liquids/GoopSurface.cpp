/*
 * Animates a private copy of a mesh by moving each vertex along its local z towards a target
 * height built from noise waves, a base height, ripple offsets, pins and bumps. Initialise makes
 * the copy and sizes the per-vertex arrays; pins, ripples and bump weights all use the same vertex
 * index and have no effect before it. Update then decides whether the surface is active, steps the
 * heights and hands them to the mesh. Ripple offsets are written from outside and decay here.
 */
#include "game/scenefx/liquids/GoopSurface.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/liquids/GoopBump.h"

namespace cindral {

engine::Renderer* GoopSurface::SurfaceRenderer() const {
  engine::Renderer* renderer = surface_renderer_.Get();
  return renderer != nullptr ? renderer : GetComponent<engine::Renderer>();
}

// Mode 0 needs a main camera nearer than the activation distance, mode 1 follows the
// ignore-distance flag alone, and any other mode keeps the surface still.
bool GoopSurface::IsActivated() const {
  if (activation_mode_ == 1) return ignore_distance_;
  if (activation_mode_ != 0) return false;
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  engine::Renderer* renderer = SurfaceRenderer();
  engine::Vector3 at =
      renderer != nullptr ? renderer->GetTransform()->Position() : GetTransform()->Position();
  return (camera->GetTransform()->Position() - at).Magnitude() < activation_distance_;
}

void GoopSurface::Start() { Initialise(); }

// Called from Start and from the pin selectors, whichever comes first; later calls do nothing.
void GoopSurface::Initialise() {
  if (initialised_) return;
  // Set before the mesh is looked up, so a surface that finds none warns once and is not tried
  // again.
  initialised_ = true;
  if (surface_renderer_.Get() == nullptr) surface_renderer_ = GetComponent<engine::Renderer>();
  engine::Renderer* renderer = surface_renderer_.Get();
  auto* filter = renderer != nullptr ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
  engine::Mesh* shared = filter != nullptr ? filter->SharedMesh() : nullptr;
  if (shared == nullptr) {
    engine::Log::Warning("GoopSurface: no renderer with a mesh to animate", this);
    return;
  }
  // Other objects may use the shared mesh, so the heights are written to a copy. This object owns
  // the copy and the filter gets only a pointer to it.
  mesh_ = engine::Mesh::Copy(*shared);
  mesh_->SetName(shared->Name() + " Goop");
  mesh_->SetColors(std::vector<engine::Color>(mesh_->Vertices().size(), {1, 1, 1, 1}));
  filter->SetSharedMesh(mesh_.get());

  vertices_ = mesh_->Vertices();
  size_t n = vertices_.size();
  // Mode 1 keeps the authored height of every vertex, so a sculpted shape survives under the
  // waves; mode 0 takes the height of vertex 0 for the whole surface.
  if (base_mode_ == 1) {
    base_heights_.resize(n);
    for (size_t i = 0; i < n; ++i) base_heights_[i] = vertices_[i].z;
  } else if (base_mode_ == 0 && n > 0) {
    base_height_ = vertices_[0].z;
  }
  pinned_.assign(n, 0);
  pin_heights_.assign(n, 0.0f);
  ripple_offsets_.assign(n, 0.0f);
  // Comes last because the bumps read the working vertices to size and fill their weights.
  for (const engine::Ref<GoopBump>& ref : bumps_) {
    if (GoopBump* bump = ref.Get()) bump->ComputeWeights(this);
  }
}

void GoopSurface::SetWaveParameters(float speed_a, float amplitude_a, float speed_b,
                                    float amplitude_b) {
  speed_a_ = speed_a;
  amplitude_a_ = amplitude_a;
  speed_b_ = speed_b;
  amplitude_b_ = amplitude_b;
}

// The stored pin heights stay behind, but they are read only for pinned vertices.
void GoopSurface::ClearPins() { std::fill(pinned_.begin(), pinned_.end(), 0); }

void GoopSurface::SetPin(int vertex, float height) {
  if (vertex < 0 || vertex >= static_cast<int>(pinned_.size())) return;
  pinned_[vertex] = 1;
  pin_heights_[vertex] = height;
}

bool GoopSurface::IsPinned(int vertex) const {
  return vertex >= 0 && vertex < static_cast<int>(pinned_.size()) && pinned_[vertex] != 0;
}

// Replaces the offset instead of adding to it. An index out of range is ignored, as in SetPin.
void GoopSurface::SetRippleOffset(int vertex, float value) {
  if (vertex < 0 || vertex >= static_cast<int>(ripple_offsets_.size())) return;
  ripple_offsets_[vertex] = value;
}

float GoopSurface::RippleOffset(int vertex) const {
  if (vertex < 0 || vertex >= static_cast<int>(ripple_offsets_.size())) return 0.0f;
  return ripple_offsets_[vertex];
}

// Gives the animated position, not the authored one, so the result moves with the waves; an index
// out of range gives the zero vector.
engine::Vector3 GoopSurface::GetVertexWorldPosition(int vertex) const {
  if (vertex < 0 || vertex >= static_cast<int>(vertices_.size())) return {};
  engine::Renderer* renderer = surface_renderer_.Get();
  const engine::Transform* transform =
      renderer != nullptr ? renderer->GetTransform() : GetTransform();
  return transform->TransformPoint(vertices_[vertex]);
}

// Starts a fade of the wave, base and ripple heights to 0 over one second of active time. Calling
// it again restarts the fade from full weight.
void GoopSurface::BeginSettle() {
  settling_ = true;
  settle_weight_ = 1.0f;
}

void GoopSurface::Update() {
  engine::Renderer* renderer = surface_renderer_.Get();
  if (renderer == nullptr || !renderer->Enabled()) return;
  if (GraphicsQualitySettings::Current().shader_lod < min_shader_level_) return;
  float dt = engine::Time::DeltaTime();
  bool go_on = IsActivated();
  if (go_on && settling_) {
    // In distance mode a fully settled surface stops being stepped, and its vertices stay where
    // they are. In mode 1 it goes on, so bumps and pins still act.
    if (activation_mode_ == 0 && settle_weight_ == 0.0f) {
      go_on = false;
    } else {
      settle_weight_ = std::max(settle_weight_ - dt, 0.0f);
    }
  }
  if (!go_on || mesh_ == nullptr) {
    drawn_last_frame_ = false;
    return;
  }
  // Advances only while the surface is active, so the drift of the two waves resumes where it
  // stopped.
  time_ += dt;
  StepVertices(dt);

  // Concerns only a renderer on this same object: if it is not marked as drawn, the heights have
  // been stepped but the mesh update and the costly normals are skipped.
  if (!drawn_last_frame_ && renderer->GetGameObject() == GetGameObject()) return;
  mesh_->SetVertices(vertices_);
  if (recalculate_normals_) mesh_->RecalculateNormals();
  drawn_last_frame_ = false;
}

// Works out a target height for each vertex, moves the vertex part of the way there and lets its
// ripple offset decay.
void GoopSurface::StepVertices(float dt) {
  // The bumps that count this frame, looked up once rather than per vertex.
  struct Active {
    float strength;
    const float* weights;
  };
  // Up to eight bumps fit on the stack, which spares an allocation per frame; further ones go to
  // the vector.
  Active active[8];
  int active_count = 0;
  std::vector<Active> more;
  size_t n = vertices_.size();
  for (const engine::Ref<GoopBump>& ref : bumps_) {
    const GoopBump* bump = ref.Get();
    // A weight count that differs from the vertex count would make the loop below read past the
    // end of the weights.
    if (bump == nullptr || !bump->EnabledBump() || bump->Weights().size() != n) continue;
    Active a{bump->Strength(), bump->Weights().data()};
    if (active_count < 8) {
      active[active_count++] = a;
    } else {
      more.push_back(a);
    }
  }

  float t = engine::Time::CurrentTime();
  // The share of the gap closed this frame: a follow rate of 5 and a frame of 0.02 s give 0.1. On
  // a stopped clock it is 0, so neither heights nor ripple offsets change.
  float k = follow_rate_ * dt;
  float drift_a = time_ * speed_a_;
  float drift_b = time_ * speed_b_;
  for (size_t i = 0; i < n; ++i) {
    engine::Vector3& v = vertices_[i];
    float h;
    // A pinned vertex ignores waves, ripples and settling, but the bumps below are still added to
    // its height.
    if (pinned_[i] != 0) {
      h = pin_heights_[i];
    } else if (base_mode_ == 0 || base_mode_ == 1) {
      float nx = v.x * noise_scale_;
      float ny = v.y * noise_scale_ + t;
      // Both waves sample the same noise field and differ only in their drift along x, so equal
      // speeds would make them coincide.
      float a = engine::Mathf::PerlinNoise(nx + drift_a, ny);
      float b = engine::Mathf::PerlinNoise(nx + drift_b, ny);
      // Maps noise from 0..1 to -1..1 so that a wave swings both ways around the base: a sample of
      // 0.75 adds half its amplitude.
      h = amplitude_a_ * (2.0f * a - 1.0f) + amplitude_b_ * (2.0f * b - 1.0f);
      h += base_mode_ == 1 ? base_heights_[i] : base_height_;
      h += ripple_offsets_[i];
      // The base height is part of the sum by now, so settling sinks the surface to local height
      // 0, not to its base.
      if (settling_) h *= settle_weight_;
    } else {
      // Any other base mode has neither waves nor base height: the surface rests at 0 and only
      // ripples and bumps move it.
      h = ripple_offsets_[i];
      if (settling_) h *= settle_weight_;
    }
    float s = 0.0f;
    for (int j = 0; j < active_count; ++j) s += active[j].strength * active[j].weights[i];
    for (const Active& a : more) s += a.strength * a.weights[i];
    v.z = engine::Mathf::Lerp(v.z, h + s, k);
    // Decays at the rate at which the heights follow. A running ripple keeps rewriting the offsets
    // in its ring, so the fading shows once it ends.
    ripple_offsets_[i] = engine::Mathf::Lerp(ripple_offsets_[i], 0.0f, k);
  }
}

void GoopSurface::RegisterType(engine::TypeBuilder<GoopSurface>& t) {
  t.Base<engine::Behaviour>()
      .Field("bumps", &GoopSurface::bumps_)
      .Field("speedA", &GoopSurface::speed_a_)
      .Field("amplitudeA", &GoopSurface::amplitude_a_)
      .Field("speedB", &GoopSurface::speed_b_)
      .Field("amplitudeB", &GoopSurface::amplitude_b_)
      .Field("followRate", &GoopSurface::follow_rate_)
      .Field("recalculateNormals", &GoopSurface::recalculate_normals_)
      .Field("baseMode", &GoopSurface::base_mode_)
      .Field("activationMode", &GoopSurface::activation_mode_)
      .Field("activationDistance", &GoopSurface::activation_distance_)
      .Field("ignoreDistance", &GoopSurface::ignore_distance_)
      .Field("minShaderLevel", &GoopSurface::min_shader_level_)
      .Field("surfaceRenderer", &GoopSurface::surface_renderer_)
      .Field("noiseScale", &GoopSurface::noise_scale_)
      .Message("BeginSettle", &GoopSurface::BeginSettle)
      .Message("EndSettle", &GoopSurface::EndSettle);
}

}  // namespace cindral
