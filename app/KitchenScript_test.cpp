// The kitchen's development script, played by touches in the game's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptHudErrors.h"
#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using KitchenScriptTest = testing::AreaScriptTest;

// The stove's three knobs bring the camera to the flue, the dial and the flint, the bottle's cap
// wakes its label and the final item's lock reveals its pickup. Nothing further can be played
// by touches yet: the game scene has no inventory items, item prompt, inventory bar or message
// box, so nothing is taken or dropped (the tinder and the firewood on the stove, the hook on the
// pit), and the pantry waits for the doll's house to wake its knob and reveal it. Its jar's
// message is the kitchen's end (the area unlocked, the finished event sent, back to the hub).
TEST_F(KitchenScriptTest, PlaysTheStoveKnobsTheBottleAndTheFinalItemsLockByTouches) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Kitchen"), 0) << log.Dump();
  EXPECT_EQ(testing::WithoutHudErrors(ErrorsOfTheArea(log)), std::vector<std::string>{}) << log.Dump();
  EXPECT_TRUE(log.Contains("Checkpoint reached: KIT_StoveFlintReached")) << log.Dump();
  for (const char* face : {"KIT_FaceStoveFlue", "KIT_FaceStoveDial", "KIT_FaceStoveFlint"})
    EXPECT_TRUE(log.Contains(std::string("Face: ") + face)) << face;
  EXPECT_TRUE(log.Contains("Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
