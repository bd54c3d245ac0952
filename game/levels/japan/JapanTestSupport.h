#pragma once

// Shared by the tests of the Japanese area's graphs: the small graphs' fixture with the area's
// types known.
#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/japan/RegisterJapanTypes.h"

namespace cindral::levels::testing {

class JapanGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterJapanTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
