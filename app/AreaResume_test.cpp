// Each area's development script played whole, and again in two processes split at a checkpoint
// in its middle: the second continues the slot the first saved from the front end (the scripts
// of content/game/resume.json).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/AreaScriptTestSupport.h"

namespace cindral::app {
namespace {

struct Resume {
  const char* area;
  const char* checkpoint;  // where the first process stops
};
void PrintTo(const Resume& resume, std::ostream* out) {
  *out << resume.area << " at " << resume.checkpoint;
}

class AreaResumeTest : public testing::AreaScriptTest,
                       public ::testing::WithParamInterface<Resume> {};

// A player who quits at the checkpoint and continues later plays the rest as one who never
// stopped: the same checkpoints, each once, and the same end state.
TEST_P(AreaResumeTest, ResumedAtACheckpointPlaysOnToTheWholeRunsEnd) {
  EXPECT_TRUE(ResumesMidWay(GetParam().area, GetParam().checkpoint));
}

// The attic's own script already plays its closing in a second section resumed inside the
// attic; here that section runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(
    Areas, AreaResumeTest,
    ::testing::Values(Resume{"ArtRoom", "ART_WheelSolved"}, Resume{"Attic", "FIN_OfferingDone"},
                      Resume{"Curiosity", "CUR_SunMoonEmblemOpened"},
                      Resume{"Foyer", "FOY_FinalRevealed"},
                      Resume{"Garden", "GAR_FountainPathDone"}, Resume{"Japan", "ShelvesPickup2"},
                      Resume{"Kitchen", "KIT_PitHookHung"},
                      Resume{"Maritime", "MAR_SubmarineZoomReady"},
                      Resume{"Study", "STU_TrainCheckpoint02"}),
    [](const ::testing::TestParamInfo<Resume>& info) { return std::string(info.param.area); });

}  // namespace
}  // namespace cindral::app
