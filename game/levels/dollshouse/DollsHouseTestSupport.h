#pragma once

// Shared by the tests of the doll's house's prop graphs: the small graphs' fixture with the
// doll's house's types known.
#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"

namespace cindral::levels::testing {

class DollsHouseTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
