/*
 * Registers the place item table's fields with the engine's type system under their data names.
 */
#include "game/puzzles/families/PlaceItemTable.h"

namespace cindral {

void PlaceItemTable::RegisterType(engine::TypeBuilder<PlaceItemTable>& t) {
  t.Field("Entries", &PlaceItemTable::entries)
      .Field("WrongItemMessage", &PlaceItemTable::wrong_item_message)
      .Field("TextureProperty", &PlaceItemTable::texture_property);
}

}  // namespace cindral
