// Games saved while a puzzle item was in the middle of its own routine (a return after a wrong
// order, a clamp, a solve spin) and continued from the front end by a process of their own (the
// scripts of content/game/resume.json): the item comes back in the state its routine ends in, or
// takes the routine up, and the player goes on with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/StringUtil.h"

namespace cindral::app {
namespace {

class ContinueMidRoutineTest : public testing::AreaScriptTest {
 protected:
  // The record of the object's component of the type in a section end's state text, or empty.
  static std::string RecordOf(const std::string& state, const std::string& object,
                              const std::string& type) {
    for (const std::string& line : engine::Split(state, '\n'))
      if (line.find("object=\"" + object + "\"") != std::string::npos &&
          line.find("type=\"" + type + "\"") != std::string::npos)
        return line;
    return {};
  }
  // Whether the record holds the bool field with that value.
  static bool Holds(const std::string& record, const std::string& field, bool value) {
    return record.find(engine::Str("name=\"", field, "\"><bool v=\"", value ? "true" : "false",
                                   "\"")) != std::string::npos;
  }
  // The lines of the play's log that hold the text.
  static int Lines(const PlayerRun& run, const std::string& text) {
    return static_cast<int>(std::count_if(run.log.begin(), run.log.end(), [&](const auto& line) {
      return line.find(text) != std::string::npos;
    }));
  }
};

// The wrong order turned on the train's glow dial, then the study left at once: the leave saves
// the area while the dial still turns back. Continued, the dial takes touches at its rest, and
// turned in order it solves (the second process waits for that solve).
TEST_F(ContinueMidRoutineTest, TheGlowDialLeftOnItsWayBackIsSolvedInOrderAfterAContinue) {
  const PlayerRun left = PlayResumeScript("StudyGlowDialLeftOnItsWayBack", "game");
  ASSERT_TRUE(left.Clean()) << left.Dump();
  const std::string saved = RecordOf(left.end_state, "STU_TrainObject80", "PuzzleItemRotateGlow");
  ASSERT_NE(saved, "") << left.end_state;
  ASSERT_TRUE(Holds(saved, "Returning", true)) << "the leave saved the dial after its return\n"
                                               << saved;
  ASSERT_FALSE(Holds(saved, "solved", true)) << saved;
  const PlayerRun continued =
      PlayResumeScript("StudyGlowDialTurnedInOrderAfterTheContinue", "game");
  ASSERT_TRUE(continued.Clean()) << continued.Dump();
  EXPECT_EQ(Lines(continued, "the game refused"), 0) << continued.Dump();
  const std::string dial =
      RecordOf(continued.end_state, "STU_TrainObject80", "PuzzleItemRotateGlow");
  EXPECT_TRUE(Holds(dial, "solved", true)) << dial;
}

// Mouth A clamped on its cage tower, the area left and entered again in the same game: sliding
// the lock back frees the lever, which then clamps on the tower, and the game is left so. After
// the continue the lock slid back frees it again, and it clamps on the cage tower, whose slot
// item takes the tap: every drag and tap is taken.
TEST_F(ContinueMidRoutineTest, ADragonMouthSavedClampedIsFreedAgainInTheSameGameAndAfterAContinue) {
  const PlayerRun left = PlayResumeScript("JapanMouthLeftClamped", "game");
  ASSERT_TRUE(left.Clean()) << left.Dump();
  EXPECT_EQ(Lines(left, "the game refused"), 0) << left.Dump();
  const std::string saved = RecordOf(left.end_state, "DragonSelectorA", "PuzzleItemSelector");
  ASSERT_NE(saved, "") << left.end_state;
  const PlayerRun continued = PlayResumeScript("JapanMouthFreedAfterTheContinue", "game");
  ASSERT_TRUE(continued.Clean()) << continued.Dump();
  EXPECT_EQ(Lines(continued, "the game refused"), 0) << continued.Dump();
  EXPECT_EQ(Lines(continued, "Action AutoPlay/Tap on DragonSelectorASlot1"), 1) << continued.Dump();
}

// The globe's last checkpoint comes while the tone dial's solve spin still turns: a game
// continued from it has the dial solved on its solution, as the game that never stopped has it.
TEST_F(ContinueMidRoutineTest, AGameContinuedAfterTheGlobesThirdCutsceneHasTheToneDialSolved) {
  const PlayerRun whole = PlayResumeScript("CuriosityWhole", "whole");
  ASSERT_TRUE(whole.Clean()) << whole.Dump();
  const PlayerRun through = PlayResumeScript("CuriosityThroughGlobeThirdCutscene", "split");
  ASSERT_TRUE(through.Clean()) << through.Dump();
  const PlayerRun after = PlayResumeScript("CuriosityAfterGlobeThirdCutscene", "split");
  ASSERT_TRUE(after.Clean()) << after.Dump();
  const std::string played = RecordOf(whole.end_state, "CUR_GlobeDial", "PuzzleItemToneDial");
  ASSERT_TRUE(Holds(played, "solved", true)) << played;
  EXPECT_EQ(RecordOf(after.end_state, "CUR_GlobeDial", "PuzzleItemToneDial"), played);
}

}  // namespace
}  // namespace cindral::app
