// The playthrough's opening played alone: from the front end's buttons through loading into the
// game scene, the tutorial from its opening to its second milestone by touches alone, and
// through the area's entrance into the foyer. And the whole playthrough: touches only.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"
#include "game/platform/autoplay/AutoPlayScriptFile.h"

namespace cindral::app {
namespace {

using OpeningScriptTest = testing::AreaScriptTest;

// The text after `prefix` of each info line that starts with it, in log order.
std::vector<std::string> After(const engine::LogCapture& log, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  return found;
}

TEST_F(OpeningScriptTest, TheTutorialPlaysByTouchesFromTheFrontEndIntoTheFoyer) {
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(content_ / "hub" / "Opening.json", kPlaythroughMaxSeconds, {"Opening"}),
            AutoPlayCommand::kAllRan)
      << log.Dump();

  EXPECT_EQ(After(log, "AutoPlay: Scene loaded: "),
            (std::vector<std::string>{"FrontEnd", "Loading", "Game", "Foyer"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "starts in the scene showing, FrontEnd"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Saved the slot Playthrough"));
  // The tutorial's two milestones, each once and in order: its finale shown on the hub, its
  // area entered.
  EXPECT_EQ(After(log, "Checkpoint reached: "),
            (std::vector<std::string>{"DOL_DropText", "DOL_TutorialDone"}));
  std::vector<std::string> sections = After(log, "AutoPlay: Section 1 done, state ");
  ASSERT_EQ(sections.size(), 1u) << log.Dump();
  EXPECT_NE(sections[0].find("input blocks 0"), std::string::npos) << sections[0];
  EXPECT_EQ(After(log, "Face: ").back(), "FoyerFace");

  // Up to the foyer the run logs no error line; what the foyer's scene logs as it wakes is its
  // own level data's, shown here and not counted.
  std::vector<std::string> before_the_foyer;
  bool in_the_foyer = false;
  for (const engine::LogEntry& entry : log.Entries()) {
    in_the_foyer = in_the_foyer || entry.message == "AutoPlay: Scene loaded: Foyer";
    if (entry.level != engine::LogLevel::kError) continue;
    if (in_the_foyer)
      std::cout << "the foyer wakes with: " << entry.message << "\n";
    else
      before_the_foyer.push_back(entry.message);
  }
  EXPECT_EQ(before_the_foyer, std::vector<std::string>()) << log.Dump();
}

// Every step of the whole playthrough, the included areas' and threads' included, is a touch a
// player could make: no kind that sets state, gives items or enters an area past its gate.
TEST_F(OpeningScriptTest, EveryStepOfThePlaythroughIsATouch) {
  const std::set<std::string> touches = {
      "AutoPlayTapObject",           "AutoPlayDoubleTapFace", "AutoPlayPinchFace",
      "AutoPlayDragObject",          "AutoPlayDragInventory", "AutoPlayDismissMessage",
      "AutoPlayPressFrontEndButton", "AutoPlayTypeText",      "AutoPlaySpinObject"};
  std::string why;
  std::optional<AutoPlayScriptFile> file =
      AutoPlayScriptFile::Load((content_ / "playthrough.json").string(), &why);
  ASSERT_TRUE(file) << why;
  std::set<std::string> used;
  size_t steps = 0;
  for (const AutoPlayScript& script : file->scripts)
    for (const AutoPlaySection& section : script.sections)
      for (const AutoPlayStep& step : section.steps) {
        ++steps;
        ASSERT_EQ(step.kind, static_cast<int>(AutoPlayStepKind::kAction)) << step.ToString();
        ASSERT_TRUE(file->prefabs.contains(step.action)) << step.action;
        for (const nlohmann::json& component : file->prefabs[step.action]["components"]) {
          std::string type = component.value("type", "");
          EXPECT_EQ(touches.count(type), 1u) << step.ToString() << " is a " << type;
          used.insert(type);
        }
      }
  EXPECT_GT(steps, 500u);
  for (const char* gesture : {"AutoPlayTapObject", "AutoPlayDoubleTapFace", "AutoPlayPinchFace",
                              "AutoPlayDragInventory", "AutoPlayDismissMessage"})
    EXPECT_EQ(used.count(gesture), 1u) << gesture;
}

}  // namespace
}  // namespace cindral::app
