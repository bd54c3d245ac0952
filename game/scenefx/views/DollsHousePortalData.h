#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/scenefx/views/MaterialRenderEffectSettings.h"

namespace cindral {

// The doll's house's portal view settings: the window effect reads the sizes and the texture
// property through the settings it derives from; the two references are set in the asset.
class DollsHousePortalData : public MaterialRenderEffectSettings {
 public:
  // The asset menu's entry and the new asset's file name.
  static constexpr const char* kMenuName = "DollsHousePortalData";
  static constexpr const char* kFileName = "DollsHousePortalData";

  engine::Object* First() const { return first_.Get(); }
  engine::Object* Second() const { return second_.Get(); }
  void SetReferences(engine::Object* first, engine::Object* second) {
    first_ = first;
    second_ = second;
  }

  static void RegisterType(engine::TypeBuilder<DollsHousePortalData>& t) {
    t.Base<MaterialRenderEffectSettings>()
        .Field("First", &DollsHousePortalData::first_)
        .Field("Second", &DollsHousePortalData::second_);
  }

 private:
  engine::Ref<engine::Object> first_;
  engine::Ref<engine::Object> second_;
};

}  // namespace cindral
