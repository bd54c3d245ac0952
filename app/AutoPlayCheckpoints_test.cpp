// `cindral autoplay --list-checkpoints`: every checkpoint a graph of the game can save, by the
// area the run's account names, read from the graphs alone.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayCommand.h"
#include "app/CommandLineTestSupport.h"
#include "app/GameContentTestSupport.h"
#include "app/GameScenes.h"
#include "app/LevelLinks.h"
#include "engine/base/Log.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/platform/autoplay/AutoPlayRunner.h"

namespace cindral::app {
namespace {

class ListCheckpointsTest : public testing::GameContentTest {
 protected:
  int Main(std::vector<std::string> args, std::string* out, std::string* err) {
    return testing::RunCindral(std::move(args), out, err);
  }
};

TEST_F(ListCheckpointsTest, TheListIsEveryDeclaredCheckpointWithItsAreaAndGraphWithoutAScript) {
  std::string out, err;
  ASSERT_EQ(Main({"autoplay", "--list-checkpoints"}, &out, &err), 0) << err;
  std::set<std::string> areas = {AutoPlayRunner::kHubAreaName};
  for (const GameScenePlan& plan : GameScenes::Scenes())
    if (plan.area) areas.insert(plan.scene);
  std::set<std::string> names;
  std::set<std::string> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(areas.count(fields[0]), 1u) << "an area of the account";
    EXPECT_FALSE(fields[1].empty());
    EXPECT_FALSE(fields[2].empty());
    EXPECT_TRUE(rows.insert(line).second) << "listed twice";
    names.insert(fields[2]);
  }
  EXPECT_EQ(names, LevelLinks::DeclaredCheckpoints());
  EXPECT_EQ(rows.count("Hub\tDollsHouse\tDOL_TutorialDone"), 1u) << out;
  EXPECT_EQ(rows.count(std::string("Kitchen\tKitchen\t") + levels::kitchen::kCutsceneCheckpoint),
            1u)
      << out;
  EXPECT_EQ(rows.count("Kitchen\tKIT_Stove\tKIT_StoveLit"), 1u) << "a nested graph's, " << out;

  // The list is what the command hands the run's account.
  std::vector<AutoPlayDeclaredCheckpoint> declared = AutoPlayCommand::DeclaredCheckpoints();
  EXPECT_EQ(declared.size(), rows.size());

  // The account of a run is of the content it plays: the game's content hosts every graph, the
  // demo's none, only its director with the one checkpoint it saves.
  EXPECT_EQ(AutoPlayCommand::DeclaredCheckpoints(testing::GameContent().string()).size(),
            rows.size());
  std::vector<AutoPlayDeclaredCheckpoint> demo = AutoPlayCommand::DeclaredCheckpoints(
      (testing::GameContent().parent_path() / "demo").string());
  ASSERT_EQ(demo.size(), 1u);
  EXPECT_EQ(demo[0].area, AutoPlayRunner::kHubAreaName);
  EXPECT_EQ(demo[0].graph, "DemoDirector");
  EXPECT_EQ(demo[0].name, "Demo_AreaLeft");

  // Without the flag the script is still required.
  EXPECT_EQ(Main({"autoplay"}, &out, &err), 2);
  EXPECT_NE((out + err).find("script is required"), std::string::npos) << out << err;
}

}  // namespace
}  // namespace cindral::app
