#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Material.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// A glowing outline for a group of objects: at wake it combines every mesh under its parent
// into one (unless a mesh is given), draws it enlarged about its own pivot with its own copy
// of the halo material, and starts hidden. The level data shows and hides it by name; one
// float of the material carries the halo's value, which is saved.
class HaloShell : public SaveableBehaviour {
 public:
  void Awake() override;

  void Show();
  void Hide();
  // Writes the value to the material again, unchanged.
  void ApplyValue();
  void SetValue(float value) {
    value_ = value;
    ApplyValue();
  }
  float Value() const { return value_; }

  void SetHaloMaterial(engine::Material* material) { halo_material_ = material; }
  void SetScale(float scale) { scale_ = scale; }
  void SetShellMesh(engine::Mesh* mesh) { shell_mesh_ = mesh; }
  engine::Mesh* ShellMesh() const { return shell_mesh_.Get(); }
  engine::Material* MaterialInstance() const { return material_instance_.get(); }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<HaloShell>& t);

 private:
  void CombineSiblings();

  engine::Ref<engine::Material> halo_material_;
  float scale_ = 1.1f;
  engine::Ref<engine::Mesh> shell_mesh_;
  float value_ = 0.0f;

  std::unique_ptr<engine::Mesh> combined_;
  std::unique_ptr<engine::Material> material_instance_;
  int property_id_ = -1;
};

}  // namespace cindral
