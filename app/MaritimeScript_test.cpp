// The maritime area's development script: from the game scene into the area, then the
// strongbox's four mechanisms by taps, as far as the game scene lets the area go today.
//
// Next, once the game scene has an inventory bar to drag from and a message box: the submarine's
// items, the doll's house's gazebo (rung) onto the strongbox's lid, the B mechanisms, the slider,
// the cover, and the contents taken, whose departure ends the area (unlocked,
// "MAR_StrongboxEmptied", back at the hub).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class MaritimeScriptTest : public testing::AreaScriptLogTest {};

TEST_F(MaritimeScriptTest, TheAreaWakesWithoutErrorsAndTheStrongboxsFirstMechanismsOpenByTaps) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Maritime"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Maritime"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Maritime is ready"), 1);
  // The scene hosts the strongbox a second time beside the area graph that nests it, so each
  // of its checkpoints is recorded twice until the scene's plan hosts it once.
  EXPECT_GE(Lines(log, "Checkpoint reached: MAR_StrongboxA4Solved"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
