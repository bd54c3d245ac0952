// The kitchen's development script, played by touches in the game's content.
//
// Next, once the doll's house wakes the pantry's knob and bolt (they start disabled) and
// reveals the pantry; on the way back: KIT_PantryKnob, KIT_PantryShelf,
// KIT_PantryJarPickup and its prompt, until the event CUT_DOL_Kitchen (the area unlocked). The
// eyepiece, owned by then in the whole game, is given after the development entry.
#include <gtest/gtest.h>

#include <string>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using KitchenScriptTest = testing::AreaScriptTest;

// The stove's three knobs bring the camera to the flue, the dial and the flint, the bottle's cap
// wakes its label and the final item's lock reveals its pickup. The tinder, dragged from the
// bar, arms the flint, which a circling finger charges (the ignition); the kettle is taken, the
// firewood placed, the grate arms the stove's eyepiece view and the eyepiece, put on by its
// button, shows it; the damper and the oven door open the oven and its reward is taken. The pit by
// touches: the hook hung, the crate opened and its wheel's prompt closed, the lever pulled, the
// wheel placed, the grille opened, the bells pulled in their order, the plug taken and pushed home
// (the pit floods). The bottle's label gives the funnel, whose prompt opens its examine view with
// no back button of its own: an item of the bar opened and closed brings the scene back. The final
// item is taken and its prompt closed.
TEST_F(KitchenScriptTest, PlaysTheStoveThePitTheBottleAndTheFinalItemByTouches) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Kitchen", log));
  for (const char* face :
       {"KIT_FaceStoveFlue", "KIT_FaceStoveDial", "KIT_FaceStoveFlint", "KIT_FaceStoveHob",
        "KIT_FaceStoveFirebox", "KIT_StoveBody", "KIT_FaceStoveBack", "KIT_FaceStoveOven",
        "KIT_FacePitHook", "KIT_FacePitCrate", "KIT_FacePitLever", "KIT_FacePitGrille",
        "KIT_FacePitDrawer", "KIT_FacePitFlood"})
    EXPECT_TRUE(log.Contains(std::string("Face: ") + face)) << face;
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"KIT_StoveFlintReached", "KIT_StoveTinderPlaced", "KIT_StoveLit", "KIT_StoveKettleTaken",
       "KIT_StoveWoodPlaced", "KIT_StoveSeenThroughEyepiece", "KIT_StoveOvenOpened",
       "KIT_StoveRewardTaken", "KIT_PitHookHung", "KIT_PitCrateOpened", "KIT_PitLeverPulled",
       "KIT_PitWheelPlaced", "KIT_PitGrilleOpened", "KIT_PitBellsRung", "KIT_PitRewardTaken",
       "KIT_PitPlugged", "KIT_BottleOpened", "KIT_FinalItemCollected"},
      Reach::kAtLeastOnce));
  EXPECT_TRUE(EndsWithInputFree(log));
}

}  // namespace
}  // namespace cindral::app
