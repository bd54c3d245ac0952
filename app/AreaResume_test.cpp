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

std::string AreaName(const ::testing::TestParamInfo<Resume>& info) { return info.param.area; }

// In the playthrough's order, three areas a suite, so that the suites run side by side.
INSTANTIATE_TEST_SUITE_P(FirstAreas, AreaResumeTest,
                         ::testing::Values(Resume{"Foyer", "FOY_FinalRevealed"},
                                           Resume{"Garden", "GAR_FountainPathDone"},
                                           Resume{"Kitchen", "KIT_PitHookHung"}),
                         AreaName);
INSTANTIATE_TEST_SUITE_P(MiddleAreas, AreaResumeTest,
                         ::testing::Values(Resume{"Study", "STU_SteamStarted"},
                                           Resume{"Curiosity", "CUR_SunMoonEmblemOpened"},
                                           Resume{"Japan", "ShelvesPickup2"}),
                         AreaName);
// The attic's own script already plays its closing in a second section resumed inside the
// attic; here that section runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(LastAreas, AreaResumeTest,
                         ::testing::Values(Resume{"Maritime", "MAR_SubmarineLiftLowered"},
                                           Resume{"ArtRoom", "ART_WheelSolved"},
                                           Resume{"Attic", "FIN_OfferingDone"}),
                         AreaName);

}  // namespace
}  // namespace cindral::app
