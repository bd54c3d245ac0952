#pragma once

// Shared by the tests of the study's graphs: the small graphs' game (LevelGraphTest) with the
// study's types.
#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/study/RegisterStudyTypes.h"

namespace cindral::levels::testing {

class StudyGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterStudyTypes(engine::TypeRegistry::Global());
  }
};

}  // namespace cindral::levels::testing
