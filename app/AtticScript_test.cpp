// The attic's development script, played by touches in the game's content, in two sections as
// the playthrough joins it: to the offering, then resumed inside the attic for its closing.
//
// Next: the panel's pages turned by its Next button, and the slot marked finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using AtticScriptTest = testing::AreaScriptTest;

// Where the first line containing the text is in the log; -1 when none does.
int LineOf(const engine::LogCapture& log, const std::string& text) {
  std::vector<engine::LogEntry> entries = log.Entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// The input blocks the runner counts at a section's end; empty when the section did not end
// or no game controller was there to count them.
std::string InputBlocksAtTheEndOf(const engine::LogCapture& log, int section) {
  const std::string done = "Section " + std::to_string(section) + " done";
  const std::string blocks = ", input blocks ";
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.message.find(done) == std::string::npos) continue;
    size_t at = entry.message.rfind(blocks);
    if (at != std::string::npos) return entry.message.substr(at + blocks.size());
  }
  return "";
}

// A slot is made at the front end (so that the game saves) and the attic entered past its gate.
// The attic wakes on its watched face; each mover's dial, turned by a finger, sends its
// traveller off (the HUD hidden, the mover's cutscene to its face, the eyepiece check), and the
// entry it wakes, double-tapped, switches the attic's environment and saves. After the first
// environment the player leaves (pinches back to the first face and out of it) and comes back by
// the attic's entrance (woken at the entry, as the art room's cutscene at the house wakes it) to
// the attic as it was left, the second mover armed by the first. The locket is taken
// and its prompt closed; the locket and the art room's palette (given at entry), dragged from
// the bar onto the stand, make the offering, which saves. The second section loads the game
// scene afresh: the slot resumes inside the attic, at its first face, with its third
// environment and the offering done. The key is taken (its cutscene) and dropped on the final
// lock: the closing movie plays and the level is complete. The level-complete panel, loaded
// from its prefab, is left by its Continue button, pressed by a touch: the game goes and the
// front end is loaded again, so no game controller is left holding input blocks.
TEST_F(AtticScriptTest, PlaysToTheOfferingResumesInsideTheAtticAndEndsAtTheFrontEnd) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_EQ(PlayFile(content_ / "areas" / "Attic.json", 600.0f, {}, &report), 0) << log.Dump();
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Attic"));
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>{})
      << log.Dump();
  EXPECT_TRUE(log.Contains("Face: FIN_AtticFace")) << log.Dump();
  for (const char* stage : {"A", "B", "C"})
    EXPECT_TRUE(log.Contains(std::string("Face: FIN_Face") + stage)) << stage;
  EXPECT_TRUE(ReachesCheckpoints(log,
                                 {"FIN_Environment1", "FIN_Environment2", "FIN_Environment3",
                                  "FIN_LocketTaken", "FIN_OfferingDone"},
                                 Reach::kOnceEachInOrder))
      << log.Dump();
  EXPECT_TRUE(log.Contains("Face: FIN_OfferingFace")) << log.Dump();
  EXPECT_EQ(InputBlocksAtTheEndOf(log, 1), "0") << log.Dump();

  // The second section is resumed inside the attic, after the offering.
  const int section_one = LineOf(log, "AutoPlay: Section 1 done");
  const int resumed = LineOf(log, "Resuming inside Attic");
  ASSERT_GE(section_one, 0) << log.Dump();
  EXPECT_GT(resumed, section_one) << log.Dump();
  EXPECT_EQ(Lines(log, "Resuming inside Attic"), 1) << log.Dump();
  EXPECT_TRUE(log.Contains("AutoPlay: Area Attic entered at face FIN_AtticFace (resumed)"))
      << log.Dump();
  EXPECT_GT(LineOf(log, "Face: FIN_KeyFace"), resumed) << log.Dump();

  EXPECT_TRUE(log.Contains("Handheld: played the movie 'Movies/FIN_Ending.mp4'")) << log.Dump();
  EXPECT_TRUE(log.Contains("AutoPlay: Level Complete came in Attic")) << log.Dump();
  int complete = LineOf(log, "Level complete");
  int pressed = LineOf(log, "AutoPlay: Action AutoPlay/GameCompleteContinue");
  ASSERT_GT(complete, resumed) << log.Dump();
  EXPECT_GT(pressed, complete) << log.Dump();
  int front_end = -1;
  std::vector<engine::LogEntry> entries = log.Entries();
  for (int i = std::max(pressed, 0); i < static_cast<int>(entries.size()); ++i)
    if (entries[i].message.find("AutoPlay: Scene loaded: FrontEnd") != std::string::npos)
      front_end = i;
  EXPECT_GT(front_end, pressed) << "the front end opens after Continue\n" << log.Dump();
  EXPECT_TRUE(log.Contains("AutoPlay: Script 1 done in scene FrontEnd")) << log.Dump();
  EXPECT_TRUE(log.Contains("AutoPlay: Section 2 done")) << log.Dump();
  EXPECT_EQ(InputBlocksAtTheEndOf(log, 2), "") << log.Dump();
}

// A stuck player asking after every checkpoint: each entry stage is followed by the hint of the
// mover that now waits for its dial, and the first mover, run before the player left, is not
// offered again when the attic loads anew (its start arms it, its record does not).
TEST_F(AtticScriptTest, EachMoversHintIsOfferedWhileItWaitsAndNotOnceItHasRun) {
  hint_asks_ = true;
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(content_ / "areas" / "Attic.json", 600.0f), 0) << log.Dump();
  const std::vector<HintAsk> asks = HintAsks(log);
  EXPECT_TRUE(AsksShow(asks, {{"FIN_Environment1", "Attic::FIN_MoverB"},
                              {"FIN_Environment2", "Attic::FIN_MoverC"},
                              {"FIN_LocketTaken", "Attic::FIN_OfferingStand"}}))
      << log.Dump();
  for (const HintAsk& ask : asks) EXPECT_NE(ask.hint, "Attic::FIN_MoverA") << ask.checkpoint;
}

}  // namespace
}  // namespace cindral::app
