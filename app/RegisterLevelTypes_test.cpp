/*
 * Checks that one registry, passed through the engine, core game and level registrations as a
 * whole, can find a fixed list of component names by string.
 */
#include "app/RegisterLevelTypes.h"

#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// A level's scene names its graph components: the player must know every area's.
TEST(RegisterLevelTypesTest, ThePlayerKnowsEveryAreasComponents) {
  // All three registrations fill this same registry, so a name looked up below may come from any
  // of them.
  engine::TypeRegistry registry;
  engine::RegisterEngineTypes(registry);
  RegisterGameTypes(registry);
  RegisterLevelTypes(registry);
  for (const char* name :
       {"ART_FinalItemComponent", "ArtRoomComponent", "AtticFinalComponent",
        "CUR_AnatomicalModelComponent", "CUR_FinalItemComponent", "CUR_GlobeComponent",
        "DOL_BellComponent", "DOL_GazeboComponent", "DOL_LensBoxComponent", "FoyerComponent",
        "FOY_FinalItemComponent", "FOY_MedallionComponent", "GAR_ColumnsComponent",
        "HUB_MedallionComponent", "JPN_Dragon_Component", "KIT_BottleComponent",
        "KIT_FinalItemComponent", "KIT_StairsComponent", "KIT_StoveComponent",
        "MAR_SubmarineComponent", "MAR_StrongboxComponent", "MAR_RadioComponent",
        "MAR_DumbwaiterComponent", "MAR_FinalItemComponent", "MAR_MedallionComponent",
        "MaritimeComponent", "TUT_EyepieceComponent",
        "TutorialComponent"}) {
    // The expectation does not stop the loop, so one run reports each missing name, and the trace
    // says which name a failure belongs to.
    SCOPED_TRACE(name);
    EXPECT_NE(registry.Find(name), nullptr);
  }
}

}  // namespace
}  // namespace cindral
