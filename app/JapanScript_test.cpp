// The Japanese area's development script: past the tutorial's two opening messages at the hub,
// into the area past its gate, where its scene wakes with every machine set up, its items in
// their starting states and its clips on their objects.
//
// Next: the area's thread opens with the inro in its opened state dragged from the bar onto
// ShelvesReceiver1; the inro's item definition and object are still to be made (the scene's
// object of its name is the inro graph's own host, which carries no clips yet), then its two
// puzzles and sliders by touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class JapanScriptTest : public testing::AreaScriptLogTest {};

TEST_F(JapanScriptTest, TheAreaWakesWithoutErrorsAndLeavesNoInputBlocked) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Japan"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Japan"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Japan is ready"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
