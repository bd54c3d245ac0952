/*
 * Checks layer lookups by name and index, naming within one World, mask building and conversion to
 * and from int. The naming tests rely on the fixture having a current World and on its log, which
 * counts the refused calls.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class LayerMaskTest : public testing::EngineTest {};

TEST_F(LayerMaskTest, BuiltInNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);  // case matters
  EXPECT_EQ(LayerMask::NameToLayer("Nothing Here"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers do not match an empty name
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerMaskTest, UserLayersAreNamedPerWorld) {
  EXPECT_TRUE(LayerMask::SetLayerName(8, "Puzzle"));
  EXPECT_TRUE(LayerMask::SetLayerName(31, "Blocker"));
  EXPECT_EQ(LayerMask::NameToLayer("Puzzle"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "Blocker");
  // "Missing" adds no bit. Layer 31 sets the sign bit, so the expected value is built unsigned and
  // then cast; as an int it is -2147483391.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Puzzle", "Missing", "Blocker"}),
            static_cast<int>(1u | 1u << 8 | 1u << 31));
  EXPECT_EQ(LayerMask::GetMask({}), 0);

  // Layer 3 has no name but lies below the user range, and 32 lies past its end, so each call logs
  // one error.
  EXPECT_FALSE(LayerMask::SetLayerName(3, "Mine"));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_EQ(LayerMask::LayerToName(3), "");

  {
    World other;  // current while it lives: its own names, the built-ins included
    EXPECT_EQ(LayerMask::NameToLayer("Puzzle"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  }
  // With the inner World gone, the fixture's World is current again and still has its names.
  EXPECT_EQ(LayerMask::NameToLayer("Puzzle"), 8);
}

TEST_F(LayerMaskTest, ConvertsLikeAnInt) {
  LayerMask mask = 1 << 8;
  int value = mask;
  EXPECT_EQ(value, 256);
  EXPECT_EQ(mask.Value(), 256);
  // Both sides convert to int for the |, and the result converts back: 256 | 4 is 260.
  mask = mask | LayerMask(1 << 2);
  EXPECT_EQ(mask.Value(), 260);
}

}  // namespace
}  // namespace engine
