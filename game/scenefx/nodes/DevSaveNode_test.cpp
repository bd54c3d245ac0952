// The dev save node as graph files see it: named, with its socket, and harmless to run.
#include "game/scenefx/nodes/DevSaveNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class DevSaveNodeTest : public engine::testing::EngineTest {};

TEST_F(DevSaveNodeTest, RunsWithItsSocketAndDoesNothing) {
  RegisterGameTypes(engine::TypeRegistry::Global());
  MakeScene();
  EXPECT_NE(engine::TypeRegistry::Global().Find("DevSaveNode"), nullptr);
  const engine::NodeAdapterBase& adapter = engine::AdapterFor<DevSaveNode>();
  EXPECT_EQ(adapter.FriendlyName(), "Dev Save");
  EXPECT_GE(adapter.FindSocket(DevSaveNode::kSaveNameSocket), 0);
  std::unique_ptr<engine::GraphLogic> node = adapter.Create();
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(adapter.Call(*node, "In"));
  EXPECT_TRUE(adapter.Flag(*node, "Out"));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0);
}

}  // namespace
}  // namespace cindral
