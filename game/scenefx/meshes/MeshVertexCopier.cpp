/*
 * Blends a mesh towards several targets by adding weighted vertex offsets to a base. Start checks
 * the inputs, puts a working mesh on the filter and records the offsets once; Update rebuilds that
 * mesh when the animated weight differs from the last one seen. Each rebuild begins again from the
 * base mesh, so successive blends do not pile up. Nothing is rebuilt unless preparation succeeded.
 */
#include "game/scenefx/meshes/MeshVertexCopier.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"

namespace cindral {

void MeshVertexCopier::Start() {
  ready_ = Prepare();
  if (!ready_) return;
  ComputeDeltas();
  // The first list entry replaces whatever the weight field held before.
  if (!weights_.empty()) weight_ = last_weight_ = weights_[0];
}

bool MeshVertexCopier::Prepare() {
  // Missing targets are ruled out first because the vertex count loop below dereferences each one
  // unchecked.
  for (size_t i = 0; i < target_meshes_.size(); ++i) {
    if (target_meshes_[i].Get() == nullptr) {
      engine::Log::Info(engine::Str("MeshVertexCopier: target mesh ", i, " is missing"), this);
      return false;
    }
  }
  engine::Mesh* base = base_mesh_.Get();
  auto* filter = GetComponent<engine::MeshFilter>();
  if (base == nullptr || filter == nullptr) {
    engine::Log::Error("MeshVertexCopier: needs a base mesh and a mesh filter", this);
    return false;
  }
  // The base goes in before GetMesh, so the mesh that Apply later writes to starts out with the
  // base's vertices.
  filter->SetSharedMesh(base);
  working_mesh_ = filter->GetMesh();
  for (size_t i = 0; i < target_meshes_.size(); ++i) {
    // Equal counts are what let ComputeDeltas index a target's vertices with the base's indices.
    if (target_meshes_[i].Get()->VertexCount() != base->VertexCount()) {
      engine::Log::Info(
          engine::Str("MeshVertexCopier: target mesh ", i, " has another vertex count"), this);
      return false;
    }
  }
  // The three lists should have one entry a target; pairing past the shortest would read
  // another target's weight or none.
  size_t count = std::min({target_slots_.size(), target_meshes_.size(), weights_.size()});
  // With 3 slots, 2 meshes and 1 weight, count is 1 and a warning is logged. An empty list gives 0
  // targets, which still counts as prepared.
  if (count != target_slots_.size() || count != target_meshes_.size() || count != weights_.size()) {
    engine::Log::Warning(engine::Str("MeshVertexCopier: ", target_slots_.size(), " slots, ",
                                     target_meshes_.size(), " target meshes and ", weights_.size(),
                                     " weights; the first ", count, " are used"),
                         this);
  }
  target_count_ = static_cast<int>(count);
  return true;
}

void MeshVertexCopier::ComputeDeltas() {
  const engine::Mesh* working = working_mesh_.Get();
  // The offsets are measured from the working mesh, so this has to run before Apply changes it.
  const std::vector<engine::Vector3>& base = working->Vertices();
  const std::vector<engine::Vector3>& base_normals = working->Normals();
  delta_sets_.assign(target_count_, {});
  for (int i = 0; i < target_count_; ++i) {
    const engine::Mesh* target = target_meshes_[i].Get();
    const std::vector<engine::Vector3>& moved = target->Vertices();
    const std::vector<engine::Vector3>& normals = target->Normals();
    // Counting first lets the list be reserved in one go; the test must stay the exact opposite of
    // the skip below.
    size_t n = 0;
    for (size_t j = 0; j < base.size(); ++j)
      if ((moved[j] - base[j]).SqrMagnitude() >= kSamePositionSquared) ++n;
    std::vector<VertexDelta>& deltas = delta_sets_[i].deltas;
    deltas.reserve(n);
    for (size_t j = 0; j < base.size(); ++j) {
      if ((moved[j] - base[j]).SqrMagnitude() < kSamePositionSquared) continue;
      // Meshes without normals morph positions only.
      engine::Vector3 normal_delta;
      if (j < normals.size() && j < base_normals.size())
        normal_delta = normals[j] - base_normals[j];
      deltas.push_back({static_cast<int>(j), moved[j] - base[j], normal_delta});
    }
  }
}

void MeshVertexCopier::Apply() {
  engine::Mesh* working = working_mesh_.Get();
  engine::Mesh* base = base_mesh_.Get();
  if (working == nullptr || base == nullptr) {
    engine::Log::Error("MeshVertexCopier: the mesh is gone", this);
    // Clearing the flag stops Update from coming back here and logging the same error every frame.
    ready_ = false;
    return;
  }
  // These are copies, so the base stays untouched. For a base x of 1 and a target x of 3 the
  // offset is 2: weight 0.5 gives 2, and a later 0.25 gives 1.5. Weights are not clamped, so 1.5
  // gives 4.
  std::vector<engine::Vector3> vertices = base->Vertices();
  std::vector<engine::Vector3> normals = base->Normals();
  for (int i = 0; i < target_count_; ++i) {
    // The target count was fixed in Prepare, so the weight list must keep at least that many
    // entries afterwards.
    float w = weights_[i];
    if (engine::Mathf::Approximately(w, 0.0f)) continue;
    for (const VertexDelta& d : delta_sets_[i].deltas) {
      vertices[d.vertex_index] += d.position_delta * w;
      if (static_cast<size_t>(d.vertex_index) < normals.size())
        normals[d.vertex_index] += d.normal_delta * w;
    }
  }
  working->SetVertices(std::move(vertices));
  working->SetNormals(std::move(normals));
  working->RecalculateBounds();
}

void MeshVertexCopier::Update() {
  if (!ready_ || weight_ == last_weight_) return;
  // Only the first weight follows the field; changes to the others show at the next rebuild.
  if (!weights_.empty()) weights_[0] = weight_;
  last_weight_ = weight_;
  Apply();
}

void MeshVertexCopier::RegisterType(engine::TypeBuilder<MeshVertexCopier>& t) {
  t.Base<engine::Behaviour>()
      .Field("targetSlots", &MeshVertexCopier::target_slots_)
      .Field("baseMesh", &MeshVertexCopier::base_mesh_)
      .Field("targetMeshes", &MeshVertexCopier::target_meshes_)
      .Field("weights", &MeshVertexCopier::weights_)
      .Field("weight", &MeshVertexCopier::weight_);
}

}  // namespace cindral
