#pragma once

// The fixture of the graphs' structure tests: the game's and the area's types registered, the
// declared graph awake on its own and its structure dump read.
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/StructureDump.h"

namespace cindral::levels::testing {

template <class G, void (*RegisterArea)(engine::TypeRegistry&)>
class GraphStructureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterArea(engine::TypeRegistry::Global());
    graph_.OnAwake();
    dump_ = graph_.DescribeStructure();
    structure_ = StructureDump(dump_);
  }
  void TearDown() override {
    graph_.OnDestroy();
    EngineTest::TearDown();
  }

  G graph_;
  std::string dump_;
  StructureDump structure_;
};

}  // namespace cindral::levels::testing
