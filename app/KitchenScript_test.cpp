// The kitchen's development script, played by touches in the game's content.
//
// Next, once the game scene's HUD has its bar and found-item prompt and the kitchen's items are
// defined (KIT_Tinder, KIT_Firewood and KIT_Hook given at entry): KIT_Tinder onto
// KIT_StoveTinderSlot; KIT_StoveFlint tapped (the ignition cutscene); KIT_StoveKettlePickup and
// its prompt; KIT_Firewood onto KIT_StoveWoodSlot; KIT_StoveGrate; the eyepiece on; KIT_StoveDamper
// (the flash and the second cutscene); KIT_StoveOvenDoor; KIT_StoveRewardPickup and its prompt.
// The pit: KIT_Hook onto KIT_PitHookSlot; KIT_PitCrate and its prompt (KIT_Wheel); KIT_PitLever;
// KIT_Wheel onto KIT_PitWheelSlot; KIT_PitGrille; the bell pulls KIT_PitBellPull1, 3, 2 dragged
// down; KIT_PitRewardPickup and its prompt (KIT_Plug); KIT_Plug onto KIT_PitPlug. The bottle's
// label and the final item's pickup with their prompts. Then the doll's house wakes the pantry's
// knob and bolt and reveals the pantry; on the way back: KIT_PantryKnob, KIT_PantryShelf,
// KIT_PantryJarPickup and its prompt, until the event CUT_DOL_Kitchen (the area unlocked).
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
