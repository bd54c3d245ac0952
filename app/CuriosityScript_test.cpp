// The curiosity area's development script: from the game scene into the area with the four
// items its receivers take, then the area's main thread by touches as far as the game scene
// lets it go today: the cabinet's lock tapped, the cabinet opened and the bird cage shown.
//
// Next, once the game scene has an inventory bar to drag from and a message box: the brass bird
// onto the bird cage, the feather taken, the shelf figure, the orrery, the drawer key, the
// compass, the pedestal gem, the ring turned by a drag between its two grips, the ring lever, the
// star chart and the spyglass, whose message ends the area (unlocked, "CUR_AreaLeft", back at
// the hub).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class CuriosityScriptTest : public testing::AreaScriptLogTest {};

TEST_F(CuriosityScriptTest, TheAreaWakesWithoutErrorsAndItsCabinetOpensByATap) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Curiosity"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Curiosity"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Curiosity is ready"), 1);
  EXPECT_EQ(Lines(log, "Checkpoint reached: CUR_CabinetOpened"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
