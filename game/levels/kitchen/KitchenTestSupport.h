#pragma once

// Shared by the tests of the kitchen's graphs: the small graphs' game (LevelGraphTest) with the
// kitchen's types.
#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/kitchen/RegisterKitchenTypes.h"

namespace cindral::levels::testing {

class KitchenGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterKitchenTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
