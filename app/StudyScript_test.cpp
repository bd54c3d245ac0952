// The study's development script: into the study past its gate, then the desk's first stage by
// taps, as far as the game's content lets it play today.
//
// Next steps, each waiting on content outside the study: the desk's key is dropped onto its
// gated receiver from the inventory bar (the game's items have no definitions or objects yet and
// the HUD no bar or item prompt), the hints its stages offer need their entries in the hint
// manager and the hint text the study clears on entry needs its manager in the game scene. After
// the desk come the machine, the train and the final item, and the study pickup's message ends the
// area with "STU_StudyCompleted".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class StudyScriptTest : public testing::AreaScriptTest {
 protected:
  // Error lines that the content the study leans on, not the study, still causes.
  static std::vector<std::string> OwnErrors(const engine::LogCapture& log) {
    static const char* kWaitingOnContent[] = {
        "Show Text: there is no hint text on screen",
        "No hint is registered under the key",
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

TEST_F(StudyScriptTest, TheDesksFirstStagePlaysByTapsAndLeavesNoInputBlocked) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Study"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log), std::vector<std::string>{}) << log.Dump();
  EXPECT_TRUE(log.Contains("The area Study is ready"));
  for (const char* checkpoint :
       {"STU_DeskCheckpoint079", "STU_DeskCheckpoint176", "STU_DeskCheckpoint080"})
    EXPECT_TRUE(log.Contains(std::string("Checkpoint reached: ") + checkpoint)) << checkpoint;
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
