/*
 * Listens to the node's events through its adapter and checks that each raise method fires its own
 * event and no other.
 */
#include "engine/vscript/GraphEventsNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(GraphEventsNodeTest, EachRaiseReachesItsOwnEvent) {
  const NodeAdapterBase& a = AdapterFor<GraphEventsNode>();
  GraphEventsNode node;
  std::vector<std::string> heard;
  for (const auto& event : a.Events()) {
    std::string name = event.name;
    // The handler outlives this loop pass, so it copies the name; heard lives for the whole test
    // and is taken by reference.
    event.add(node, nullptr,
              [&heard, name](Object*, const std::vector<Variant>&) { heard.push_back(name); });
  }
  struct Case {
    std::function<void()> raise;
    const char* event;
  };
  const Case cases[] = {{[&] { node.RaiseEnable(); }, "On Graph Enable"},
                        {[&] { node.RaiseDisable(); }, "On Graph Disable"},
                        {[&] { node.RaiseDestroy(); }, "On Graph Destroy"}};
  for (const Case& c : cases) {
    heard.clear();
    c.raise();
    // Comparing the whole list catches a missing, wrong or repeated event.
    EXPECT_EQ(heard, std::vector<std::string>{c.event});
  }
}

}  // namespace
}  // namespace engine
