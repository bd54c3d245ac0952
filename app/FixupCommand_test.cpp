#include "app/FixupCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

using engine::Str;
using nlohmann::json;

// A lamp prefab with its own mesh, collider and bulb (and two shades, which no old child can
// be matched to), and a level whose two placeholder lamps it replaces.
constexpr const char* kPrefab = R"({"name": "Lamp", "components": [
    {"type": "MeshFilter"}, {"type": "MeshRenderer"},
    {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}],
  "children": [{"name": "Bulb"}, {"name": "Shade"}, {"name": "Shade"}]})";

constexpr const char* kScene = R"({"name": "Level", "settings": {"kept": true}, "objects": [
  {"name": "Level", "children": [
    {"name": "LampA", "layer": 5, "transform": {"position": [1, 2, 3]}, "components": [
        {"type": "MeshFilter"},
        {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
        {"type": "ColliderToggle", "fields": {"target": "/Level/LampA#BoxCollider"}}],
      "children": [
        {"name": "Bulb", "components": [{"type": "ColliderToggle"}]},
        {"name": "Marker", "tag": "KeepOnReplace", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "ColliderToggle", "fields": {"target": "/Level/LampA#BoxCollider"}}]},
        {"name": "Extra", "components": [{"type": "ColliderToggle"}]},
        {"name": "Shade", "components": [{"type": "ColliderToggle"}]}]},
    {"name": "LampB"},
    {"name": "Switch", "components": [
        {"type": "ColliderToggle", "fields": {"target": "/Level/LampA#BoxCollider"}}]}]}]})";

class FixupCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("cindral-fixup-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "resources" / "Props");
    std::ofstream(folder_ / "resources" / "Props" / "Lamp.json") << kPrefab;
    std::ofstream(ScenePath()) << kScene;
    options_.scene_file = ScenePath();
    options_.prefab = "Props/Lamp";
    options_.targets = {"/Level/LampA", "/Level/LampB"};
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string ScenePath() const { return (folder_ / "level.scene.json").string(); }
  std::string FileText() const {
    std::ifstream in(ScenePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  json File() const { return json::parse(FileText()); }

  static const json& Child(const json& object, const std::string& name) {
    for (const json& c : object["children"])
      if (c["name"] == name) return c;
    static const json none;
    ADD_FAILURE() << "no child " << name;
    return none;
  }
  static std::vector<std::string> Types(const json& object) {
    std::vector<std::string> out;
    for (const json& c : object["components"]) out.push_back(c["type"]);
    return out;
  }
  static std::vector<std::string> ChildNames(const json& object) {
    std::vector<std::string> out;
    for (const json& c : object["children"]) out.push_back(c["name"]);
    return out;
  }

  fs::path folder_;
  FixupOptions options_;
};

TEST_F(FixupCommandTest, ReplacesTheTargetsKeepingTheirSetUpAndRepairsReferences) {
  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten);
  json file = File();
  EXPECT_EQ(file["settings"], json({{"kept", true}}));
  const json& level = file["objects"][0];
  EXPECT_EQ(ChildNames(level), (std::vector<std::string>{"LampA", "LampB", "Switch"}));

  const json& a = Child(level, "LampA");
  EXPECT_EQ(a["layer"], 5);
  EXPECT_EQ(a["transform"]["position"], json::array({1.0, 2.0, 3.0}));
  // The prefab's mesh and renderer, one collider with the old size, the old script.
  EXPECT_EQ(Types(a), (std::vector<std::string>{"MeshFilter", "MeshRenderer", "BoxCollider",
                                                "ColliderToggle"}));
  EXPECT_EQ(a["components"][2]["fields"]["size"], json::array({2.0, 2.0, 2.0}));
  EXPECT_EQ(a["components"][3]["fields"]["target"], "/Level/LampA#BoxCollider");
  // The prefab's children; the kept child is made with its script; the rest is dropped.
  EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"Bulb", "Shade", "Shade", "Marker"}));
  EXPECT_EQ(Types(Child(a, "Bulb")), (std::vector<std::string>{"ColliderToggle"}));
  const json& marker = Child(a, "Marker");
  EXPECT_EQ(marker["tag"], "KeepOnReplace");
  EXPECT_EQ(marker["transform"]["position"], json::array({0.0, 1.0, 0.0}));
  EXPECT_EQ(marker["components"][0]["fields"]["target"], "/Level/LampA#BoxCollider");
  for (const json& shade : a["children"]) {
    if (shade["name"] == "Shade") {
      EXPECT_FALSE(shade.contains("components"));
    }
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "has 2 children named 'Shade'"));

  EXPECT_EQ(Types(Child(level, "LampB")),
            (std::vector<std::string>{"MeshFilter", "MeshRenderer", "BoxCollider"}));
  EXPECT_EQ(Child(level, "Switch")["components"][0]["fields"]["target"],
            "/Level/LampA#BoxCollider");
}

TEST_F(FixupCommandTest, WithoutRepairTheOldReferencesAreLost) {
  options_.fix_references = false;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten);
  json file = File();
  const json& level = file["objects"][0];
  EXPECT_NE(Child(level, "Switch")["components"][0]["fields"]["target"],
            "/Level/LampA#BoxCollider");
}

TEST_F(FixupCommandTest, AReferenceRootLimitsTheRepair) {
  options_.reference_root = "/Level/Switch";
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten);
  json file = File();
  const json& level = file["objects"][0];
  EXPECT_EQ(Child(level, "Switch")["components"][0]["fields"]["target"],
            "/Level/LampA#BoxCollider");
  // Not repaired, the reference is empty: the default, which the entry leaves out.
  EXPECT_FALSE(Child(level, "LampA")["components"][3].contains("fields"));
}

TEST_F(FixupCommandTest, UnusableInputLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    FixupOptions options;
  };
  FixupOptions no_target = options_;
  no_target.targets = {"/Level/LampA", "/Level/Nowhere"};
  FixupOptions no_prefab = options_;
  no_prefab.prefab = "Props/Missing";
  FixupOptions unsafe_prefab = options_;
  unsafe_prefab.prefab = "../level.scene";
  FixupOptions no_root = options_;
  no_root.reference_root = "/Level/Nowhere";
  FixupOptions nothing = options_;
  nothing.targets.clear();
  FixupOptions nested = options_;
  nested.targets = {"/Level/LampA/Bulb", "/Level/LampA"};
  FixupOptions twice = options_;
  twice.targets = {"/Level/LampB", "/Level/LampB"};
  for (const Case& c : {Case{"missing target", no_target}, Case{"missing prefab", no_prefab},
                        Case{"unsafe prefab path", unsafe_prefab}, Case{"missing root", no_root},
                        Case{"no target", nothing}, Case{"a target inside another", nested},
                        Case{"a target twice", twice}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FixupCommand::Run(c.options), FixupCommand::kUnusable);
    EXPECT_EQ(FileText(), kScene);
  }
  // Prefabs that cannot be used, or not copied whole: refused before anything is written.
  struct Prefab {
    const char* text;
    const char* names;
  };
  const Prefab prefabs[] = {
      {R"({"objects": []})", "must hold exactly one object"},
      {R"({"name": "Lamp", "components": [{"type": "NoSuchComponent"}]})",
       "/Lamp: the component \"NoSuchComponent\" of an unknown type"},
      {R"({"name": "Lamp", "children": [{"name": "Bulb", "components": [
          {"type": "ColliderToggle", "fields": {"targte": null}}]}]})",
       "/Lamp/Bulb#ColliderToggle: the unknown field 'targte'"},
  };
  for (const Prefab& prefab : prefabs) {
    SCOPED_TRACE(prefab.text);
    std::ofstream(folder_ / "resources" / "Props" / "Lamp.json") << prefab.text;
    engine::LogCapture log;
    EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, prefab.names)) << log.Dump();
    EXPECT_EQ(FileText(), kScene);
  }
}

// A key given twice anywhere in the prefab or the scene keeps one value without a word: the
// copies would carry it into a scene the game refuses, and the tool would rewrite an entry other
// than the one meant. Refused with the file, line and column; the scene is left as it was.
TEST_F(FixupCommandTest, AKeyGivenTwiceInThePrefabOrTheSceneKeepsTheFile) {
  struct Case {
    const char* what;
    std::string prefab;  // empty: kPrefab
    std::string scene;   // empty: kScene
    std::string says;
  };
  const std::string prefab_file = (folder_ / "resources" / "Props" / "Lamp.json").string();
  const Case cases[] = {
      {"a field twice in the prefab",
       "{\"name\": \"Lamp\", \"components\": [\n"
       "  {\"type\": \"AudioSource\", \"fields\": {\"volume\": 0.5, \"volume\": 1}}]}",
       "",
       prefab_file + ":2:53: the key 'volume' is given again in the same object (first at "
                     "line 2, column 38)"},
      {"the components twice in the prefab",
       "{\"name\": \"Lamp\", \"components\": [],\n \"components\": [{\"type\": \"MeshFilter\"}]}",
       "", prefab_file + ":2:2: the key 'components' is given again"},
      {"the objects twice in the scene", "",
       "{\"objects\": [{\"name\": \"A\"}],\n \"objects\": [{\"name\": \"B\"}]}",
       ScenePath() + ":2:2: the key 'objects' is given again in the same object (first at line "
                     "1, column 2)"},
      {"a name twice deep in the scene", "",
       "{\"objects\": [{\"name\": \"B\", \"children\": [{\"name\": \"C\", \"name\": \"D\"}]}]}",
       ScenePath() +
           ":1:55: the key 'name' is given again in the same object (first at line 1, column 42)"},
  };
  options_.targets = {"/B"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(prefab_file) << (c.prefab.empty() ? std::string(kPrefab) : c.prefab);
    const std::string scene = c.scene.empty() ? std::string(kScene) : c.scene;
    std::ofstream(ScenePath()) << scene;
    if (c.scene.empty()) options_.targets = {"/Level/LampB"};
    engine::LogCapture log;
    EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.says)) << log.Dump();
    EXPECT_EQ(FileText(), scene);
    options_.targets = {"/B"};
  }
}

// What the replacements make may be what the file holds already (the same prefab put on the
// same object again): the file is left untouched and the tool says there was no change.
TEST_F(FixupCommandTest, AReplacementThatChangesNoByteReportsNoChange) {
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten);
  const std::string once = FileText();
  ASSERT_NE(once, kScene);
  const auto written_at = fs::last_write_time(ScenePath());
  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  EXPECT_EQ(FileText(), once);
  EXPECT_EQ(fs::last_write_time(ScenePath()), written_at);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo,
                           "objects in " + ScenePath() +
                               ": no change, the file already holds what the replacements make"))
      << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "change(s)")) << log.Dump();
}

// An old object the prefab has no place for is dropped, and named. A reference to it (or to
// one of its components) that stays in the file would be written empty: from outside the
// replaced object or from the replacement's own components, the file is then left as it was.
TEST_F(FixupCommandTest, DroppedObjectsAreNamedAndAReferenceToOneKeepsTheFile) {
  struct Case {
    const char* what;
    std::string from;  // a text of kScene
    std::string to;
    const char* refused;  // empty: written
  };
  const std::string switch_target =
      R"({"type": "ColliderToggle", "fields": {"target": "/Level/LampA#BoxCollider"}}]}]}]})";
  const Case cases[] = {
      {"nothing names them", "", "", ""},
      {"named from outside", switch_target,
       R"({"type": "ColliderToggle", "fields": {"target": "/Level/LampA/Extra#BoxCollider"}})"
       "]}]}]}",
       "/Level/Switch#ColliderToggle field 'target' names '/Level/LampA/Extra#BoxCollider', "
       "which the replacement drops"},
      {"named from the replaced object", R"("fields": {"target": "/Level/LampA#BoxCollider"}}],
      "children")",
       R"("fields": {"target": "/Level/LampA/Extra#BoxCollider"}}],
      "children")",
       "/Level/LampA#ColliderToggle field 'target' names '/Level/LampA/Extra#BoxCollider', "
       "which the replacement drops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string scene = kScene;
    if (!c.from.empty()) {
      size_t at = scene.find(c.from);
      ASSERT_NE(at, std::string::npos);
      scene.replace(at, c.from.size(), c.to);
    }
    // Extra gets a collider to be named by.
    std::string extra = R"({"name": "Extra", "components": [{"type": "ColliderToggle"}]})";
    scene.replace(scene.find(extra), extra.size(),
                  R"({"name": "Extra", "components": [{"type": "BoxCollider"}]})");
    std::ofstream(ScenePath()) << scene;
    engine::LogCapture log;
    if (*c.refused != '\0') {
      EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
      EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.refused)) << log.Dump();
      EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "is left as it was")) << log.Dump();
      EXPECT_EQ(FileText(), scene);
    } else {
      EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten);
      EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "2 object(s) dropped")) << log.Dump();
    }
    for (const char* dropped :
         {"'/Level/LampA/Extra' is dropped", "'/Level/LampA/Shade' is dropped"})
      EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, dropped)) << log.Dump();
  }
}

// A kept child made beside two of the prefab's of its name can be named by no path: a
// reference moved to it would read back as another object, so nothing is written.
TEST_F(FixupCommandTest, AReferenceThatWouldReadBackAsAnotherObjectKeepsTheFile) {
  std::string scene = kScene;
  const std::string shade = R"({"name": "Shade", "components": [{"type": "ColliderToggle"}]})";
  scene.replace(scene.find(shade), shade.size(),
                R"({"name": "Shade", "tag": "KeepOnReplace", )"
                R"("components": [{"type": "BoxCollider"}]})");
  const std::string target = R"("target": "/Level/LampA#BoxCollider"}}]}]}]})";
  scene.replace(scene.find(target), target.size(),
                R"("target": "/Level/LampA/Shade#BoxCollider"}}]}]}]})");
  std::ofstream(ScenePath()) << scene;
  engine::LogCapture log;
  EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "/Level/Switch#ColliderToggle field 'target' points at what "
                           "\"/Level/LampA/Shade#BoxCollider\" would not name again"))
      << log.Dump();
  EXPECT_EQ(FileText(), scene);
}

// A child matched by name keeps its own place, as the replaced object does; references that
// are not repaired are named as they are left empty.
TEST_F(FixupCommandTest, AMatchedChildKeepsItsPlaceAndUnrepairedReferencesAreNamed) {
  std::ofstream(folder_ / "resources" / "Props" / "Lamp.json")
      << R"({"name": "Lamp",
             "children": [{"name": "Bulb", "transform": {"position": [0, 1, 0]}}]})";
  std::string scene = kScene;
  std::string bulb = R"({"name": "Bulb", )";
  scene.replace(scene.find(bulb), bulb.size(),
                R"({"name": "Bulb", "transform": {"position": [0.5, 2, -0.2]}, )");
  // An event's call whose target is left empty: the rest of the call stays as written.
  std::string toggle = R"({"name": "Switch", "components": [)";
  scene.replace(scene.find(toggle), toggle.size(),
                toggle + R"({"type": "Button", "fields": {"onClick": {"persistentCalls": [
          {"target": "/Level/LampB", "method": "Toggle"}]}}}, )");
  std::ofstream(ScenePath()) << scene;
  options_.fix_references = false;
  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  EXPECT_NE(FileText().find(R"("transform": {"position": [0.5, 2, -0.2]})"), std::string::npos)
      << FileText();
  EXPECT_EQ(Child(File()["objects"][0], "Switch")["components"][0]["fields"]["onClick"],
            json::parse(R"({"persistentCalls": [{"target": null, "method": "Toggle"}]})"))
      << FileText();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                           "/Level/Switch#ColliderToggle field 'target' named "
                           "'/Level/LampA#BoxCollider'; not repaired, it is left empty"))
      << log.Dump();
}

// A value read from the file (the scene's or the prefab's) that the replacement did not change
// is written as it was read: its numbers, its defaults left out, a turned parent's child's place,
// an event's calls.
TEST_F(FixupCommandTest, UnchangedValuesAreWrittenAsTheyWereRead) {
  std::ofstream(folder_ / "resources" / "Props" / "Lamp.json") << R"({"name": "Lamp",
    "components": [{"type": "MeshFilter"}, {"type": "BoxCollider"},
                   {"type": "Light", "fields": {"range": 3, "intensity": 1.50}}]})";
  const std::string scene = R"({"objects": [
  {"name": "Level", "transform": {"euler": [10, 33, 0], "scale": [0.3, 0.3, 0.3]}, "children": [
    {"name": "LampA", "transform": {"position": [-1, 0.8, -0.2], "euler": [0, 90, 0]},
     "components": [
       {"type": "BoxCollider", "fields": {"size": [3, 0.10, 2.5]}},
       {"type": "Button", "fields": {"onClick": {"persistentCalls": [
         {"target": "/Level/LampA", "method": "Toggle"}]}}}]}]}]})";
  std::ofstream(ScenePath()) << scene;
  options_.targets = {"/Level/LampA"};
  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  std::string written = FileText();
  for (const char* text : {R"("transform": {"position": [-1, 0.8, -0.2], "euler": [0, 90, 0]})",
                           R"({"type": "BoxCollider", "fields": {"size": [3, 0.10, 2.5]}})",
                           R"({"type": "Light", "fields": {"range": 3, "intensity": 1.50}})",
                           R"({"persistentCalls": [{"target": "/Level/LampA", )"
                           R"("method": "Toggle"}]})"})
    EXPECT_NE(written.find(text), std::string::npos) << text << " in " << written;
  json lamp = File()["objects"][0]["children"][0];
  EXPECT_FALSE(lamp.contains("children")) << written;
  EXPECT_EQ(Types(lamp),
            (std::vector<std::string>{"MeshFilter", "BoxCollider", "Light", "Button"}));
}

// Only the replaced object's entry changes: every other byte of the demo's game scene (its
// demo components, its animation references that the tool cannot resolve, its spacing and
// numbers) stays as it was.
TEST_F(FixupCommandTest, OnTheDemosGameSceneOnlyTheReplacedObjectChanges) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path content = fs::path(source) / "content" / "demo";
  fs::copy(content / "resources", folder_ / "resources", fs::copy_options::recursive);
  std::ofstream(folder_ / "resources" / "Props" / "Lamp.json")
      << R"({"name": "Lamp", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]})";
  std::string original;
  std::ifstream in(content / "streaming" / "AssetBundles" / "iOS" / "game_scene" /
                   "Game.scene.json");
  std::stringstream text;
  text << in.rdbuf();
  original = text.str();
  std::ofstream(ScenePath()) << original;
  options_.targets = {"/Lamp"};

  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  std::string written = FileText();
  const std::string entry = R"({"name": "Lamp", "components": [{"type": "Light", "fields": {"intensity": 1.2}}]})";
  size_t begin = original.find(entry);
  ASSERT_NE(begin, std::string::npos);
  size_t tail = original.size() - begin - entry.size();
  ASSERT_GT(written.size(), begin + tail);
  EXPECT_EQ(written.substr(0, begin), original.substr(0, begin));
  EXPECT_EQ(written.substr(written.size() - tail), original.substr(original.size() - tail));
  // The replacement: the prefab's mesh, then the old light with its setting, defaults left out.
  json lamp = json::parse(written.substr(begin, written.size() - tail - begin));
  EXPECT_EQ(lamp["name"], "Lamp");
  ASSERT_EQ(Types(lamp), (std::vector<std::string>{"MeshFilter", "MeshRenderer", "Light"}));
  EXPECT_EQ(lamp["components"][2]["fields"], json({{"intensity", 1.2}}));
  EXPECT_FALSE(lamp.contains("layer"));
  EXPECT_EQ(written.find("0.6000000238418579"), std::string::npos);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Replaced 1 objects")) << log.Dump();
}

// What the tool cannot read is kept as read; a replaced object holding such a thing is refused,
// naming it, since the replacement would lose it.
TEST_F(FixupCommandTest, WhatTheToolCannotReadIsKeptOrTheWriteRefused) {
  const std::string kept =
      R"({"name": "Level", "objects": [
  {"name": "Odd", "components": [{"type": "NoSuchComponent", "fields": {"x": 0.10}},
    {"type": "ColliderToggle", "fields": {"target": "/Nowhere#BoxCollider"}}]},
  {"name": "LampA", "components": [{"type": "ColliderToggle"}]}]})";
  std::ofstream(ScenePath()) << kept;
  options_.targets = {"/LampA"};
  engine::LogCapture log;
  ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  std::string written = FileText();
  size_t odd_end = kept.find("]},\n  {\"name\": \"LampA\"");
  ASSERT_NE(odd_end, std::string::npos);
  EXPECT_EQ(written.substr(0, odd_end), kept.substr(0, odd_end));
  EXPECT_EQ(Types(File()["objects"][1]),
            (std::vector<std::string>{"MeshFilter", "MeshRenderer", "BoxCollider",
                                      "ColliderToggle"}));

  struct Case {
    const char* target;
    const char* names;
  };
  const Case cases[] = {
      {R"({"name": "LampA", "components": [{"type": "NoSuchComponent"}]})",
       "/LampA: the component \"NoSuchComponent\" of an unknown type"},
      {R"({"name": "LampA", "components": [{"type": "ColliderToggle", "fields": {"targte": null}}]})",
       "/LampA#ColliderToggle: the unknown field 'targte'"},
      {R"({"name": "LampA", "children": [{"name": "Bulb", "components": [
          {"type": "ColliderToggle", "fields": {"target": "/Nowhere#BoxCollider"}}]}]})",
       "/LampA/Bulb#ColliderToggle: the field 'target', whose reference \"/Nowhere#BoxCollider\" "
       "did not resolve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string scene = std::string(R"({"objects": [)") + c.target + "]}";
    std::ofstream(ScenePath()) << scene;
    engine::LogCapture refused;
    EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
    EXPECT_TRUE(refused.Contains(engine::LogLevel::kError, c.names)) << refused.Dump();
    EXPECT_EQ(FileText(), scene);
  }
}

// The demo's content, copied; the tool runs on its game scene and the demo is played on what
// it wrote.
class FixupOnTheDemoTest : public FixupCommandTest {
 protected:
  void SetUp() override {
    FixupCommandTest::SetUp();
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = folder_ / "content";
    fs::copy(fs::path(source) / "content" / "demo", content_, fs::copy_options::recursive);
    fs::create_directories(content_ / "resources" / "Props");
    options_.scene_file = GameScene().string();
    options_.resources_dir = (content_ / "resources").string();
  }
  fs::path GameScene() const {
    return content_ / "streaming" / "AssetBundles" / "iOS" / "game_scene" / "Game.scene.json";
  }
  std::string GameSceneText() const {
    std::ifstream in(GameScene());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WritePrefab(const std::string& name, const std::string& text) {
    std::ofstream(content_ / "resources" / "Props" / (name + ".json")) << text;
    options_.prefab = "Props/" + name;
  }

  fs::path content_;
};

// The button replaced by a button prefab holds one of each component, the old button's
// settings on the prefab's own, so the reference the face holds still names the one that
// works: the demo solves its three puzzles on the written scene.
TEST_F(FixupOnTheDemoTest, AButtonPrefabLeavesOneButtonAndTheDemoStillSolvesItsPuzzles) {
  WritePrefab("Button", R"({"name": "Button", "components": [
    {"type": "MeshFilter"}, {"type": "MeshRenderer"},
    {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.2]}},
    {"type": "TouchInterface"}, {"type": "PuzzleItemButton"}]})");
  options_.targets = {"/Box/Front/Button"};
  {
    engine::LogCapture log;
    ASSERT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
  }
  json box = json::parse(GameSceneText())["objects"][3];
  ASSERT_EQ(box["name"], "Box");
  const json& button = Child(Child(box, "Front"), "Button");
  ASSERT_EQ(Types(button), (std::vector<std::string>{"MeshFilter", "MeshRenderer", "BoxCollider",
                                                     "TouchInterface", "PuzzleItemButton"}));
  EXPECT_EQ(button["components"][4]["fields"]["StateDefinition"], "PuzzleStates/Game_Button");

  PlayerOptions play;
  play.scene_file = (content_ / "startup.scene.json").string();
  play.input_file = (content_ / "session.touches").string();
  play.data_dir = (folder_ / "data").string();
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(play), 0) << log.Dump();
  for (const char* solved : {"Demo: solved Button", "Demo: solved Dial", "Demo: solved Slider"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, solved)) << solved;
  EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
}

// The button prefab put on the dial keeps the dial's item and adds a button without a state
// definition: the game would log an error for it at every start and the dial would never be
// solved, so the tool names it and writes nothing.
TEST_F(FixupOnTheDemoTest, APuzzleItemLeftWithoutAStateDefinitionIsRefusedAndTheFileKept) {
  WritePrefab("Button", R"({"name": "Button", "components": [
    {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.2]}},
    {"type": "TouchInterface"}, {"type": "PuzzleItemButton"}]})");
  options_.targets = {"/Box/Front/Dial"};
  const std::string original = GameSceneText();
  engine::LogCapture log;
  EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
  EXPECT_EQ(GameSceneText(), original);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "/Box/Front/Dial#PuzzleItemButton would be a puzzle item without a "
                           "state definition"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "is left as it was: 1 puzzle item(s) would have no state definition"))
      << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kError, "PuzzleItemRotateSegments")) << log.Dump();
}

// A scene in an asset bundle has no resources folder beside it: without --resources the prefab
// is looked for where there is none, and the tool says so.
TEST_F(FixupOnTheDemoTest, ABundleSceneWithoutResourcesNamesTheOption) {
  WritePrefab("Plain", R"({"name": "Plain", "components": [{"type": "MeshFilter"}]})");
  options_.targets = {"/Lamp"};
  options_.resources_dir.clear();
  const std::string original = GameSceneText();
  engine::LogCapture log;
  EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
  EXPECT_EQ(GameSceneText(), original);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "(no such folder: name the content's resources with --resources"))
      << log.Dump();
  options_.resources_dir = (content_ / "resources").string();
  EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kWritten) << log.Dump();
}

// The box replaced by a prefab without its faces and items: its own face would name none of
// them, so the tool names what it would drop and what would be emptied, and writes nothing.
TEST_F(FixupOnTheDemoTest, APrefabLackingTheBoxsChildrenIsRefusedAndTheFileKept) {
  WritePrefab("Plain", R"({"name": "Plain", "components": [{"type": "MeshFilter"}]})");
  options_.targets = {"/Box"};
  const std::string original = GameSceneText();
  engine::LogCapture log;
  EXPECT_EQ(FixupCommand::Run(options_), FixupCommand::kUnusable);
  EXPECT_EQ(GameSceneText(), original);
  for (const char* dropped : {"'/Box/BoxView'", "'/Box/Front'", "'/Box/Front/FrontView'",
                              "'/Box/Front/Button'", "'/Box/Front/Dial'", "'/Box/Front/Slider'",
                              "'/Box/Top'", "'/Box/Top/TopView'", "'/Box/Door'"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, Str(dropped, " is dropped"))) << dropped;
  for (const char* emptied : {"/Box#Face field 'ChildFaces[0]' names '/Box/Front'",
                              "/Box#Face field 'ChildFaces[1]' names '/Box/Top'",
                              "/Box#Face field 'PuzzleObjects[0]' names '/Box/Door'"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, emptied)) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
