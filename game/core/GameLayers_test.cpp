#include "game/core/GameLayers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/testing/EngineTest.h"
#include "game/playeraids/InventoryItemInstance.h"

namespace cindral {
namespace {

using GameLayersTest = engine::testing::EngineTest;

// Every layer the code finds by name is there once named, each on a user layer of its own.
TEST_F(GameLayersTest, EachNamedLayerIsFoundOnItsOwnUserLayer) {
  EXPECT_EQ(engine::LayerMask::NameToLayer(InventoryItemInstance::kShownLayerName), -1);
  ASSERT_TRUE(GameLayers::Name());
  int count = 0;
  const GameLayer* table = GameLayers::Table(&count);
  std::set<int> layers;
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(engine::LayerMask::NameToLayer(table[i].name), table[i].layer) << table[i].name;
    EXPECT_GE(table[i].layer, 8) << table[i].name;
    layers.insert(table[i].layer);
  }
  EXPECT_EQ(layers.size(), static_cast<size_t>(count));
  EXPECT_TRUE(GameLayers::Name()) << "naming them again changes nothing";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
