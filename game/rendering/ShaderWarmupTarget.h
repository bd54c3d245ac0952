#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace cindral {

// Marks a renderer whose materials the shader warm-up draws once: all of them, or those at
// the listed indices.
class ShaderWarmupTarget : public engine::Behaviour {
 public:
  bool AllMaterials() const { return all_materials_; }
  const std::vector<int>& MaterialIndices() const { return material_indices_; }
  void SetAllMaterials(bool all) { all_materials_ = all; }
  void SetMaterialIndices(std::vector<int> indices) { material_indices_ = std::move(indices); }

  static void RegisterType(engine::TypeBuilder<ShaderWarmupTarget>& t) {
    t.Base<engine::Behaviour>()
        .Field("allMaterials", &ShaderWarmupTarget::all_materials_)
        .Field("materialIndices", &ShaderWarmupTarget::material_indices_);
  }

 private:
  bool all_materials_ = false;
  std::vector<int> material_indices_;
};

}  // namespace cindral
