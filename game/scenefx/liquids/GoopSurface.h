#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class GoopBump;

// A liquid surface: each frame the vertices of a flat mesh follow, along the mesh's z, two
// drifting noise layers around a base height plus decaying ripple offsets and Gaussian bumps;
// pinned vertices hold fixed heights (bumps still apply). It works only while it can be seen
// and afforded (renderer on, shader level, camera distance) and writes the mesh back only after
// a frame in which it was drawn. Settling fades the waves out over a second.
class GoopSurface : public engine::Behaviour, public engine::WillRenderObjectReceiver {
 public:
  static constexpr float kDefaultActivationDistance = 100.0f;

  void Start() override;
  void Update() override;
  // A camera is about to draw the renderer on this object.
  void OnWillRenderObject() override { MarkDrawn(); }

  // Idempotent: copies the mesh, takes the base heights and sizes the per-vertex arrays.
  void Initialise();
  bool Initialised() const { return initialised_; }

  void SetWaveParameters(float speed_a, float amplitude_a, float speed_b, float amplitude_b);
  float WaveAmplitudeA() const { return amplitude_a_; }
  float WaveAmplitudeB() const { return amplitude_b_; }
  void ClearPins();
  // Out-of-range indices are ignored.
  void SetPin(int vertex, float height);
  // Sets, not adds.
  void SetRippleOffset(int vertex, float value);
  float RippleOffset(int vertex) const;
  engine::Vector3 GetVertexWorldPosition(int vertex) const;
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<engine::Vector3>& WorkingVertices() const { return vertices_; }
  bool IsPinned(int vertex) const;

  void BeginSettle();
  void EndSettle() { settling_ = false; }
  bool IsSettled() const { return settling_ && settle_weight_ == 0.0f; }
  float SettleWeight() const { return settle_weight_; }

  void MarkDrawn() { drawn_last_frame_ = true; }

  float ActivationDistance() const { return activation_distance_; }
  void SetActivationDistance(float distance) { activation_distance_ = distance; }
  int ActivationMode() const { return activation_mode_; }
  void SetActivationMode(int mode, bool ignore_distance = false) {
    activation_mode_ = mode;
    ignore_distance_ = ignore_distance;
  }
  // Whether the surface would animate this frame for its distance to the main camera.
  bool IsActivated() const;

  void SetBaseMode(int mode) { base_mode_ = mode; }
  void SetFollowRate(float rate) { follow_rate_ = rate; }
  void SetRecalculateNormals(bool recalculate) { recalculate_normals_ = recalculate; }
  void SetMinShaderLevel(int level) { min_shader_level_ = level; }
  void SetNoiseScale(float scale) { noise_scale_ = scale; }
  void SetSurfaceRenderer(engine::Renderer* renderer) { surface_renderer_ = renderer; }
  std::vector<engine::Ref<GoopBump>>& Bumps() { return bumps_; }
  // The animated copy; null before Initialise.
  engine::Mesh* AnimatedMesh() const { return mesh_.get(); }

  static void RegisterType(engine::TypeBuilder<GoopSurface>& t);

 private:
  // The renderer whose mesh is animated.
  engine::Renderer* SurfaceRenderer() const;
  void StepVertices(float dt);

  std::vector<engine::Ref<GoopBump>> bumps_;
  float speed_a_ = 0.0001f;
  float amplitude_a_ = 0.3f;
  float speed_b_ = 0.00015f;
  float amplitude_b_ = 0.4f;
  float follow_rate_ = 1.5f;
  bool recalculate_normals_ = true;
  int base_mode_ = 0;
  int activation_mode_ = 0;
  float activation_distance_ = kDefaultActivationDistance;
  bool ignore_distance_ = false;
  int min_shader_level_ = 0;
  engine::Ref<engine::Renderer> surface_renderer_;
  float noise_scale_ = 1.0f;

  bool initialised_ = false;
  std::unique_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> vertices_;
  float base_height_ = 0.0f;
  std::vector<float> base_heights_;
  std::vector<char> pinned_;
  std::vector<float> pin_heights_;
  std::vector<float> ripple_offsets_;
  float time_ = 0.0f;
  bool drawn_last_frame_ = false;
  bool settling_ = false;
  float settle_weight_ = 1.0f;
};

}  // namespace cindral
