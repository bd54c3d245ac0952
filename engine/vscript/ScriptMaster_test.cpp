/*
 * Checks which object the master lookup picks and how long it keeps that answer. Candidates are
 * built from a few flags, and the tests compare the pointer returned with the objects made.
 * Because the answer outlives a call, each table row runs on a freshly reset fixture.
 */
#include "engine/vscript/ScriptMaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {
namespace {

class ScriptMasterTest : public testing::GraphRuntimeTest {
 protected:
  // The defaults describe a valid, non-primary master, so a table row names only what it changes.
  struct Candidate {
    std::string name = std::string(ScriptMaster::kObjectName);
    bool has_component = true;
    bool primary = false;
    bool active = true;
  };

  GameObject* Make(const Candidate& c) {
    GameObject* o = GameObject::Create(c.name);
    if (c.has_component) o->AddComponent<ScriptMasterComponent>()->SetPrimary(c.primary);
    o->SetActive(c.active);
    return o;
  }
};

TEST_F(ScriptMasterTest, ChoosesThePrimaryMasterElseTheFirst) {
  struct Case {
    const char* name;
    std::vector<Candidate> candidates;
    int expected;  // index, -1 for none
  };
  const Case cases[] = {
      {"none", {}, -1},
      {"name without component", {{.has_component = false}}, -1},
      {"component under another name", {{.name = "Other"}}, -1},
      {"first of two", {{}, {}}, 0},
      {"primary wins", {{}, {.primary = true}}, 1},
      {"inactive primary is skipped", {{}, {.primary = true, .active = false}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework's own SetUp has already run and its TearDown follows the body, so this order
    // keeps the pairs balanced.
    TearDown();
    SetUp();
    std::vector<GameObject*> made;
    for (const Candidate& candidate : c.candidates) made.push_back(Make(candidate));
    EXPECT_EQ(ScriptMaster::Find(), c.expected < 0 ? nullptr : made[c.expected]);
  }
}

TEST_F(ScriptMasterTest, CachesUntilTheMasterIsDestroyed) {
  GameObject* first = Make({});
  EXPECT_EQ(ScriptMaster::Find(), first);

  GameObject* primary = Make({.primary = true});
  EXPECT_EQ(ScriptMaster::Find(), first) << "the cached answer stands";

  // Destroying the cached object empties the reference at once, so the next call searches again
  // and meets the primary.
  DestroyImmediate(first);
  EXPECT_EQ(ScriptMaster::Find(), primary);
}

}  // namespace
}  // namespace engine
