#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace cindral {

// Data asset naming a texture and the material property it goes into.
class TexturePropertyAsset : public engine::Object {
 public:
  static constexpr const char* kDefaultProperty = "_MainTex";

  const std::string& AssetName() const { return name_; }
  const std::string& PropertyName() const { return property_name_; }

  static void RegisterType(engine::TypeBuilder<TexturePropertyAsset>& t) {
    t.Base<engine::Object>()
        .Field("name", &TexturePropertyAsset::name_)
        .Field("propertyName", &TexturePropertyAsset::property_name_);
  }

 private:
  std::string name_;
  std::string property_name_ = kDefaultProperty;
};

}  // namespace cindral
