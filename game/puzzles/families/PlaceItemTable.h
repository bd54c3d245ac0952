#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace cindral {

// One item a place item can show, and the texture that shows it.
struct PlaceItemTableEntry {
  std::string item_name;
  engine::Ref<engine::Texture> texture;

  static void RegisterStruct(engine::StructBuilder<PlaceItemTableEntry>& b) {
    b.Field("ItemName", &PlaceItemTableEntry::item_name)
        .Field("Texture", &PlaceItemTableEntry::texture);
  }
};

// The items that place items accept, the message shown for a wrong one, and the material
// property that receives the placed item's texture.
class PlaceItemTable : public engine::Object {
 public:
  // Loaded from Resources by place items that have no table of their own.
  static constexpr const char* kDefaultResourceName = "PlaceItemTable";

  std::vector<PlaceItemTableEntry> entries;
  std::string wrong_item_message;
  std::string texture_property;

  static void RegisterType(engine::TypeBuilder<PlaceItemTable>& t);
};

}  // namespace cindral
