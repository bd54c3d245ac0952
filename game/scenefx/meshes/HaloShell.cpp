/*
 * Builds a hidden, enlarged shell around a group of objects and feeds one float to its material.
 * Awake settles the mesh, adds the filter and renderer, copies the material and applies the value;
 * Show and Hide then only switch the renderer. Both SetValue and a load end in ApplyValue, which
 * keeps the material in step with the stored value.
 */
#include "game/scenefx/meshes/HaloShell.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/motion/JitterRotator.h"

namespace cindral {

void HaloShell::Awake() {
  SaveableBehaviour::Awake();
  // Combining comes before the shell gets its own filter and scale. The search under the parent
  // thus meets no filter added here, and the enlargement is not cancelled by the world-to-local
  // matrix taken in CombineSiblings.
  if (shell_mesh_.Get() == nullptr) CombineSiblings();
  auto* filter = GetGameObject()->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(shell_mesh_.Get());
  auto* renderer = GetGameObject()->AddComponent<engine::MeshRenderer>();
  if (engine::Material* halo = halo_material_.Get()) {
    // A private copy lets each shell hold its own value without altering the shared halo material.
    material_instance_ = engine::Material::Copy(*halo);
    renderer->SetSharedMaterial(material_instance_.get());
  } else {
    engine::Log::Error("HaloShell: no halo material; the shell draws nothing", this);
  }
  renderer->SetEnabled(false);
  engine::Vector3 scale = GetTransform()->LocalScale();
  GetTransform()->SetLocalScale(scale * scale_);
  property_id_ = engine::Shader::PropertyToID(JitterRotator::kDefaultProperty);
  // Values set before this point were only stored, as there was no material to write to.
  ApplyValue();
}

void HaloShell::CombineSiblings() {
  engine::Transform* parent = GetTransform()->Parent();
  if (parent == nullptr) {
    engine::Log::Warning("HaloShell: no parent whose meshes to combine", this);
    return;
  }
  engine::Matrix4x4 to_shell = GetTransform()->WorldToLocalMatrix();
  std::vector<engine::CombineInstance> instances;
  for (engine::MeshFilter* filter :
       parent->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
    const engine::Mesh* mesh = filter->SharedMesh();
    if (mesh == nullptr) continue;
    // Takes vertices from the part's space through world space into the shell's. For a part at x =
    // 2 and a shell at the group's origin, (1, 0, 0) becomes (3, 0, 0).
    engine::Matrix4x4 placed = to_shell * filter->GetTransform()->LocalToWorldMatrix();
    for (int j = 0; j < mesh->SubMeshCount(); ++j) instances.push_back({mesh, j, placed});
  }
  combined_ = std::make_unique<engine::Mesh>(GetGameObject()->Name() + " Shell");
  combined_->CombineMeshes(instances, /*merge_sub_meshes=*/true, /*use_matrices=*/true);
  // combined_ owns the mesh, while shell_mesh_ refers to whichever mesh is in use, given or
  // combined.
  shell_mesh_ = combined_.get();
}

void HaloShell::Show() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(true);
}

void HaloShell::Hide() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void HaloShell::ApplyValue() {
  if (material_instance_ == nullptr) return;
  if (property_id_ < 0)
    property_id_ = engine::Shader::PropertyToID(JitterRotator::kDefaultProperty);
  material_instance_->SetFloat(property_id_, value_);
}

void HaloShell::LoadState(const SavedState& state, int version) {
  // Checks value_ itself, which is registered as a saved field, and not the state argument. NaN
  // and infinities are replaced before they can reach the material.
  if (!std::isfinite(value_)) {
    engine::Log::Warning("HaloShell: the saved value is not a number; 0 is used", this);
    value_ = 0.0f;
  }
  ApplyValue();
}

void HaloShell::RegisterType(engine::TypeBuilder<HaloShell>& t) {
  t.Base<SaveableBehaviour>()
      .Field("haloMaterial", &HaloShell::halo_material_)
      .Field("scale", &HaloShell::scale_)
      .Field("shellMesh", &HaloShell::shell_mesh_)
      .Field("value", &HaloShell::value_, engine::kSerialized | engine::kSaved)
      .Message("Show", &HaloShell::Show)
      .Message("Hide", &HaloShell::Hide)
      .Message("ApplyValue", &HaloShell::ApplyValue);
}

}  // namespace cindral
