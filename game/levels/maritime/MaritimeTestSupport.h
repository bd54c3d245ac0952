#pragma once

// Shared by the tests of the maritime area's graphs: the small graphs' game (LevelGraphTest)
// with the area's types, and what their runs and restores need beside it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/StructureDump.h"
#include "game/levels/maritime/Maritime.h"
#include "game/levels/maritime/RegisterMaritimeTypes.h"

namespace cindral::levels::testing {

class MaritimeGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterMaritimeTypes(engine::TypeRegistry::Global());
  }

  // A fresh World for a restore or the next case of a table, with the items defined again and
  // the last World's clips let go.
  void Again(const std::vector<std::string>& items = {}) {
    RestartGame(items);
    clips_.clear();
    Logged().Clear();
  }

  // The indented lines under a section's head ("nodes 141").
  static std::vector<std::string> Section(const std::string& dump, const std::string& head) {
    return StructureDump(dump).Section(head);
  }

  // A drop from the inventory bar onto the object, by a finger (the item collected first).
  void DropOnObject(const std::string& item, engine::GameObject* receiver) {
    ASSERT_NE(receiver, nullptr);
    if (!inventory_->IsHeld(item)) Collect(item);
    int slot = -1;
    for (size_t k = 0; k < bar_->Items().size(); ++k)
      if (bar_->Items()[k].item_name == item) slot = static_cast<int>(k) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item;
    Drag({SlotX(slot), kSlotY}, ScreenOf(receiver->GetTransform()->Position()), 8);
    Step();
  }
};

// The names the maritime area's nested machine graphs bind, from their structure dumps.
inline std::vector<std::string> MachineBindingNames() {
  MAR_Strongbox strongbox;
  MAR_Dumbwaiter dumbwaiter;
  MAR_Submarine submarine;
  MAR_Radio radio;
  std::vector<std::string> names;
  for (engine::ScriptGraph* graph :
       std::initializer_list<engine::ScriptGraph*>{&strongbox, &dumbwaiter, &submarine, &radio}) {
    graph->OnAwake();
    const std::string dump = graph->DescribeStructure();
    graph->OnDestroy();
    for (const std::string& line : StructureDump(dump).Section("bindings")) {
      const std::size_t open = line.find('"');
      const std::size_t close = line.find('"', open + 1);
      if (open != std::string::npos && close != std::string::npos)
        names.push_back(line.substr(open + 1, close - open - 1));
    }
  }
  return names;
}

// The error lines that name the maritime area graph, but its word at the start on the objects
// it binds that the test's scene leaves out.
inline int MaritimeGraphErrors(const engine::LogCapture& log) {
  int n = 0;
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.level == engine::LogLevel::kError &&
        entry.message.find("'Maritime'") != std::string::npos &&
        entry.message.find(" finds no object '") == std::string::npos)
      ++n;
  return n;
}

}  // namespace cindral::levels::testing
