// The Japanese area's development script: into the area past its gate, where its scene wakes
// with every machine set up.
//
// Next steps, each waiting on content outside the area: the area's thread opens with the inro
// dropped onto the shelves' first receiver from the inventory bar (the game's items have no
// definitions or objects yet and the HUD no bar or item prompt); the hint text the area clears on
// entry needs its manager in the game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class JapanScriptTest : public testing::AreaScriptTest {
 protected:
  // Error lines that the content the area leans on, not the area, still causes.
  static std::vector<std::string> OwnErrors(const engine::LogCapture& log) {
    static const char* kWaitingOnContent[] = {
        "Show Text: there is no hint text on screen",
    };
    std::vector<std::string> errors;
    for (const std::string& line : ErrorsOfTheArea(log)) {
      bool known = false;
      for (const char* text : kWaitingOnContent)
        known = known || line.find(text) != std::string::npos;
      if (!known) errors.push_back(line);
    }
    return errors;
  }
};

TEST_F(JapanScriptTest, TheAreaWakesWithItsMachinesSetUpAndLeavesNoInputBlocked) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Japan"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log), std::vector<std::string>{}) << log.Dump();
  EXPECT_TRUE(log.Contains("The area Japan is ready"));
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
