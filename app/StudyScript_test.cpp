// The study's development script: into the study past its gate, where its scene wakes with every
// machine set up.
//
// Next, once a development entry no longer meets the tutorial's opening messages (the first tap
// after the entry closes one, and closing the second sends the camera to the hub's house): the
// desk's first stage by taps, which played so before the game scene had its message box:
// STU_DeskObject015 on StudyFace (checkpoint STU_DeskCheckpoint079, the camera at
// STU_DeskObject083), STU_DeskObject007 there (STU_DeskCheckpoint176, the camera at
// STU_DeskObject009), the pickup STU_DeskObject050 there (STU_DeskCheckpoint080); then the key
// dragged from the bar onto STU_DeskObject177 with the lever STU_DeskObject191 at rest. After the
// desk come the machine, the train and the final item; the study pickup's message closed ends the
// area with "STU_StudyCompleted".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class StudyScriptTest : public testing::AreaScriptLogTest {};

TEST_F(StudyScriptTest, TheStudyWakesWithoutErrorsAndLeavesNoInputBlocked) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Study"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Study"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Study is ready"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
