// A play script built from others: an include plays another file's script in place, without
// the steps that stand for the play before it.
#include "game/platform/autoplay/AutoPlayScriptFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace cindral {
namespace {

namespace fs = std::filesystem;

class AutoPlayScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("autoplay_include_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "areas");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
  }

  std::optional<AutoPlayScriptFile> Load(const std::string& name, std::string* why) {
    return AutoPlayScriptFile::Load((folder_ / name).string(), why);
  }

  static std::vector<std::string> Targets(const AutoPlayScriptFile& file) {
    std::vector<std::string> targets;
    for (const AutoPlayStep& step : file.scripts.at(0).sections.at(0).steps)
      targets.push_back(step.target);
    return targets;
  }

  fs::path folder_;
};

constexpr const char* kGarden = R"({"prefabs": {"AutoPlay/Tap": {"components": [
    {"type": "AutoPlayTapObject"}]}, "AutoPlay/Enter": {"components": [{"type": "AutoPlayEnterArea"}]}},
  "scripts": [{"name": "Garden", "sections": [{"steps": [
    {"kind": "Action", "action": "AutoPlay/Enter", "target": "Door", "entry": true},
    {"kind": "Action", "action": "AutoPlay/Tap", "target": "Gate", "wait": 2},
    {"include": "Well.json"},
    {"kind": "Action", "action": "AutoPlay/Tap", "target": "Bench",
     "until": {"checkpoint": "Bench"}}]}]}]})";

constexpr const char* kWell = R"({"prefabs": {"AutoPlay/Pinch": {"components": [
    {"type": "AutoPlayPinch"}]}},
  "scripts": [{"name": "Well", "sections": [{"steps": [
    {"kind": "FocusFace", "target": "WellFace", "entry": true},
    {"kind": "Action", "action": "AutoPlay/Pinch", "target": "Bucket"}]}]}]})";

TEST_F(AutoPlayScriptFileTest, AnIncludePlaysTheScriptInPlaceWithoutItsEntryStepsAndJoinsItsPrefabs) {
  Write("areas/Garden.json", kGarden);
  Write("areas/Well.json", kWell);
  Write("play.json", R"({"prefabs": {"AutoPlay/Tap": {"components": [{"type": "AutoPlayTapObject"}]}},
    "scripts": [{"name": "Whole", "sections": [{"steps": [
      {"kind": "FocusFace", "target": "Hall"},
      {"include": "areas/Garden.json", "script": "Garden"},
      {"kind": "FocusFace", "target": "Hall", "entry": true}]}]}]})");
  std::string why;
  std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
  ASSERT_TRUE(file) << why;
  // The including file's own entry steps stay: it is the one played.
  EXPECT_EQ(Targets(*file),
            (std::vector<std::string>{"Hall", "Gate", "Bucket", "Bench", "Hall"}));
  const std::vector<AutoPlayStep>& steps = file->scripts[0].sections[0].steps;
  EXPECT_FLOAT_EQ(steps[1].wait, 2.0f);
  EXPECT_EQ(steps[3].until.name, "Bench");
  EXPECT_TRUE(steps[4].entry);
  for (const char* path : {"AutoPlay/Tap", "AutoPlay/Enter", "AutoPlay/Pinch"})
    EXPECT_TRUE(file->prefabs.contains(path)) << path;

  // A path an included file defines otherwise keeps its meaning in that file's steps only.
  Write("areas/OtherTap.json", R"({"prefabs": {"AutoPlay/Tap": {"components": [
      {"type": "AutoPlayPinch"}]}}, "scripts": [{"name": "Play", "sections": [{"steps": [
      {"kind": "Action", "action": "AutoPlay/Tap", "target": "Rope"}]}]}]})");
  Write("play.json", R"({"prefabs": {"AutoPlay/Tap": {"components": [{"type": "AutoPlayTapObject"}]}},
    "scripts": [{"name": "Play", "sections": [{"steps": [
      {"include": "areas/OtherTap.json"},
      {"kind": "Action", "action": "AutoPlay/Tap", "target": "Hall"}]}]}]})");
  std::optional<AutoPlayScriptFile> both = Load("play.json", &why);
  ASSERT_TRUE(both) << why;
  const std::vector<AutoPlayStep>& joined = both->scripts[0].sections[0].steps;
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].action, "AutoPlay/Tap@areas/OtherTap.json");
  EXPECT_EQ(joined[1].action, "AutoPlay/Tap");
  EXPECT_EQ(both->prefabs["AutoPlay/Tap"]["components"][0]["type"], "AutoPlayTapObject");
  EXPECT_EQ(both->prefabs["AutoPlay/Tap@areas/OtherTap.json"]["components"][0]["type"],
            "AutoPlayPinch");

  // Played alone, the area's script keeps its entry.
  std::optional<AutoPlayScriptFile> alone = Load("areas/Garden.json", &why);
  ASSERT_TRUE(alone) << why;
  EXPECT_EQ(Targets(*alone), (std::vector<std::string>{"Door", "Gate", "Bucket", "Bench"}));
}

// A script played in two sections, the second after a fresh game-scene load, joins another
// play a section at a time: each include names its section and leaves out its entry steps.
TEST_F(AutoPlayScriptFileTest, AnIncludeMayNameOneSectionOfAScriptOfSeveral) {
  Write("areas/Finale.json", R"({"scripts": [{"name": "Finale", "sections": [
    {"steps": [{"kind": "FocusFace", "target": "Way", "entry": true},
               {"kind": "FocusFace", "target": "Stand"}]},
    {"steps": [{"kind": "FocusFace", "target": "Back", "entry": true},
               {"kind": "FocusFace", "target": "Lock"},
               {"kind": "FocusFace", "target": "Panel"}]}]}]})");
  Write("play.json", R"({"scripts": [{"name": "Whole", "sections": [
      {"steps": [{"kind": "FocusFace", "target": "Hall"},
                 {"include": "areas/Finale.json", "script": "Finale", "section": 1}]},
      {"steps": [{"include": "areas/Finale.json", "script": "Finale", "section": 2}]}]}]})");
  std::string why;
  std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
  ASSERT_TRUE(file) << why;
  ASSERT_EQ(file->scripts[0].sections.size(), 2u);
  std::vector<std::vector<std::string>> targets;
  for (const AutoPlaySection& section : file->scripts[0].sections) {
    targets.emplace_back();
    for (const AutoPlayStep& step : section.steps) targets.back().push_back(step.target);
  }
  EXPECT_EQ(targets, (std::vector<std::vector<std::string>>{{"Hall", "Stand"}, {"Lock", "Panel"}}));
}

// A play split between two processes: the first includes an area up to the step that waits
// for a checkpoint, the second (after going back in) the rest.
TEST_F(AutoPlayScriptFileTest, AnIncludeMayStopAtACheckpointOrGoOnAfterIt) {
  Write("areas/Study.json", R"({"scripts": [{"name": "Study", "sections": [{"steps": [
    {"kind": "FocusFace", "target": "Way", "entry": true},
    {"kind": "FocusFace", "target": "Desk", "until": {"checkpoint": "Desk"}},
    {"kind": "FocusFace", "target": "Drawer", "until": {"event": "Lamp"}},
    {"kind": "FocusFace", "target": "Lamp", "until": {"checkpoint": "Lamp"}},
    {"kind": "FocusFace", "target": "Train"}]}]}]})");
  struct Case {
    const char* bounds;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {R"("through": "Desk")", {"Desk"}},
      {R"("after": "Desk")", {"Drawer", "Lamp", "Train"}},
      {R"("after": "Desk", "through": "Lamp")", {"Drawer", "Lamp"}},
      {R"("after": "Lamp")", {"Train"}},
      // A process that plays the area alone enters it as the area's own script does.
      {R"("through": "Desk", "withEntry": true)", {"Way", "Desk"}},
      {R"("withEntry": true)", {"Way", "Desk", "Drawer", "Lamp", "Train"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bounds);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [
        {"include": "areas/Study.json", )") + c.bounds + "}]}]}]}");
    std::string why;
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(Targets(*file), c.targets);
  }
}

// A play that quits where an area's script leaves it for the hub: one process includes the
// area up to the step that leaves, the next (continued at the hub) goes back in and plays the
// rest; one continued inside the area (the finale's resume) goes on after the step that came
// back in. Each bound joins a checkpoint's.
TEST_F(AutoPlayScriptFileTest, AnIncludeMayStopWhereTheAreaIsLeftOrGoOnAfterItOrItsReturn) {
  Write("areas/Study.json", R"({"scripts": [{"name": "Study", "sections": [{"steps": [
    {"kind": "FocusFace", "target": "Way", "entry": true},
    {"kind": "FocusFace", "target": "Desk", "until": {"checkpoint": "Desk"}},
    {"kind": "FocusFace", "target": "Out", "leaves": true},
    {"kind": "FocusFace", "target": "Door"},
    {"kind": "FocusFace", "target": "In", "returns": true},
    {"kind": "FocusFace", "target": "Lamp", "until": {"checkpoint": "Lamp"}},
    {"kind": "FocusFace", "target": "Train"}]}]}]})");
  struct Case {
    const char* bounds;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {R"("throughLeave": true)", {"Desk", "Out"}},
      {R"("afterLeave": true)", {"Door", "In", "Lamp", "Train"}},
      {R"("afterReturn": true)", {"Lamp", "Train"}},
      {R"("afterLeave": true, "through": "Lamp")", {"Door", "In", "Lamp"}},
      {R"("after": "Desk", "throughLeave": true)", {"Out"}},
      {R"("throughLeave": false)", {"Desk", "Out", "Door", "In", "Lamp", "Train"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bounds);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [
        {"include": "areas/Study.json", )") + c.bounds + "}]}]}]}");
    std::string why;
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(Targets(*file), c.targets);
  }
  // A bound the included steps do not hold refuses the file.
  const Case refused[] = {
      {R"("through": "Desk", "afterLeave": true)", {"has no step that leaves the area (\"leaves\": true) among the steps kept"}},
      {R"("after": "Lamp", "afterReturn": true)", {"has no step that comes back into the area (\"returns\": true) among the steps kept"}},
      {R"("throughLeave": 1)", {"\"throughLeave\" must be true or false"}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.bounds);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [
        {"include": "areas/Study.json", )") + c.bounds + "}]}]}]}");
    std::string why;
    EXPECT_FALSE(Load("play.json", &why));
    EXPECT_NE(why.find(c.targets.front()), std::string::npos) << why;
  }
  Write("areas/Garden.json", kGarden);
  Write("areas/Well.json", kWell);
  Write("play.json", R"({"scripts": [{"name": "Play", "sections": [{"steps": [
      {"include": "areas/Garden.json", "throughLeave": true}]}]}]})");
  std::string why;
  EXPECT_FALSE(Load("play.json", &why));
  EXPECT_NE(why.find("has no step that leaves the area (\"leaves\": true)"), std::string::npos) << why;
  EXPECT_EQ(why.find("among the steps kept"), std::string::npos) << why;
}

// An area's second script plays the area in another order by parts of its first, from the same
// file: the file is read once, and the second script's own entry stands in for the first's.
// Another file includes the second as it would the first, its bounds found in the steps the
// second took from the first.
TEST_F(AutoPlayScriptFileTest, AScriptMayIncludeAnEarlierScriptOfItsOwnFile) {
  Write("areas/Study.json", R"({"scripts": [
    {"name": "Study", "sections": [{"steps": [
      {"kind": "FocusFace", "target": "Way", "entry": true},
      {"kind": "FocusFace", "target": "Desk", "until": {"checkpoint": "Desk"}},
      {"kind": "FocusFace", "target": "Lamp", "until": {"checkpoint": "Lamp"}},
      {"kind": "FocusFace", "target": "Train", "until": {"checkpoint": "Train"}},
      {"kind": "FocusFace", "target": "Door"}]}]},
    {"name": "StudyTrainFirst", "sections": [{"steps": [
      {"kind": "FocusFace", "target": "Back", "entry": true},
      {"include": "Study.json", "script": "Study", "through": "Desk"},
      {"kind": "FocusFace", "target": "Train", "until": {"checkpoint": "Train"}},
      {"kind": "FocusFace", "target": "Lamp", "until": {"checkpoint": "Lamp"}},
      {"include": "Study.json", "script": "Study", "after": "Train"}]}]}]})");
  std::string why;
  std::optional<AutoPlayScriptFile> area = Load("areas/Study.json", &why);
  ASSERT_TRUE(area) << why;
  ASSERT_EQ(area->scripts.size(), 2u);
  std::vector<std::string> played;
  for (const AutoPlayStep& step : area->scripts[1].sections.at(0).steps)
    played.push_back(step.target);
  EXPECT_EQ(played, (std::vector<std::string>{"Back", "Desk", "Train", "Lamp", "Door"}));
  struct Case {
    const char* bounds;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {R"("through": "Desk")", {"Desk"}},
      {R"("after": "Desk")", {"Train", "Lamp", "Door"}},
      {R"("withEntry": true, "through": "Train")", {"Back", "Desk", "Train"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bounds);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [
        {"include": "areas/Study.json", "script": "StudyTrainFirst", )") +
                           c.bounds + "}]}]}]}");
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(Targets(*file), c.targets);
  }
  // Only a script read before: one that names itself or a later one would read the file again,
  // and again, to the depth limit.
  for (const char* name : {"Self", "Later"}) {
    SCOPED_TRACE(name);
    Write("areas/Loop.json", std::string(R"({"scripts": [
      {"name": "Self", "sections": [{"steps": [{"include": "Loop.json", "script": ")") +
                                 name + R"("}]}]},
      {"name": "Later", "sections": [{"steps": []}]}]})");
    EXPECT_FALSE(Load("areas/Loop.json", &why));
    EXPECT_NE(why.find("includes nest more than 4 deep"), std::string::npos) << why;
  }
}

TEST_F(AutoPlayScriptFileTest, AnIncludeThatCannotBeFollowedRefusesTheFileNamingWhy) {
  Write("areas/Garden.json", kGarden);
  Write("areas/Well.json", kWell);
  Write("areas/Two.json", R"({"scripts": [{"name": "A", "sections": [{"steps": []}]},
                                          {"name": "B", "sections": [{"steps": []}]}]})");
  Write("areas/Sections.json", R"({"scripts": [{"name": "S", "sections": [{"steps": []},
                                                                        {"steps": []}]}]})");
  Write("areas/Self.json", R"({"scripts": [{"name": "Play", "sections": [{"steps": [{"include": "Self.json"}]}]}]})");
  struct Case {
    const char* step;
    const char* says;
  };
  const Case cases[] = {
      {R"({"include": "../secret.json"})", "must be a relative path without '..' segments"},
      {R"({"include": "/etc/passwd"})", "must be a relative path"},
      {R"({"include": "areas/None.json"})", "cannot read"},
      {R"({"include": "areas/Garden.json", "script": "Kitchen"})", "has no script named 'Kitchen'"},
      {R"({"include": "areas/Two.json"})", "holds several scripts: name one"},
      {R"({"include": "areas/Sections.json"})", "has 2 sections; only one can be included"},
      {R"({"include": "areas/Sections.json", "section": 3})", "\"section\" must be a number from 1 to 2"},
      {R"({"include": "areas/Sections.json", "section": 0})", "\"section\" must be a number from 1 to 2"},
      {R"({"include": "areas/Sections.json", "section": "2"})", "\"section\" must be a number from 1 to 2"},
      {R"({"include": "areas/Self.json"})", "includes nest more than 4 deep"},
      {R"({"include": "areas/Garden.json", "through": "Gate"})",
       "has no step waiting for the checkpoint 'Gate'"},
      {R"({"include": "areas/Garden.json", "after": 2})", "\"after\" must be a text"},
      {R"({"include": "areas/Garden.json", "withEntry": 1})", "\"withEntry\" must be true or false"},
      {R"({"include": "areas/Well.json", "wait": 1})", "unknown key \"wait\""},
      {R"({"include": 3})", "\"include\" must be a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Write("play.json",
          std::string(R"({"prefabs": {"AutoPlay/Tap": {"components": [{"type": "AutoPlayTapObject"}]}},
                         "scripts": [{"name": "Play", "sections": [{"steps": [)") +
              c.step + "]}]}]}");
    std::string why;
    EXPECT_FALSE(Load("play.json", &why));
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    EXPECT_NE(why.find("step 1"), std::string::npos) << why;
  }
}

// A script that starts in the scene showing (the opening's, from the front end) finds none of
// it when it is included in a script that starts with a fresh game scene: refused, naming it.
TEST_F(AutoPlayScriptFileTest, AScriptThatStartsInTheSceneShowingIsIncludedOnlyBySuch) {
  Write("areas/Opening.json", R"({"scripts": [{"name": "Opening", "start": "showing",
    "sections": [{"steps": [{"kind": "FocusFace", "target": "Door"}]}]}]})");
  for (const char* start : {"", R"("start": "gameScene", )", R"("start": "showing", )"}) {
    SCOPED_TRACE(start);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", )") + start +
                           R"("sections": [{"steps": [{"include": "areas/Opening.json"}]}]}]})");
    std::string why;
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    if (std::string(start).find("showing") != std::string::npos) {
      ASSERT_TRUE(file) << why;
      EXPECT_EQ(Targets(*file), std::vector<std::string>{"Door"});
      continue;
    }
    EXPECT_FALSE(file);
    EXPECT_NE(why.find("step 1: the script 'Opening' of '" +
                       (folder_ / "areas" / "Opening.json").string() +
                       "' starts in the scene showing (\"start\": \"showing\"): the script that "
                       "includes it must start so too"),
              std::string::npos)
        << why;
  }
}

// A key given twice would keep one of its values without a word: "scripts" twice plays one list
// of scripts, a prefab's key twice builds what the scene reader refuses. Refused with the file,
// line and column, in the file itself and in one it includes.
TEST_F(AutoPlayScriptFileTest, AKeyGivenTwiceRefusesTheFileNamingWhereItStands) {
  Write("areas/Twice.json",
        "{\"scripts\": [{\"name\": \"A\", \"sections\": [{\"steps\": []}]}],\n"
        " \"startDelay\": 1, \"startDelay\": 2}");
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"{\"scripts\": [{\"name\": \"A\", \"sections\": []}],\n"
       " \"scripts\": [{\"name\": \"B\", \"sections\": []}]}",
       "play.json:2:2: the key 'scripts' is given again in the same object (first at line 1, "
       "column 2)"},
      {"{\"prefabs\": {\"AutoPlay/Tap\": {\"components\": [],\n"
       "   \"components\": [{\"type\": \"AutoPlayTapObject\"}]}},\n"
       " \"scripts\": [{\"name\": \"A\", \"sections\": []}]}",
       "play.json:2:4: the key 'components' is given again"},
      {"{\"prefabs\": {\"AutoPlay/Hook\": {\"components\": [{\"type\": \"AutoPlayDriveSlider\",\n"
       "   \"fields\": {\"fraction\": 1, \"fraction\": 0}}]}},\n"
       " \"scripts\": [{\"name\": \"A\", \"sections\": []}]}",
       "play.json:2:30: the key 'fraction' is given again in the same object (first at line 2, "
       "column 15)"},
      {"{\"scripts\": [{\"name\": \"A\", \"sections\": [{\"steps\": [\n"
       "  {\"include\": \"areas/Twice.json\"}]}]}]}",
       "Twice.json:2:19: the key 'startDelay' is given again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("play.json", c.text);
    std::string why;
    EXPECT_FALSE(Load("play.json", &why));
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
}

// A script is asked for by name on the command line and listed one a line for the playthrough,
// which plays each name in a process of its own: a name missing, used twice or broken over two
// lines used to be taken, and the playthrough then played a script twice or asked for names the
// file did not have.
TEST(AutoPlayScriptFileNameTest, EveryScriptHasANameOfItsOwnOnOneLine) {
  struct Case {
    const char* scripts;
    const char* says;  // empty: taken
  };
  const Case cases[] = {
      {R"({"name": "A", "sections": []}, {"name": "B", "sections": []})", ""},
      {R"({"sections": []})", "script 1: a script needs a \"name\""},
      {R"({"name": "", "sections": []})", "script 1: a script needs a \"name\""},
      {R"({"name": "A", "sections": []}, {"name": "A", "sections": []})",
       "script 2: the name 'A' is script 1's too; each script has a name of its own"},
      {R"({"name": "Play\nContinue", "sections": []})",
       "script 1: the name \"Play\\nContinue\" holds a line break"},
      {R"({"name": "Play\r", "sections": []})", "the name \"Play\\r\" holds a line break"},
      {R"({"name": "Tab\tbed", "sections": []})", "holds a line break or another control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scripts);
    std::string why;
    std::optional<AutoPlayScriptFile> file =
        AutoPlayScriptFile::Parse(std::string(R"({"scripts": [)") + c.scripts + "]}", &why);
    EXPECT_EQ(file.has_value(), *c.says == '\0') << why;
    if (*c.says != '\0') {
      EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
  }
}

// The checkpoints a play is not meant to reach are listed with their reasons; an entry the
// account could not use is refused with where it is, and an included file's list joins.
TEST_F(AutoPlayScriptFileTest, SetAsideCheckpointsNeedAReasonAndJoinFromIncludes) {
  struct Case {
    const char* set_aside;
    const char* says;  // empty: taken
  };
  const Case cases[] = {
      {R"([{"checkpoint": "A", "why": "a developer command saves it"}])", ""},
      {R"({"checkpoint": "A"})", "\"setAside\""},
      {R"([{"checkpoint": "A"}])", "set-aside checkpoint 1: needs a checkpoint name"},
      {R"([{"checkpoint": "", "why": "x"}])", "set-aside checkpoint 1: needs"},
      {R"([{"checkpoint": "A\nB", "why": "x"}])", "on one line"},
      {R"([{"checkpoint": "A", "why": 3}])", "\"why\" must be a text"},
      {R"([{"checkpoint": "A", "why": "x", "reason": "y"}])", "unknown key \"reason\""},
      {R"([{"checkpoint": "A", "why": "x"}, {"checkpoint": "A", "why": "y"}])",
       "set-aside checkpoint 2: 'A' is set aside twice"},
      {R"(["A"])", "set-aside checkpoint 1: must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set_aside);
    std::string why;
    std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Parse(
        std::string(R"({"setAside": )") + c.set_aside +
            R"(, "scripts": [{"name": "A", "sections": []}]})",
        &why);
    EXPECT_EQ(file.has_value(), *c.says == '\0') << why;
    if (*c.says != '\0') {
      EXPECT_NE(why.find(c.says), std::string::npos) << why;
    } else {
      ASSERT_EQ(file->set_aside.size(), 1u);
      EXPECT_EQ(file->set_aside[0].why, "a developer command saves it");
    }
  }

  Write("areas/Well.json", R"({"setAside": [{"checkpoint": "Deep", "why": "a fault path"},
      {"checkpoint": "Dry", "why": "the well's own"}],
    "scripts": [{"name": "Well", "sections": [{"steps": [{"kind": "FocusFace", "target": "W"}]}]}]})");
  Write("play.json", R"({"setAside": [{"checkpoint": "Dry", "why": "the whole play's"}],
    "scripts": [{"name": "Whole", "sections": [{"steps": [{"include": "areas/Well.json"}]}]}]})");
  std::string why;
  std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
  ASSERT_TRUE(file) << why;
  ASSERT_EQ(file->set_aside.size(), 2u);
  EXPECT_EQ(file->set_aside[0].checkpoint, "Dry");
  EXPECT_EQ(file->set_aside[0].why, "the whole play's") << "the including file's own stays";
  EXPECT_EQ(file->set_aside[1].checkpoint, "Deep");
}

// Includes nest at most 4 deep, but each level multiplies: four files of 50 steps each including
// the next used to make 6,250,000 steps (minutes and a gigabyte to list the scripts). A file holds
// at most kMaxSteps, its includes' steps counted.
TEST_F(AutoPlayScriptFileTest, AFileOfMoreStepsThanTheLimitWithItsIncludesIsRefused) {
  ASSERT_EQ(AutoPlayScriptFile::kMaxSteps, 10000u);
  auto steps_file = [](int count, const std::string& step) {
    std::string text = R"({"scripts": [{"name": "S", "sections": [{"steps": [)";
    for (int i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + step;
    return text + "]}]}]}";
  };
  const std::string focus = R"({"kind": "FocusFace", "target": "F"})";
  // Four files of 50 steps, each step of the first three an include of the next.
  Write("areas/D.json", steps_file(50, focus));
  Write("areas/C.json", steps_file(50, R"({"include": "D.json"})"));
  Write("areas/B.json", steps_file(50, R"({"include": "C.json"})"));
  Write("A.json", steps_file(50, R"({"include": "areas/B.json"})"));
  std::string why;
  EXPECT_FALSE(Load("A.json", &why));
  EXPECT_NE(why.find("the file holds more than 10000 steps, its includes' steps counted; that is "
                     "the most a script file may hold"),
            std::string::npos)
      << why;
  EXPECT_NE(why.find("B.json"), std::string::npos) << why;  // the file that passed the limit

  // Exactly the limit is taken; one step more is not, in the file's own steps or an include's.
  Write("areas/Hundred.json", steps_file(100, focus));
  Write("Full.json", steps_file(100, R"({"include": "areas/Hundred.json"})"));
  std::optional<AutoPlayScriptFile> full = Load("Full.json", &why);
  ASSERT_TRUE(full) << why;
  EXPECT_EQ(full->scripts[0].sections[0].steps.size(), 10000u);
  std::string over = steps_file(100, R"({"include": "areas/Hundred.json"})");
  over.insert(over.find("]}]}]}"), ", " + focus);
  Write("Over.json", over);
  EXPECT_FALSE(Load("Over.json", &why));
  EXPECT_NE(why.find("Over.json: script 1, section 1, step 101: the file holds more than 10000"),
            std::string::npos)
      << why;
  Write("Many.json", steps_file(10001, focus));
  EXPECT_FALSE(Load("Many.json", &why));
  EXPECT_NE(why.find("step 10001: the file holds more than 10000 steps"), std::string::npos) << why;
}

// A file is read whole before it is checked: 160,000 empty scripts took 47 s to list (each name
// was compared with every one before it) and a million empty sections 545 MB. Scripts and
// sections have limits of their own beside the steps', and the step limit counts a file's own
// entries too, so that includes adding nothing cannot pile up without end. Each is refused as
// it passes, naming where.
TEST_F(AutoPlayScriptFileTest, AFileOfMoreScriptsOrSectionsThanTheLimitsIsRefusedWhereItPasses) {
  ASSERT_EQ(AutoPlayScriptFile::kMaxScripts, 1000u);
  ASSERT_EQ(AutoPlayScriptFile::kMaxSections, 10000u);
  auto list = [](size_t count, const std::string& item) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + item;
    return text;
  };
  auto scripts = [&](size_t count, const std::string& sections) {
    std::string text = R"({"scripts": [)";
    for (size_t i = 0; i < count; ++i)
      text += (i > 0 ? ", " : "") + std::string(R"({"name": "S)") + std::to_string(i) +
              R"(", "sections": [)" + sections + "]}";
    return text + "]}";
  };
  Write("areas/Empty.json", scripts(1, R"({"steps": []})"));
  struct Case {
    std::string text;
    const char* says;  // empty: taken
  };
  const Case cases[] = {
      {scripts(1000, ""), ""},
      {scripts(1001, ""),
       "play.json: script 1001: the file holds more than 1000 scripts; that is the most a script "
       "file may hold"},
      {scripts(2, list(5000, "{}")), ""},
      {scripts(3, list(5000, "{}")),
       "play.json: script 3, section 1: the file holds more than 10000 sections"},
      // An include of an empty section adds no step, but it is an entry of the file.
      {scripts(1, R"({"steps": [)" + list(10000, R"({"include": "areas/Empty.json"})") + "]}"), ""},
      {scripts(1, R"({"steps": [)" + list(10001, R"({"include": "areas/Empty.json"})") + "]}"),
       "play.json: script 1, section 1, step 10001: the file holds more than 10000 steps"},
      // Lists of that name elsewhere are not the file's scripts.
      {R"({"prefabs": {"P": {"scripts": [)" + list(2000, "{}") + R"(]}}, "scripts": [{"name":
           "A", "sections": []}]})",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    Write("play.json", c.text);
    std::string why;
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    EXPECT_EQ(file.has_value(), *c.says == '\0') << why;
    if (*c.says != '\0') {
      EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
  }
}

// A section's developer save is joined to the developer-save folder: a path of its own choosing
// loaded a save from anywhere. It is a file name there, on one line: a separator, which once
// passed, leads into a folder that may be a link to anywhere.
TEST(AutoPlayScriptFileDevSaveTest, ADeveloperSaveIsANameUnderItsFolder) {
  struct Case {
    const char* dev_save;
    bool taken;
  };
  const Case cases[] = {
      {"", true},
      {"Attic", true},
      {"Attic2.save", true},
      {"Areas/Attic2", false},
      {"sub/dev", false},
      {"sub\\dev", false},
      {"../../../../elsewhere/dev", false},
      {"/tmp/dev", false},
      {"Areas/../../dev", false},
      {"C:dev", false},
      {"Attic\n[error] forged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dev_save);
    std::string why;
    std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Parse(
        std::string(R"({"scripts": [{"name": "A", "sections": [{"devSave": )") +
            nlohmann::json(c.dev_save).dump() + R"(, "steps": []}]}]})",
        &why);
    EXPECT_EQ(file.has_value(), c.taken) << why;
    if (!c.taken) {
      EXPECT_NE(why.find("script 1, section 1: the developer save"), std::string::npos) << why;
      EXPECT_NE(why.find("must be a name under the developer-save folder"), std::string::npos)
          << why;
      EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
  }
}

// An include's path is checked as text (no '..', not absolute), but a folder of the content
// that is a symbolic link led out of it all the same.
TEST_F(AutoPlayScriptFileTest, AnIncludeDoesNotFollowASymbolicLinkOutOfTheScriptsFolder) {
  const fs::path outside = folder_.string() + "_outside";
  fs::create_directories(outside);
  std::ofstream(outside / "Secret.json") << kWell;
  fs::create_directory_symlink(outside, folder_ / "linked");
  fs::create_symlink(outside / "Secret.json", folder_ / "areas" / "Secret.json");
  // A link that stays inside is followed.
  Write("areas/Well.json", kWell);
  fs::create_symlink(folder_ / "areas" / "Well.json", folder_ / "Inner.json");
  for (const char* include : {"linked/Secret.json", "areas/Secret.json", "Inner.json"}) {
    SCOPED_TRACE(include);
    Write("play.json", std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [
        {"include": ")") + include +
                           R"("}]}]}]})");
    std::string why;
    std::optional<AutoPlayScriptFile> file = Load("play.json", &why);
    if (std::string(include) == "Inner.json") {
      EXPECT_TRUE(file) << why;
      continue;
    }
    EXPECT_FALSE(file);
    EXPECT_NE(why.find(std::string("step 1: the included file '") + include +
                       "' lies outside the folder"),
              std::string::npos)
        << why;
    // The link to mend is named.
    const fs::path link = std::string(include) == "linked/Secret.json"
                              ? folder_ / "linked"
                              : folder_ / "areas" / "Secret.json";
    EXPECT_NE(why.find("(the symbolic link '" + link.string() + "' leads out of '"),
              std::string::npos)
        << why;
  }
  fs::remove_all(outside);
}

// A step may wait for a named puzzle item to be active or solved; the name must be given.
TEST(AutoPlayScriptFileConditionTest, AStepMayWaitForAPuzzleItemActiveOrSolved) {
  auto parse = [](const std::string& until, std::string* why) {
    return AutoPlayScriptFile::Parse(
        R"({"scripts": [{"name": "Play", "sections": [{"steps": [{"kind": 1, "until": )" + until +
            "}]}]}]}",
        why);
  };
  const std::pair<const char*, AutoPlayCondition::Kind> kTaken[] = {
      {R"({"active": "Ring"})", AutoPlayCondition::Kind::kActive},
      {R"({"solved": "Ring"})", AutoPlayCondition::Kind::kSolved}};
  for (const auto& [until, kind] : kTaken) {
    SCOPED_TRACE(until);
    std::string why;
    std::optional<AutoPlayScriptFile> file = parse(until, &why);
    ASSERT_TRUE(file) << why;
    const AutoPlayCondition& read = file->scripts[0].sections[0].steps[0].until;
    EXPECT_EQ(read.kind, kind);
    EXPECT_EQ(read.name, "Ring");
  }
  for (const char* until : {R"({"solved": ""})", R"({"active": true})", R"({"awake": "Ring"})"}) {
    SCOPED_TRACE(until);
    std::string why;
    EXPECT_FALSE(parse(until, &why));
    EXPECT_NE(why.find(R"({"active": OBJECT} or {"solved": OBJECT})"), std::string::npos) << why;
  }
}

TEST(AutoPlayScriptFileConditionTest, AStepMayWaitForFreeInputAndOnlyForTrue) {
  std::string why;
  std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Parse(
      R"({"scripts": [{"name": "Play", "sections": [{"steps": [{"kind": 1, "until": {"inputFree": true}}]}]}]})",
      &why);
  ASSERT_TRUE(file) << why;
  EXPECT_EQ(file->scripts[0].sections[0].steps[0].until.kind,
            AutoPlayCondition::Kind::kInputFree);
  for (const char* until : {R"({"inputFree": false})", R"({"inputFree": "yes"})"}) {
    SCOPED_TRACE(until);
    EXPECT_FALSE(AutoPlayScriptFile::Parse(
        std::string(R"({"scripts": [{"name": "Play", "sections": [{"steps": [{"kind": 1, "until": )") + until +
            "}]}]}]}",
        &why));
    EXPECT_NE(why.find("{\"inputFree\": true}"), std::string::npos) << why;
  }
}

// Every number of a touch action that sizes its gesture is held to its range as the file is
// read, in a prefab's child too: the gesture is built whole before it plays, and a hold of two
// billion frames filled the memory. The ends of each range are taken.
TEST(AutoPlayScriptFileGestureTest, AGesturesNumbersOutsideTheirRangesRefuseTheFile) {
  struct Case {
    const char* component;
    const char* says;  // empty: taken
  };
  const Case cases[] = {
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": 2147483647}})",
       "AutoPlaySpinObject: \"frames\" must be a whole number from 1 to 10000, not 2147483647"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": 0}})",
       "\"frames\" must be a whole number from 1 to 10000, not 0"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": -1}})",
       "\"frames\" must be a whole number from 1 to 10000, not -1"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"turns": 1e308}})",
       "\"turns\" must be a number from 0.01 to 1000, not 1e+308"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"turns": 0}})",
       "\"turns\" must be a number from 0.01"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"radius": 0}})",
       "\"radius\" must be a number from 1 to 10000, not 0"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"seconds": -1}})",
       "\"seconds\" must be a number from 0 to 3600, not -1"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": "many"}})", "not \"many\""},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": 2.5}})", "not 2.5"},
      {R"({"type": "AutoPlayTapObject", "fields": {"holdFrames": 2147483647}})",
       "AutoPlayTapObject: \"holdFrames\" must be a whole number from 1 to 10000, not 2147483647"},
      {R"({"type": "AutoPlayTapObject", "fields": {"holdFrames": 0}})", "\"holdFrames\""},
      {R"({"type": "AutoPlayTapObject", "fields": {"taps": 3}})",
       "\"taps\" must be a whole number from 1 to 2, not 3"},
      {R"({"type": "AutoPlayPinchFace", "fields": {"scale": 0}})",
       "\"scale\" must be a number from 0.01 to 100, not 0"},
      {R"({"type": "AutoPlayPinchFace", "fields": {"frames": 10001}})", "\"frames\""},
      {R"({"type": "AutoPlayDragObject", "fields": {"to": "B", "frames": -8}})", "\"frames\""},
      {R"({"type": "AutoPlayDragInventory", "fields": {"frames": 1000000000}})", "\"frames\""},
      {R"({"type": "AutoPlayDismissMessage", "fields": {"x": 2}})",
       "\"x\" must be a number from 0 to 1, not 2"},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": 1, "turns": 0.01, "radius": 1,
          "seconds": 0}})",
       ""},
      {R"({"type": "AutoPlaySpinObject", "fields": {"frames": 10000, "turns": 1000,
          "radius": 10000, "seconds": 3600}})",
       ""},
      {R"({"type": "AutoPlayTapObject", "fields": {"holdFrames": 1, "taps": 2}})", ""},
      {R"({"type": "AutoPlayDismissMessage", "fields": {"x": 0, "y": 1}})", ""},
  };
  for (const Case& c : cases) {
    for (bool in_child : {false, true}) {
      SCOPED_TRACE(std::string(c.component) + (in_child ? " in a child" : ""));
      const std::string object =
          in_child ? std::string(R"({"children": [{"name": "Hand", "components": [)") +
                         c.component + "]}]}"
                   : std::string(R"({"components": [)") + c.component + "]}";
      std::string why;
      std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Parse(
          R"({"prefabs": {"AutoPlay/Gesture": )" + object +
              R"(}, "scripts": [{"name": "A", "sections": [{"steps": []}]}]})",
          &why, "play.json");
      if (*c.says == '\0') {
        EXPECT_TRUE(file) << why;
        continue;
      }
      EXPECT_FALSE(file);
      EXPECT_NE(why.find(c.says), std::string::npos) << why;
      EXPECT_NE(why.find("the prefab 'AutoPlay/Gesture'"), std::string::npos) << why;
    }
  }
}

// The refusal names where the number stands, in the file that holds it: an included file's
// prefabs are read, and held to the ranges, with that file.
TEST_F(AutoPlayScriptFileTest, AGesturesNumberOutOfRangeIsNamedWhereItStands) {
  Write("areas/Spin.json", R"({"prefabs": {"AutoPlay/Spin": {"components": [
  {"type": "AutoPlaySpinObject", "fields": {"radius": 12, "frames": 0}}]}},
  "scripts": [{"name": "Spin", "sections": [{"steps": []}]}]})");
  Write("play.json", R"({"scripts": [{"name": "Play", "sections": [{"steps": [
    {"include": "areas/Spin.json"}]}]}]})");
  std::string why;
  EXPECT_FALSE(Load("play.json", &why));
  EXPECT_NE(why.find((folder_ / "areas" / "Spin.json").string() +
                     ":2:59: the prefab 'AutoPlay/Spin', AutoPlaySpinObject: \"frames\" must be a "
                     "whole number from 1 to 10000, not 0"),
            std::string::npos)
      << why;
}

}  // namespace
}  // namespace cindral
