// The attic's development script, played by touches in the game's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptHudErrors.h"
#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using AtticScriptTest = testing::AreaScriptTest;

// The attic wakes on its watched face, and its first mover's dial, turned by a finger, sends
// the traveller off: the HUD hides, the mover's cutscene ends on its face and the eyepiece
// check lets input go. The next steps wait on the game scene: the first entry's stage, the
// second and third movers and entries, the locket taken, the offering of the locket and the
// art room's palette (given at entry), the key taken and dropped on the final lock, then the
// closing movie, Level Complete and the end panel; the game scene has no inventory items, item
// prompt, inventory bar or message box yet.
TEST_F(AtticScriptTest, ArrivesAndSendsTheFirstMoverOffByTouches) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Attic"), 0) << log.Dump();
  EXPECT_EQ(testing::WithoutHudErrors(ErrorsOfTheArea(log)), std::vector<std::string>{})
      << log.Dump();
  EXPECT_TRUE(log.Contains("Face: FIN_AtticFace")) << log.Dump();
  EXPECT_TRUE(log.Contains("Face: FIN_FaceA")) << log.Dump();
  EXPECT_TRUE(log.Contains("Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
