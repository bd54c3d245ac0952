#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

// A named float of the material a MaterialInstanceSlot provides, as a float target. Reading
// looks at what the slot shows and makes no copy; writing goes to the slot's editable copy.
class MaterialFloatProperty : public MaterialAnimatorBase {
 public:
  void Awake() override;

  // 0 (logged once) without a slot or a material in it.
  float GetValue() override;
  // Skipped (logged once) without a slot or a material in it.
  void SetValue(float value) override;

  void SetPropertyName(std::string name);
  void SetMaterialSource(MaterialInstanceSlot* slot) { material_source_ = slot; }

  static void RegisterType(engine::TypeBuilder<MaterialFloatProperty>& t);

 private:
  int PropertyId();
  MaterialInstanceSlot* Source();

  std::string property_name_;
  engine::Ref<MaterialInstanceSlot> material_source_;
  int property_id_ = -1;
  bool reported_ = false;
};

}  // namespace cindral
