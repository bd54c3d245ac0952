#pragma once

// Shared by the tests of the garden's graphs: the small graphs' fixture with the garden's types
// known.
#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/garden/RegisterGardenTypes.h"

namespace cindral::levels::testing {

class GardenGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterGardenTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
