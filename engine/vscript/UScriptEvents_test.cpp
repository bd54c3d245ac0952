/*
 * Records the events of two components on one object over several frames, in the order they are
 * raised. It first checks that order, then that handlers added late do not hear the start events.
 */
#include "engine/vscript/UScriptEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GlobalUpdateEvent.h"

namespace engine {
namespace {

class UScriptEventsTest : public testing::EngineTest {};

TEST_F(UScriptEventsTest, RaisesStartAndLateStartOnceAndGlobalUpdateEveryFrame) {
  MakeScene();
  TypeRegistry::Global().Register<UScriptEvents>("UScriptEvents");
  TypeRegistry::Global().Register<GlobalUpdateEvent>("GlobalUpdateEvent");
  GameObject* master = GameObject::Create("Master");
  // Added before the global update component, which puts On Graph Late Start ahead of the first On
  // Update in the expected list.
  auto* events = master->AddComponent<UScriptEvents>();
  auto* global = master->AddComponent<GlobalUpdateEvent>();
  std::vector<std::string> heard;
  // The name is copied into each handler, since the loop variable is gone when the event is
  // raised.
  auto hear = [&heard](const NodeAdapterBase& a, Object& source) {
    for (const auto& event : a.Events()) {
      std::string name = event.name;
      event.add(source, nullptr,
                [&heard, name](Object*, const std::vector<Variant>&) { heard.push_back(name); });
    }
  };
  hear(AdapterFor<UScriptEvents>(), *events);
  hear(AdapterFor<GlobalUpdateEvent>(), *global);
  Step();
  Step();
  std::vector<std::string> per_frame;
  // Fixed updates are left out, so the expected order does not depend on how many of them a frame
  // runs.
  for (const std::string& name : heard)
    if (name != "On Fixed Update") per_frame.push_back(name);
  // Late start comes with the first update after start (the events component updates first).
  EXPECT_EQ(per_frame,
            (std::vector<std::string>{"On Graph Start", "On Graph Late Start", "On Update",
                                      "On Late Update", "On Update", "On Late Update"}));

  // A handler added after both were raised never hears them.
  heard.clear();
  // Only the start events get a second handler. The global component keeps its first one, so three
  // steps give three On Update entries, not six.
  hear(AdapterFor<UScriptEvents>(), *events);
  Step(3);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "On Graph Start"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "On Graph Late Start"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "On Update"), 3);
}

}  // namespace
}  // namespace engine
