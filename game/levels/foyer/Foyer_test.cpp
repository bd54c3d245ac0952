// The foyer graph's declaration against its level design: the node instances by class, the
// scene objects and the names they share, the handlers the hook-up adds, the properties and
// the per-frame order.
#include "game/levels/foyer/Foyer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"

namespace cindral::levels {
namespace {

class FoyerStructureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterFoyerTypes(engine::TypeRegistry::Global());
    graph_.OnAwake();
    dump_ = graph_.DescribeStructure();
  }
  void TearDown() override {
    graph_.OnDestroy();
    EngineTest::TearDown();
  }

  // "  Class xN: ..." lines of the dump, by class.
  std::map<std::string, int> NodesByClass() const {
    std::map<std::string, int> out;
    std::istringstream lines(dump_);
    std::string line;
    bool in_nodes = false;
    while (std::getline(lines, line)) {
      if (line.rfind("nodes ", 0) == 0) {
        in_nodes = true;
        continue;
      }
      if (in_nodes && line.rfind("  ", 0) != 0) break;
      if (!in_nodes) continue;
      std::size_t x = line.find(" x");
      out[line.substr(2, x - 2)] = std::stoi(line.substr(x + 2));
    }
    return out;
  }
  std::string Line(const std::string& starts) const {
    std::size_t at = dump_.find("\n" + starts);
    if (at == std::string::npos) return std::string();
    std::size_t end = dump_.find('\n', at + 1);
    return dump_.substr(at + 1, end - at - 1);
  }

  Foyer graph_;
  std::string dump_;
};

TEST_F(FoyerStructureTest, TheGraphHasItsTwoHundredAndThirteenNodesByClass) {
  const std::map<std::string, int> expected = {
      {"PlaySavedAnimationNode", 44},
      {"CompareBoolNode", 26},
      {"WaitNode", 21},
      {"SetPuzzleStateNode", 18},
      {"ToggleVisibilityNode", 14},
      {"SetBoolNode", 12},
      {"SaveProgressAndCheckpointNode", 11},
      {"LockFaceNode", 11},
      {"UnlockFaceNode", 7},
      {"ScreenFlashNode", 2},
      {"FlashHudNode", 1},
      {"FireLightingBlowoutEffect", 1},
      {"SetStringNode", 1},
      {"ShowMessageNode", 5},
      {"SetHintAvailableNode", 6},
      {"FocusOnFaceNode", 5},
      {"ShowTextNode", 5},
      {"PlaceInventoryItemNode", 4},
      {"SetFloatNode", 4},
      {"ToggleGogglesNode", 3},
      {"TriggerCutsceneNode", 4},
      {"CompareStringNode", 3},
      {"FocusOnFaceInstantNode", 2},
      {"ClearFlashHudNode", 1},
      {"SetHintSetNode", 1},
      {"ToggleComponentNode", 1},
      // Not node objects: the nine component calls and the sixteen solved reads.
      {"MethodStepNode", 25},
  };
  std::map<std::string, int> found = NodesByClass();
  EXPECT_EQ(found, expected) << dump_;
  int objects = 0;
  for (const auto& [name, count] : found)
    if (name != "MethodStepNode") objects += count;
  EXPECT_EQ(objects, 213);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 229 object variables over 96 names; the groups that share one object, the names the other
// foyer graphs hold too, and the hook-up's 167 handlers on 38 variables.
TEST_F(FoyerStructureTest, TheObjectsShareTheirNamesAsTheLevelHasThem) {
  std::set<std::string> names;
  for (int o = 2; o <= 229; ++o) {
    ASSERT_NE(Foyer::ObjectName(o), nullptr) << o;
    names.insert(Foyer::ObjectName(o));
  }
  EXPECT_EQ(names.size(), 96u);
  EXPECT_EQ(Foyer::ObjectName(1), nullptr);
  EXPECT_EQ(Foyer::ObjectName(231), nullptr);
  const std::vector<std::vector<int>> groups = {
      {2, 195},      {9, 14, 29, 40, 41},
      {11, 34},      {32, 108, 119, 120, 186, 229},
      {45, 46, 68},  {67, 198, 199, 230},
      {76, 77},      {78, 79},
      {31, 43},      {20, 23},
      {21, 22, 141}, {55, 210},
      {193, 207},
  };
  for (const std::vector<int>& group : groups)
    for (int o : group) EXPECT_STREQ(Foyer::ObjectName(o), Foyer::ObjectName(group[0])) << o;
  EXPECT_STRNE(Foyer::ObjectName(3), Foyer::ObjectName(4));
  EXPECT_STREQ(Foyer::ObjectName(73), kFoyerInventoryHost);
  EXPECT_STREQ(Foyer::ObjectName(76), kFoyerMedallionSocket);
  EXPECT_STREQ(Foyer::ObjectName(78), kHubMedallionSocket);
  EXPECT_STREQ(Foyer::ObjectName(45), kFinalItemKey);

  // O2 to O229 by label, the controller and the three command holders shared.
  EXPECT_NE(dump_.find("bindings 232\n"), std::string::npos) << dump_;
  EXPECT_NE(dump_.find("  O002 \"FOY_CameraEffects\" kind FadeAnimationEventSource\n"),
            std::string::npos);
  EXPECT_NE(dump_.find("  O229 \"" + std::string(Foyer::ObjectName(32)) + "\""), std::string::npos);
  int event_bindings = 0;
  std::istringstream lines(dump_);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("  O", 0) == 0 && line.find(" events ") != std::string::npos &&
        line.find(" shared") == std::string::npos)
      ++event_bindings;
  EXPECT_EQ(event_bindings, 38);
  // The controller's holder hears only the area-left event, each command holder its command.
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 120, scene events 167, shared events 4")
      << dump_;
  EXPECT_NE(dump_.find(" events CindralController (Sub Level Unloaded)"), std::string::npos)
      << dump_;
}

TEST_F(FoyerStructureTest, TheTextsTheOtherFoyerGraphsShareAreTheirs) {
  EXPECT_STREQ(Foyer::Text(1), kMedallionFittedState);
  EXPECT_STREQ(Foyer::Text(2), kHubMedallionItem);
  EXPECT_STREQ(Foyer::Text(3), kFoyerMedallionItem);
  EXPECT_STREQ(Foyer::Text(31), kFoyerScene);
  EXPECT_STREQ(Foyer::Text(55), kFinalItemRelease);
  EXPECT_EQ(Foyer::Text(11), nullptr);
  EXPECT_EQ(Foyer::Text(57), nullptr);
  for (int t = 1; t <= Foyer::kTextCount; ++t)
    if (t != 11) {
      EXPECT_NE(Foyer::Text(t), nullptr) << t;
    }
}

TEST_F(FoyerStructureTest, ThePropertiesVariablesAndPerFrameOrderAreDeclared) {
  EXPECT_NE(dump_.find("properties 5\n  sliderGravity1 on O021\n  sliderGravity2 on O020\n"
                       "  sliderGravity3 on O022\n  sliderGravity4 on O023\n"
                       "  fadeAnimationName on O002\n"),
            std::string::npos)
      << dump_;
  for (const char* variable :
       {"  correctItemNameA string FOY_MedallionA\n", "  correctItemStateB string Fitted\n",
        "  droppedItemName4 string \n", "  debugCommand3 string \n",
        "  faceTextPending bool false exposed faceTextPending\n",
        "  messageFaceShown bool false exposed messageFaceShown\n"})
    EXPECT_NE(dump_.find(variable), std::string::npos) << variable << dump_;
  // The 44 animation checks in order, then the 21 delays.
  std::string order = "per frame:";
  for (int k = 1; k <= 44; ++k) order += (k < 10 ? " Anim0" : " Anim") + std::to_string(k);
  for (int k = 1; k <= 22; ++k)
    if (k != 2) order += (k < 10 ? " Delay0" : " Delay") + std::to_string(k) + "*";
  EXPECT_EQ(Line("per frame:"), order);
}

}  // namespace
}  // namespace cindral::levels
