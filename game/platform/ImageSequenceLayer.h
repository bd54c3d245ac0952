#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace cindral {

// One texture property of a material that a flip-book animates: its sheets are the resources
// named by the base name with the sheet number in its trailing digits.
struct ImageSequenceLayer {
  std::string base_name;  // resource path of sheet 0; an extension is dropped when playing
  std::string property;   // the material's texture property
  engine::Ref<engine::Texture> current_texture;
  std::unordered_map<int, std::string> name_cache;  // sheet -> resource name

  static void RegisterStruct(engine::StructBuilder<ImageSequenceLayer>& b);
};

}  // namespace cindral
