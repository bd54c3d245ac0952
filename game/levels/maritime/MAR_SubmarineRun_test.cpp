// The submarine played through its main thread on its skeleton scene: the two receivers, the
// handles, the lift lever's sequence, the hologram's dive with the joint checkpoint, the lift's
// stop with cutscene 3, the pickup and the valves, the zoom view, the solution rotatable's
// zoom-out and the final check with cutscene 2, each checkpoint checked by name.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/maritime/MAR_SubmarineStagesTestSupport.h"

namespace cindral::levels {
namespace {

using namespace submarine;

using SubmarineRunTest = testing::SubmarineStagesTest;

TEST_F(SubmarineRunTest, FromTheFirstItemToTheCheckpointAfterCutsceneTwo) {
  Build();
  Opening();
  SecondPart();
  Handles();
  LiftReleased();
  LiftLeverSequence();
  HologramDive();
  LiftStopped();
  PickupAndValves();
  Zooms();
  SolutionZoomOut();
  FinalSequence();
  int reached = 0;
  for (const char* checkpoint : kCheckpoints) reached += Checkpointed(checkpoint) ? 1 : 0;
  EXPECT_EQ(reached, 10);
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Heard()) << "the external output is never raised";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
