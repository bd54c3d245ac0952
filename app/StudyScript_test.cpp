// The study's development script: past the tutorial's two opening messages at the hub (which a
// development entry meets; the whole game's run has closed them by then), into the study past
// its gate, then the desk's first stages by touches: the first puzzle and its cutscene, the
// second and the camera's move, the key's pickup and its drop onto the gated receiver, the cog's
// pickup, the eyepiece hand-over and the cog's drop.
//
// Next: the desk's path slider and its checkpoint order (S318 on STU_DeskObject019, where the
// camera now stands at STU_DeskObject021), the central group and the stages after it, then the
// machine, the train and the final item; the study pickup's message closed ends the area with
// "STU_StudyCompleted".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class StudyScriptTest : public testing::AreaScriptLogTest {};

TEST_F(StudyScriptTest, TheDesksFirstStagesPlayByTouchesWithoutErrors) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Study"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Study"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Study is ready"), 1);
  for (const char* checkpoint :
       {"STU_DeskCheckpoint079", "STU_DeskCheckpoint176", "STU_DeskCheckpoint080",
        "STU_DeskCheckpoint081", "STU_DeskCheckpoint082", "STU_DeskObject002", "STU_DeskObject010"})
    EXPECT_GE(Lines(log, std::string("Checkpoint reached: ") + checkpoint), 1) << checkpoint;
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
