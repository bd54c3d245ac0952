// The editor condition: raised inside the editor only.
#include "game/scenefx/nodes/IsInEditorNode.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class IsInEditorNodeTest : public engine::testing::EngineTest {};

TEST_F(IsInEditorNodeTest, RaisesInTheEditorAndNeverOnADevice) {
  struct Case {
    const char* platform;
    int raised;
  };
  const Case cases[] = {{"IPhonePlayer", 0}, {"LinuxPlayer", 0}, {"OSXEditor", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    GetWorld().MutableSettings().platform = c.platform;
    IsInEditorNode node;
    int raised = 0;
    node.InEditor.Add([&](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, &node);
      ++raised;
    });
    node.In();
    EXPECT_EQ(raised, c.raised);
  }
  // Without a listener nothing is raised, in the editor too.
  IsInEditorNode quiet;
  quiet.In();
}

}  // namespace
}  // namespace cindral
