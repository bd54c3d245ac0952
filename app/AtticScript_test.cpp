// The attic's development script, played by touches in the game's content.
//
// Next, once the game scene's HUD has its bar and found-item prompt and the attic's items are
// defined: FIN_Locket and its prompt; FIN_Locket, then ART_Palette onto FIN_OfferingStand (the
// offering's cutscene); FIN_Key and its prompt (the last cutscene); FIN_Key onto FIN_FinalLock:
// the closing movie, Level Complete and the end panel, back to the front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptHudErrors.h"
#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using AtticScriptTest = testing::AreaScriptTest;

// The attic wakes on its watched face; each mover's dial, turned by a finger, sends its
// traveller off (the HUD hidden, the mover's cutscene to its face, the eyepiece check), and the
// entry it wakes, double-tapped, switches the attic's environment and saves. The next steps
// wait on the game scene: the locket taken, the offering of the locket and the art room's
// palette (given at entry), the key taken and dropped on the final lock, then the closing
// movie, Level Complete and the end panel; the game scene has no inventory items, item prompt,
// inventory bar or message box yet.
TEST_F(AtticScriptTest, PlaysTheThreeMoversAndEntriesByTouches) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Attic"), 0) << log.Dump();
  EXPECT_EQ(testing::WithoutHudErrors(ErrorsOfTheArea(log)), std::vector<std::string>{})
      << log.Dump();
  EXPECT_TRUE(log.Contains("Face: FIN_AtticFace")) << log.Dump();
  for (const char* stage : {"A", "B", "C"})
    EXPECT_TRUE(log.Contains(std::string("Face: FIN_Face") + stage)) << stage;
  for (const char* checkpoint : {"FIN_Environment1", "FIN_Environment2", "FIN_Environment3"})
    EXPECT_TRUE(log.Contains(std::string("Checkpoint reached: ") + checkpoint)) << checkpoint;
  EXPECT_TRUE(log.Contains("Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
