// The Japanese area's development script: into the area past its gate, where its scene wakes
// with every machine set up.
//
// Next: the area's thread opens with the inro (an item the area needs at entry) dragged from the
// bar onto ShelvesReceiver1, once the inro has its item definition and object and a development
// entry no longer meets the tutorial's opening messages.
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
