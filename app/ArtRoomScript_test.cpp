// The art room's development script, played by touches in the game's content.
//
// Next, once the game scene's HUD has its bar and found-item prompt and the art room's items are
// defined (ART_Handle given at entry): after the first cutscene ART_Chisel and its prompt;
// ART_Chisel onto ART_ChiselStand; ART_ChiselPlaced; ART_ColourWheel; ART_Canvas; ART_Varnish
// and its prompt; ART_Charcoal and its prompt; ART_Handle onto ART_Frame; after the easel's lock
// ART_Palette and its prompt (the attic's offering takes it); then the sealed jar as now.
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using ArtRoomScriptTest = testing::AreaScriptTest;

// The switch opens its mechanism from the overview, the revealed panel plays the first
// cutscene, the sketchbook offers its reward's hint, the easel's lock reveals the final item,
// and a touch on the sealed jar, still locked, leaves the room: the area unlocked, its exit
// event sent, back at the hub. Between the first cutscene and the exit the chisel, the varnish,
// the charcoal and the palette wait to be taken and the stand and the frame to be given their
// items: the game scene has no inventory items, item prompt, inventory bar or message box yet.
TEST_F(ArtRoomScriptTest, PlaysFromTheSwitchToTheExitByTouches) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("ArtRoom", log));
  EXPECT_TRUE(log.Contains("Face: ART_SwitchFace")) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(log, {"ART_ChiselRevealed"}, Reach::kAtLeastOnce));
  EXPECT_TRUE(log.Contains("The area ArtRoom is unlocked")) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_ArtRoom"));
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

}  // namespace
}  // namespace cindral::app
