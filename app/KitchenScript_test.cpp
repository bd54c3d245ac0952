// The kitchen's development script, played by touches in the game's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class KitchenScriptTest : public testing::AreaScriptTest {
 protected:
  // A hub graph shows a text as any area is entered, and the game scene has no hint text yet.
  static std::vector<std::string> KitchenErrors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const std::string& error : ErrorsOfTheArea(log))
      if (error.find("Show Text: there is no hint text on screen") == std::string::npos)
        errors.push_back(error);
    return errors;
  }
};

// The stove's three knobs bring the camera to the flint, the pantry's knob plays its cutscene,
// its shelf wakes the jar and the dumbwaiter's hatch the key. The game scene has no inventory
// items, item prompt or message box yet, so nothing can be taken or dropped: the script ends
// before the jar, whose message ends the kitchen (the area unlocked, its finished event sent).
TEST_F(KitchenScriptTest, PlaysTheStoveKnobsAndThePantryByTouches) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Kitchen"), 0) << log.Dump();
  EXPECT_EQ(KitchenErrors(log), std::vector<std::string>{}) << log.Dump();
  for (const char* checkpoint : {"KIT_StoveFlintReached", "KIT_PantryOpened"})
    EXPECT_TRUE(log.Contains(std::string("Checkpoint reached: ") + checkpoint)) << checkpoint;
  for (const char* face : {"KIT_FaceStoveFlue", "KIT_FaceStoveDial", "KIT_FacePantryJar"})
    EXPECT_TRUE(log.Contains(std::string("Face: ") + face)) << face;
  EXPECT_TRUE(log.Contains("Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
