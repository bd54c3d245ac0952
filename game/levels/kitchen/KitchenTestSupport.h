#pragma once

// Shared by the tests of the kitchen's graphs: the small graphs' game (LevelGraphTest) with the
// kitchen's types, and what their runs and restores need beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/kitchen/RegisterKitchenTypes.h"

namespace cindral::levels::testing {

class KitchenGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterKitchenTypes(engine::TypeRegistry::Global());
  }

  // A fresh World for a restore or the next case of a table, with the items defined again.
  void Again(const std::vector<std::string>& items = {}) {
    RestartGame(items);
    Logged().Clear();
  }

  // The structure dump of a declared graph, resolved as its Awake does.
  static std::string Structure(engine::ScriptGraph& graph) {
    graph.OnAwake();
    std::string dump = graph.DescribeStructure();
    graph.OnDestroy();
    return dump;
  }
  static void ExpectLines(const std::string& dump, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      EXPECT_NE(dump.find(line), std::string::npos) << "missing: " << line << "\n" << dump;
  }

  // Times the checkpoint was reached since the log was last cleared (the slot keeps each once).
  int CheckpointCount(const std::string& name) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message == "Checkpoint reached: " + name) ++n;
    return n;
  }
  int Errors() { return Logged().Count(engine::LogLevel::kError); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace cindral::levels::testing
