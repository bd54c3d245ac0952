#pragma once

// Shared by the tests of the foyer's graphs: the small graphs' fixture with the foyer's types
// known and the foyer's level data defined.
#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"

namespace cindral::levels::testing {

class FoyerGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterFoyerTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
