/*
 * Keeps one process-wide table from a graph class to its named accessors, and uses it to list the
 * graphs nested in a given instance. Declare fills the table; NestedOf looks up the instance's
 * class, then runs the accessors on the instance.
 */
#include "game/nodes/NestedGraphRegistry.h"

#include <mutex>
#include <unordered_map>

#include "engine/vscript/ScriptGraph.h"

namespace cindral {

namespace {

struct Entry {
  std::string name;
  NestedGraphRegistry::Accessor get;
};

struct Table {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::vector<Entry>> by_type;
};

// A function-local static is built on first use, so Declare also works during static
// initialization.
Table& Global() {
  static Table table;
  return table;
}

}  // namespace

void NestedGraphRegistry::Declare(std::type_index owner_type, std::string name, Accessor get) {
  Table& table = Global();
  std::lock_guard<std::mutex> lock(table.mutex);
  std::vector<Entry>& entries = table.by_type[owner_type];
  // The first accessor declared under a name wins, and the vector keeps declaration order.
  for (const Entry& entry : entries)
    if (entry.name == name) return;
  entries.push_back({std::move(name), std::move(get)});
}

std::vector<std::pair<std::string, engine::GraphLogic*>> NestedGraphRegistry::NestedOf(
    engine::GraphLogic& owner) {
  // Copied under the lock and used after it, so an accessor may itself call into the registry
  // without deadlocking on the non-recursive mutex.
  std::vector<Entry> entries;
  {
    Table& table = Global();
    std::lock_guard<std::mutex> lock(table.mutex);
    // Exactly the owner's own class, so the accessor's cast is sound.
    auto it = table.by_type.find(std::type_index(typeid(owner)));
    if (it != table.by_type.end()) entries = it->second;
  }
  std::vector<std::pair<std::string, engine::GraphLogic*>> nested;
  // A declared graph names its nested graphs itself.
  if (auto* graph = dynamic_cast<engine::ScriptGraph*>(&owner); graph && graph->Table()) {
    for (const engine::GraphTable::Nested& declared : graph->Table()->NestedGraphs())
      nested.emplace_back(declared.label, declared.graph);
  }
  for (const Entry& entry : entries)
    if (engine::GraphLogic* graph = entry.get(owner)) nested.emplace_back(entry.name, graph);
  return nested;
}

}  // namespace cindral
