#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// Caps the shader level of one of its renderer's materials' shader (every material using that
// shader follows). Applies its own level at start.
class ShaderMaxLodSetter : public engine::Behaviour {
 public:
  void Start() override { Apply(max_lod_); }

  void Apply(int lod);

  int MaxLod() const { return max_lod_; }
  void SetMaxLod(int lod) { max_lod_ = lod; }
  void SetMaterialIndex(int index) { material_index_ = index; }

  static void RegisterType(engine::TypeBuilder<ShaderMaxLodSetter>& t);

 private:
  int max_lod_ = 600;
  int material_index_ = 0;
};

}  // namespace cindral
