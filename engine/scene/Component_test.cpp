/*
 * Checks the context name a log line gets from the object passed with it. An unnamed component
 * gives its object's name, a named one its own, and no object an empty string.
 */
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class Latch : public Behaviour {};

class ComponentTest : public testing::EngineTest {};

// A line about an unnamed component names its object; a name of its own stands.
TEST_F(ComponentTest, ALogLineAboutAComponentNamesItsObject) {
  MakeScene();
  GameObject* door = GameObject::Create("Door");
  Latch* latch = door->AddComponent<Latch>();
  Latch* named = door->AddComponent<Latch>();
  named->SetName("Bolt");
  Log::Info("About the latch", latch);
  Log::Info("About the bolt", named);
  Log::Info("About the door", door);
  Log::Info("About nothing");
  std::vector<LogEntry> entries = Logged().Entries();
  // Setup may have logged too, so only the last four entries are read; with fewer, size() - 4
  // would wrap around.
  ASSERT_GE(entries.size(), 4u);
  std::vector<std::string> contexts;
  for (size_t i = entries.size() - 4; i < entries.size(); ++i)
    contexts.push_back(entries[i].context);
  EXPECT_EQ(contexts, (std::vector<std::string>{"Door", "Bolt", "Door", ""}));
}

}  // namespace
}  // namespace engine
