#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One moved vertex of a morph target: what the target adds to the base at full weight.
struct VertexDelta {
  int vertex_index = 0;
  engine::Vector3 position_delta;
  engine::Vector3 normal_delta;
};

// The moved vertices of one target, in vertex order.
struct MorphDeltaSet {
  std::vector<VertexDelta> deltas;
};

// Blend shapes done in script: a base mesh blended towards target meshes of the same layout.
// Only vertices that move in a target are recorded, so still ones cost nothing; the object's
// own mesh copy is rebuilt whenever the first weight (an animatable field) changes.
class MeshVertexCopier : public engine::Behaviour {
 public:
  // Positions closer than this (squared) count as equal.
  static constexpr float kSamePositionSquared = 9.9999994e-11f;

  void Start() override;
  void Update() override;

  // Targets in use: the shortest of the slots, the target meshes and the weights.
  int TargetCount() const { return target_count_; }
  const std::vector<MorphDeltaSet>& DeltaSets() const { return delta_sets_; }
  engine::Mesh* WorkingMesh() const { return working_mesh_.Get(); }

  void SetBaseMesh(engine::Mesh* mesh) { base_mesh_ = mesh; }
  void SetTargets(std::vector<engine::Ref<engine::Mesh>> meshes) {
    target_slots_.assign(meshes.size(), 0);
    target_meshes_ = std::move(meshes);
  }
  std::vector<int>& TargetSlots() { return target_slots_; }
  std::vector<float>& Weights() { return weights_; }
  void SetWeight(float weight) { weight_ = weight; }
  float Weight() const { return weight_; }

  static void RegisterType(engine::TypeBuilder<MeshVertexCopier>& t);

 private:
  bool Prepare();
  void ComputeDeltas();
  void Apply();

  std::vector<int> target_slots_;
  engine::Ref<engine::Mesh> base_mesh_;
  std::vector<engine::Ref<engine::Mesh>> target_meshes_;
  std::vector<float> weights_;
  float weight_ = 0.0f;

  float last_weight_ = 0.0f;
  int target_count_ = 0;
  std::vector<MorphDeltaSet> delta_sets_;
  engine::Ref<engine::Mesh> working_mesh_;
  bool ready_ = false;
};

}  // namespace cindral
