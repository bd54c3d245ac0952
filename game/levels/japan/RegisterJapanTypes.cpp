/*
 * Makes the Japanese area's ten graph components known to a type registry by name, so that a scene
 * file can ask for them as text. One lookup decides for the whole set: either all are registered
 * or the call does nothing.
 */
#include "game/levels/japan/RegisterJapanTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/japan/JPN_Cicada.h"
#include "game/levels/japan/JPN_Dragon.h"
#include "game/levels/japan/JPN_FinalItem.h"
#include "game/levels/japan/JPN_Inro.h"
#include "game/levels/japan/JPN_Main.h"
#include "game/levels/japan/JPN_Shelves.h"
#include "game/levels/japan/JPN_PagodaBox.h"
#include "game/levels/japan/JPN_PagodaObject.h"
#include "game/levels/japan/JPN_ParchmentCodex.h"
#include "game/levels/japan/JPN_StainedGlassWindow.h"

namespace cindral::levels {

void RegisterJapanTypes(engine::TypeRegistry& registry) {
  // The first name stands for the batch, so a second call on the same registry returns here. The
  // dragon must therefore stay in the list below, or the guard would stop recognising a filled
  // registry.
  if (registry.Find("JPN_Dragon_Component") != nullptr) return;
  registry.Register<JPN_Dragon_Component>("JPN_Dragon_Component");
  registry.Register<JPN_Shelves_Component>("JPN_Shelves_Component");
  registry.Register<JPN_PagodaBox_Component>("JPN_PagodaBox_Component");
  registry.Register<JPN_PagodaObject_Component>("JPN_PagodaObject_Component");
  registry.Register<JPN_ParchmentCodex_Component>("JPN_ParchmentCodex_Component");
  registry.Register<JPN_StainedGlassWindow_Component>("JPN_StainedGlassWindow_Component");
  registry.Register<JPN_FinalItem_Component>("JPN_FinalItem_Component");
  registry.Register<JPN_Cicada_Component>("JPN_Cicada_Component");
  registry.Register<JPN_Inro_Component>("JPN_Inro_Component");
  registry.Register<JPN_Main_Component>("JPN_Main_Component");
}

}  // namespace cindral::levels
