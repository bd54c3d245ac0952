// The doll's house graph on the skeleton of its own bindings: what it is made of, its level
// data, the nested tutorial's place, its property links, its component and its saved flags.
#include "game/levels/dollshouse/DollsHouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/SceneLoader.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {
namespace {

using engine::Variant;
using testing::DollsHouseGraphTest;

// Joins the labels of nodes from to to, both ends included, with single spaces. That is how
// DescribeStructure writes its per-frame line, so the result can be searched for in the dump as it
// stands. NodeLabel returns an empty string for a number the class does not have, so a wrong range
// leaves stray spaces and the search fails.
std::string Labels(const std::string& node_class, int from, int to) {
  std::string out;
  for (int k = from; k <= to; ++k)
    out += (out.empty() ? "" : " ") + DollsHouse::NodeLabel(node_class, k);
  return out;
}

// Walks the built table once and compares it with the inventory in several ways: by class, by
// total, by frame kind and by the text dump. Adding or removing one node usually means changing
// several of these numbers together, because labels run in allocation order.
TEST_F(DollsHouseGraphTest, TheNodesAreTheInventorysClassesAndCounts) {
  BuildDollsHouse();
  const engine::GraphTable& table = *graph_->Table();
  std::map<std::string, int> by_class;
  int nodes = 0, node_events = 0;
  std::vector<std::string> polled, driven;
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    // Only labels that start with N are counted, so entries labelled with another letter stay out
    // of every total below.
    if (node.label[0] != 'N') continue;
    ++nodes;
    ++by_class[node.adapter->ClassName()];
    node_events += static_cast<int>(node.adapter->Events().size());
    // Both lists are filled in table order, so the comparisons further down check the order of the
    // nodes as well as which ones are there.
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kPolled) polled.push_back(node.label);
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kDriven) driven.push_back(node.label);
  }
  // The 38 counts add up to the 418 nodes expected below, so a changed count has to be matched in
  // that total.
  const std::map<std::string, int> expected = {
      {"WaitNode", 46},
      {"SetPuzzleStateNode", 34},
      {"SaveProgressAndCheckpointNode", 30},
      {"PlaySavedAnimationNode", 23},
      {"UnlockFaceNode", 23},
      {"ToggleVisibilityNode", 23},
      {"LockFaceNode", 22},
      {"TriggerCutsceneNode", 22},
      {"FocusOnFaceNode", 20},
      {"PlaceInventoryItemNode", 14},
      {"SetHintAvailableNode", 14},
      {"SendCrossSceneEventNode", 12},
      {"FadeNode", 9},
      {"FocusOnFaceInstantNode", 7},
      {"SetBlackboardIntNode", 5},
      {"GetIntFromBlackboardNode", 4},
      {"ShowMessageNode", 3},
      {"FireLightingBlowoutEffect", 3},
      {"AreMetalEnhancementsEnabled", 3},
      {"SetBlackboardBoolNode", 3},
      {"CheckIncomingEventNode", 2},
      {"AddToInventoryNode", 2},
      {"ShowTextNode", 2},
      {"PlayAudioEventSourceNode", 2},
      {"SaveProgressNode", 1},
      {"GetBoolFromBlackboardNode", 1},
      {"SetHintSetNode", 1},
      {"StopSavedAnimationNode", 1},
      {"ToggleGogglesNode", 1},
      {"CompareGogglesStateNode", 1},
      {"CompareStringNode", 28},
      {"CompareBoolNode", 24},
      {"SetBoolNode", 16},
      {"ToggleComponentNode", 5},
      {"SetStringNode", 4},
      {"SendCustomEventNode", 4},
      {"GetGameObjectByNameNode", 2},
      {"DestroyNode", 1},
  };
  EXPECT_EQ(by_class, expected);
  EXPECT_EQ(by_class.size(), 38u);
  EXPECT_EQ(nodes, 418);
  EXPECT_EQ(node_events, 219);
  // An assertion rather than an expectation, because the next lines index the first entry.
  ASSERT_EQ(table.NestedGraphs().size(), 1u);
  EXPECT_EQ(table.NestedGraphs()[0].label, DollsHouse::kTutorialLabel);
  // Compares addresses: the table has to refer to the very tutorial that NestedTutorial returns,
  // not to another instance of it.
  EXPECT_EQ(table.NestedGraphs()[0].graph, &graph_->NestedTutorial());

  // The players each frame, the tutorial after the second; then the delays and the destroyer.
  std::vector<std::string> players;
  for (int k = 1; k <= 23; ++k)
    players.push_back(DollsHouse::NodeLabel("PlaySavedAnimationNode", k));
  for (int k = 1; k <= 2; ++k)
    players.push_back(DollsHouse::NodeLabel("PlayAudioEventSourceNode", k));
  EXPECT_EQ(polled, players);
  std::vector<std::string> delays;
  for (int k = 1; k <= 46; ++k) delays.push_back(DollsHouse::NodeLabel("WaitNode", k));
  delays.push_back(DollsHouse::NodeLabel("DestroyNode", 1));
  // The driven list is the 46 delays followed by the one destroyer, 47 entries in all.
  EXPECT_EQ(driven, delays);
  const std::string dump = graph_->DescribeStructure();
  // The star marks a driven node. The expected text stops at the first delay; the order of the
  // remaining ones is already covered by the driven list above.
  const std::string frame = "per frame: " + Labels("PlaySavedAnimationNode", 1, 2) + " G001 " +
                            Labels("PlaySavedAnimationNode", 3, 23) + " " +
                            Labels("PlayAudioEventSourceNode", 1, 2) + " " +
                            DollsHouse::NodeLabel("WaitNode", 1) + "*";
  EXPECT_NE(dump.find(frame), std::string::npos) << dump.substr(dump.find("per frame"), 400);
  // The eleven holders and the game-loaded replay of the areas' cutscenes.
  EXPECT_NE(dump.find("subscriptions: node events 221, scene events 109, shared events 12"),
            std::string::npos)
      << dump.substr(dump.find("subscriptions"));

  // The tutorial is the 24th allocation: 23 nodes stand before it, among them the first two
  // players and the first three placements, and the fourth placement after it.
  EXPECT_EQ(DollsHouse::NodeLabel("PlaySavedAnimationNode", 2), "N023");
  // The jump from N023 to N114 between two consecutive players shows that numbers follow
  // allocation across all classes, not a count within one class.
  EXPECT_EQ(DollsHouse::NodeLabel("PlaySavedAnimationNode", 3), "N114");
  EXPECT_EQ(DollsHouse::NodeLabel("PlaceInventoryItemNode", 3), "N003");
  // This is a string comparison. It gives numeric order because the labels are padded to three
  // digits, and N023 is the last one before the tutorial.
  EXPECT_GT(DollsHouse::NodeLabel("PlaceInventoryItemNode", 4), "N023");
  // The class has 46 delays, so 47 is the first number past the end. It yields an empty label, as
  // an unknown class does.
  EXPECT_EQ(DollsHouse::NodeLabel("WaitNode", 47), "");
  EXPECT_EQ(DollsHouse::NodeLabel("NoSuchNode", 1), "");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Reads the constants from the built graph and compares them with tables written out here, so a
// row shifted by one shows up under the number of its node.
TEST_F(DollsHouseGraphTest, DelaysAndFadesCarryTheirTables) {
  BuildDollsHouse();
  // Delays grouped by duration. The groups hold 17, 8, 2, 1, 1, 1, 1, 7 and 8 numbers, which makes
  // 46; a delay listed twice or left out changes the count checked after the loop.
  const std::map<float, std::vector<int>> durations = {
      {0.5f, {1, 2, 4, 5, 10, 11, 12, 14, 16, 17, 18, 20, 21, 22, 24, 30, 37}},
      {0.3f, {6, 15, 23, 25, 26, 27, 28, 29}},
      {0.8f, {19, 46}},
      {2.5f, {13}},
      {3.5f, {3}},
      {4.35f, {36}},
      {4.7f, {38}},
      {0.0f, {7, 8, 9, 31, 32, 33, 35}},
      {0.1f, {34, 39, 40, 41, 42, 43, 44, 45}},
  };
  int told = 0;
  for (const auto& [seconds, delays] : durations) {
    for (int k : delays) {
      ++told;
      SCOPED_TRACE(::testing::Message() << "WaitNode #" << k);
      EXPECT_FLOAT_EQ(Const("WaitNode", k, "Duration").AsFloat(), seconds);
      // Exact comparison of floats works here because seconds is a key of the map above, made from
      // the same literals. Only the 0.0 and 0.1 groups are single-frame delays.
      const bool single = seconds == 0.0f || seconds == 0.1f;
      EXPECT_EQ(Const("WaitNode", k, "Single Frame").AsBool(), single);
      // Delays 3 and 39 are the two that leave input open. The frozen-delay test further down
      // relies on 3 not blocking and on 13 blocking.
      EXPECT_EQ(Const("WaitNode", k, "Block Input").AsBool(), k != 3 && k != 39);
    }
  }
  EXPECT_EQ(told, 46);

  // The fade table, once for the fades and once for the flashes.
  struct Fade {
    float time;
    engine::Color colour;
  };
  const engine::Color black(0, 0, 0, 1), white(1, 1, 1, 1);
  // Row k - 1 belongs to FadeNode k: the first six are black, with the fifth taking 1.0 s and the
  // sixth no time, and the last three are white.
  const Fade fades[] = {{0.5f, black}, {0.5f, black}, {0.5f, black}, {0.5f, black}, {1.0f, black},
                        {0.0f, black}, {0.7f, white}, {0.2f, white}, {0.2f, white}};
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(::testing::Message() << "FadeNode #" << k);
    EXPECT_FLOAT_EQ(Const("FadeNode", k, "Time").AsFloat(), fades[k - 1].time);
    EXPECT_EQ(Const("FadeNode", k, "Colour"), Variant(fades[k - 1].colour));
  }
  for (int k = 1; k <= 3; ++k) {
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"})
      EXPECT_FLOAT_EQ(Const("FireLightingBlowoutEffect", k, channel).AsFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Const("FireLightingBlowoutEffect", k, "Fade In Time").AsFloat(), 0.1f);
    // The third flash alone fades out more slowly than it fades in, 0.5 s against 0.1 s.
    EXPECT_FLOAT_EQ(Const("FireLightingBlowoutEffect", k, "Fade Out Time").AsFloat(),
                    k == 3 ? 0.5f : 0.1f);
  }
}

// Checks single rows of the level data through the constants the nodes received. Names are mostly
// compared with each other rather than spelled out, so the test pins which nodes share a name and
// which must not.
TEST_F(DollsHouseGraphTest, NodeConstantsFollowTheLevelData) {
  BuildDollsHouse();
  // These 18 nodes set state 2; the other 16 of the 34 set state 0.
  const std::set<int> solved_states = {1,  2,  3,  5,  7,  10, 11, 12, 14,
                                       15, 17, 20, 21, 27, 31, 32, 33, 34};
  for (int k = 1; k <= 34; ++k)
    EXPECT_EQ(Const("SetPuzzleStateNode", k, "State").AsInt(), solved_states.count(k) ? 2 : 0) << k;
  EXPECT_EQ(Const("SetPuzzleStateNode", 21, "Cross Scene: Scene Name").AsString(),
            DollsHouse::AreaName(4));
  // One node can address several targets in the other scene: node 21 names one and node 31 names
  // two.
  EXPECT_EQ(Const("SetPuzzleStateNode", 21, "Cross Scene: Target Name").AsList()->size(), 1u);
  EXPECT_EQ(Const("SetPuzzleStateNode", 31, "Cross Scene: Target Name").AsList()->size(), 2u);
  EXPECT_EQ(Const("SetPuzzleStateNode", 33, "Cross Scene: Scene Name").AsString(),
            DollsHouse::AreaName(1));
  EXPECT_EQ(Const("SetPuzzleStateNode", 34, "Cross Scene: Scene Name").AsString(),
            DollsHouse::AreaName(7));
  EXPECT_EQ(Const("SetPuzzleStateNode", 1, "Cross Scene: Scene Name").AsString(), "");

  // Distinct level-data names where the tables say so, equal where they share one.
  auto distinct = [this](const char* node_class, int count, const char* socket) {
    std::set<std::string> names;
    for (int k = 1; k <= count; ++k) names.insert(Const(node_class, k, socket).AsString());
    // An unset socket reads as an empty string, which must not count as a name. A result equal to
    // count therefore proves that each of those nodes has a name and that no two share it.
    names.erase("");
    return names.size();
  };
  EXPECT_EQ(distinct("SaveProgressAndCheckpointNode", 30, "With Checkpoint"), 30u);
  // The name there is the checkpoint the slot records.
  const std::string first = Const("SaveProgressAndCheckpointNode", 1, "With Checkpoint").AsString();
  // Runs the node for real instead of only reading its socket: the hash of the name must then be
  // among the current slot's checkpoints.
  ASSERT_TRUE(
      graph_->Table()->RunInput(DollsHouse::NodeLabel("SaveProgressAndCheckpointNode", 1), "In"));
  const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
  EXPECT_NE(std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(first)),
            reached.end());
  EXPECT_EQ(distinct("PlaceInventoryItemNode", 14, "CorrectObject"), 14u);
  // 23 players but 22 names, because players 10 and 19 play the same animation, as the next check
  // confirms.
  EXPECT_EQ(distinct("PlaySavedAnimationNode", 23, "Animation"), 22u);
  EXPECT_EQ(Const("PlaySavedAnimationNode", 10, "Animation"),
            Const("PlaySavedAnimationNode", 19, "Animation"));
  EXPECT_EQ(distinct("CompareStringNode", 28, "B"), 28u);
  // Twelve senders use six names. Nodes 3, 6, 7 and 9 share one, 4, 5 and 10 another, 11 and 12 a
  // third, and 1, 2 and 8 have one each; the pairs below check the sharing.
  EXPECT_EQ(distinct("SendCrossSceneEventNode", 12, "Event Name"), 6u);
  // Both sides are booleans: CorrectState is filled in for placements 8 and 13 and empty for the
  // other twelve.
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(Const("PlaceInventoryItemNode", k, "CorrectState").AsString().empty(),
              k != 8 && k != 13);
  for (auto [a, b] :
       std::vector<std::pair<int, int>>{{3, 6}, {3, 7}, {3, 9}, {4, 5}, {4, 10}, {11, 12}})
    EXPECT_EQ(Const("SendCrossSceneEventNode", a, "Event Name"),
              Const("SendCrossSceneEventNode", b, "Event Name"));
  // A sender and its receiver have to agree on the event name, so incoming check 1 is tied to
  // sender 2, and check 2 below to sender 11.
  EXPECT_EQ(Const("CheckIncomingEventNode", 1, "Receiver Event Name"),
            Const("SendCrossSceneEventNode", 2, "Event Name"));
  EXPECT_EQ(Const("CheckIncomingEventNode", 2, "Receiver Event Name"),
            Const("SendCrossSceneEventNode", 11, "Event Name"));
  // Target is a list even for a single item, so the expected name is wrapped in a one-element list
  // before comparing.
  EXPECT_EQ(Const("AddToInventoryNode", 1, "Target"),
            Variant(engine::VariantList{Const("PlaceInventoryItemNode", 1, "CorrectObject")}));
  EXPECT_EQ(Const("AddToInventoryNode", 2, "Target"),
            Variant(engine::VariantList{Const("PlaceInventoryItemNode", 10, "CorrectObject")}));
  // Comparison 17 tests for the name that custom event 1 sends. If the two drift apart, that
  // branch no longer matches the event.
  EXPECT_EQ(Const("CompareStringNode", 17, "B"), Const("SendCustomEventNode", 1, "Event Name"));
  EXPECT_NE(Const("SendCustomEventNode", 2, "Event Name"),
            Const("SendCustomEventNode", 1, "Event Name"));

  // The eight areas are the scene loader's, which lists them in the order the house opens
  // them: each after the area whose item or event starts its thread.
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(Const("CompareStringNode", k, "B").AsString(), DollsHouse::AreaName(k));
  std::vector<std::string> gate_order;
  // Area numbers are not the opening order: area 4 comes third, before area 3, and area 5 comes
  // last. Code that walks the loader's list must not take a position there for an area number.
  for (int k : {1, 2, 4, 3, 6, 8, 7, 5}) gate_order.push_back(DollsHouse::AreaName(k));
  EXPECT_EQ(SceneLoader::Instance()->AreaNames(), gate_order);
  EXPECT_EQ(std::string(DollsHouse::AreaName(1)), Tutorial::Literal(31)) << "the tutorial's area";

  // Face moves, animations, hints: a row each where the table singles one out.
  EXPECT_FLOAT_EQ(Const("FocusOnFaceNode", 3, "Speed Factor").AsFloat(), 0.001f);
  EXPECT_FLOAT_EQ(Const("FocusOnFaceNode", 12, "Speed Factor").AsFloat(), 0.2f);
  EXPECT_FALSE(Const("FocusOnFaceNode", 17, "Block Physical Input").AsBool());
  EXPECT_TRUE(Const("FocusOnFaceNode", 16, "Block Physical Input").AsBool());
  // This is the player that shares its animation with player 10; its speed factor of 1000 sets it
  // apart.
  EXPECT_FLOAT_EQ(Const("PlaySavedAnimationNode", 19, "Speed Factor").AsFloat(), 1000.0f);
  EXPECT_EQ(Const("PlaySavedAnimationNode", 22, "Wrap Mode").AsInt(), 2);
  EXPECT_FALSE(Const("PlaySavedAnimationNode", 8, "Stop Other Animation").AsBool());
  EXPECT_FALSE(Const("PlaySavedAnimationNode", 13, "Block Input While Playing").AsBool());
  EXPECT_FALSE(Const("PlaySavedAnimationNode", 4, "Should Save").AsBool());
  EXPECT_EQ(Const("SetHintAvailableNode", 14, "Cross Scene: Scene Name").AsString(),
            DollsHouse::AreaName(3));
  EXPECT_EQ(Const("SetHintAvailableNode", 10, "Cross Scene: Target Name"),
            Const("SetHintAvailableNode", 12, "Cross Scene: Target Name"));
  EXPECT_FALSE(Const("SetHintAvailableNode", 4, "Reset Hint Timer").AsBool());
  EXPECT_EQ(Const("GetIntFromBlackboardNode", 3, "Default Value").AsInt(), 5);
  EXPECT_FLOAT_EQ(Const("ShowMessageNode", 3, "Dismiss Delay").AsFloat(), 1.0f);
  EXPECT_TRUE(Const("SetBlackboardBoolNode", 3, "Value").AsBool());
  EXPECT_FALSE(Const("SetBlackboardBoolNode", 2, "Value").AsBool());
  EXPECT_NE(Const("ToggleComponentNode", 3, "Component Name"),
            Const("ToggleComponentNode", 4, "Component Name"));
}

// Sorts the variables by the kind of their value and separately counts the exposed ones, so one
// variable can add to both tallies.
TEST_F(DollsHouseGraphTest, VariablesAreTheTextsListsAndElevenExposedFlags) {
  BuildDollsHouse();
  int texts = 0, empty_texts = 0, exposed = 0;
  std::vector<size_t> lists;
  std::set<std::string> blackboard_names;
  for (const engine::GraphTable::Variable& variable : graph_->Table()->Variables()) {
    if (variable.value.GetKind() == Variant::Kind::kString) {
      ++texts;
      if (variable.value.AsString().empty()) ++empty_texts;
      blackboard_names.insert(variable.value.AsString());
    } else if (variable.value.GetKind() == Variant::Kind::kList) {
      lists.push_back(variable.value.AsList()->size());
    }
    // An empty exposed name means the variable is internal to the graph.
    if (!variable.exposed.empty()) {
      ++exposed;
      // Comparing with a boolean Variant checks the kind as well as the value: an exposed variable
      // has to be a flag that starts false.
      EXPECT_EQ(variable.value, Variant(false)) << variable.exposed;
    }
  }
  EXPECT_EQ(texts, 56);
  // 56 texts with 41 empty leaves 15 that start with a value, and the blackboard names checked
  // below have to be found in this set.
  EXPECT_EQ(empty_texts, 41);
  // The sizes are compared in declaration order, so swapping a list of eight with a list of two
  // fails here.
  EXPECT_EQ(lists, (std::vector<size_t>{8, 8, 2, 2}));
  EXPECT_EQ(exposed, 11);
  // The blackboard reads' names are among the texts.
  EXPECT_EQ(blackboard_names.count(
                Const("GetIntFromBlackboardNode", 1, "Object Name Reference").AsString()),
            1u);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(
        blackboard_names.count(Const("GetIntFromBlackboardNode", k, "Variable Name").AsString()),
        1u);
}

// Both links write the flash's clip name into the fade-animation source; a destroyed source
// takes nothing and the links log nothing (each write goes on to its flash, which reports that
// there is no source to flash).
TEST_F(DollsHouseGraphTest, TheFadeSourceLinksWriteTheClipAndSkipADestroyedSource) {
  BuildDollsHouse();
  engine::GameObject* source = engine::GameObject::Find("CameraEffects");
  ASSERT_NE(source, nullptr);
  auto* fade = source->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(fade, nullptr);
  engine::GraphTable& table = *graph_->Table();
  for (int k = 1; k <= 4; ++k) {
    // No frame is stepped between the run and the check, so the link has to write the clip name
    // during the node's own run.
    ASSERT_TRUE(table.RunInput(DollsHouse::NodeLabel("SetStringNode", k), "In"));
    EXPECT_EQ(fade->ClipName(), Const("SetStringNode", k, "Value").AsString()) << k;
  }
  // The source and fade pointers must not be used after this. The step lets the destruction take
  // effect before the nodes run again.
  engine::Destroy(source);
  Step();
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(table.RunInput(DollsHouse::NodeLabel("SetStringNode", k), "In"));
  const std::vector<std::string> errors = Logged().Messages(engine::LogLevel::kError);
  // Four runs give exactly four errors, one from each flash. A higher count would mean that a link
  // had logged something about the missing source as well.
  EXPECT_EQ(errors.size(), 4u) << Logged().Dump();
  for (const std::string& error : errors)
    EXPECT_NE(error.find("FireLightingBlowoutEffect: the game controller has no flash source"),
              std::string::npos)
        << error;
}

// Each flag is written through the component and read back both from the graph and as a component
// variable, so the three ways in must reach the same value.
TEST_F(DollsHouseGraphTest, TheComponentsFlagsStartClearAndReachTheGraph) {
  BuildDollsHouse();
  for (const char* flag : DollsHouse::kFlags) {
    EXPECT_FALSE(component_->GetFlag(flag)) << flag;
    component_->SetFlag(flag, true);
    EXPECT_TRUE(graph_->Flag(flag)) << flag;
    EXPECT_EQ(component_->GetVariable(flag), Variant(true)) << flag;
  }
  // Only the eleven are flags: a text variable or an unknown name is refused with a log line.
  component_->SetFlag("V001", true);
  component_->SetFlag("noSuchFlag", true);
  // Two refusals, two log lines: V001 exists but holds text, and noSuchFlag does not exist at all.
  EXPECT_EQ(Errors(), 2);
  EXPECT_FALSE(component_->GetFlag("noSuchFlag"));
  // The refused write must also have left the variable alone; had it gone through, V001 would now
  // hold a boolean.
  EXPECT_TRUE(graph_->VariableValue("V001")->GetKind() == Variant::Kind::kString);
}

// Sets two flags in the house and two in its tutorial, saves, and loads the text into a new build.
// The second half repeats this without the saver, to show that the flags travel through it and not
// by another route.
TEST_F(DollsHouseGraphTest, TheLevelsSaverKeepsItsFlagsAndTheNestedTutorialsInAFreshWorld) {
  BuildDollsHouse();
  component_->SetFlag("progressFlag", true);
  component_->SetFlag("studyCutscenePlayed", true);
  graph_->NestedTutorial().SetFlag("FinaleStarted", true);
  graph_->NestedTutorial().SetFlag("AreaEnteredDone", true);
  const std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  BuildDollsHouse(saved);
  // Goes through the whole flag list rather than the two that were set, so a flag restored under
  // the wrong name is caught too.
  for (const char* flag : DollsHouse::kFlags) {
    const std::string name = flag;
    EXPECT_EQ(component_->GetFlag(flag), name == "progressFlag" || name == "studyCutscenePlayed")
        << flag;
  }
  for (const char* flag : Tutorial::kFlags) {
    const std::string name = flag;
    EXPECT_EQ(graph_->NestedTutorial().Flag(flag),
              name == "FinaleStarted" || name == "AreaEnteredDone")
        << flag;
  }

  // A save made while the level had no saver loads with every flag clear.
  Again();
  BuildDollsHouse();
  component_->SetFlag("progressFlag", true);
  // The saver has to be gone before the save is taken, hence the step. The flag set just above
  // then never reaches the saved text.
  engine::Destroy(saver_);
  Step();
  const std::string without = SavedGameScene();
  Again();
  BuildDollsHouse(without);
  for (const char* flag : DollsHouse::kFlags) EXPECT_FALSE(component_->GetFlag(flag)) << flag;
  for (const char* flag : Tutorial::kFlags)
    EXPECT_FALSE(graph_->NestedTutorial().Flag(flag)) << flag;
}

// The tutorial follows the house through start, disable and enable; its flags and nodes are its
// own.
TEST_F(DollsHouseGraphTest, TheNestedTutorialStartsStopsAndRestartsWithTheHouse) {
  BuildDollsHouse();
  Tutorial& tutorial = graph_->NestedTutorial();
  EXPECT_TRUE(graph_->IsRegistered());
  EXPECT_TRUE(tutorial.IsRegistered());
  // The tutorial's own bindings were looked up in the house's scene.
  const engine::GraphTable::Binding* goggles = nullptr;
  // Searches the tutorial's bindings by name, since the position of a binding in the table is not
  // something to rely on. The pointer stays null if none matches, which the assertion catches
  // before it is used.
  for (const engine::GraphTable::Binding& binding : tutorial.Table()->Bindings())
    if (binding.object->BindingName() == Tutorial::ObjectName(2)) goggles = &binding;
  ASSERT_NE(goggles, nullptr);
  EXPECT_NE(goggles->object->Get(), nullptr);

  // Two rounds, so that enabling is also tested on a graph that has already been stopped and
  // restarted once.
  for (int round = 0; round < 2; ++round) {
    component_->SetEnabled(false);
    EXPECT_FALSE(graph_->IsRegistered());
    EXPECT_FALSE(tutorial.IsRegistered());
    component_->SetEnabled(true);
    EXPECT_TRUE(graph_->IsRegistered());
    EXPECT_TRUE(tutorial.IsRegistered());
    Step();
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A running delay stands still while the component is disabled and finishes after its own time
// in enabled frames; its block is held meanwhile and let go at the end.
TEST_F(DollsHouseGraphTest, ADelayIsFrozenWhileTheComponentIsDisabled) {
  BuildDollsHouse();
  engine::GraphTable& table = *graph_->Table();
  const std::string delay = DollsHouse::NodeLabel("WaitNode", 13);  // 2.5 s, blocking
  // The count at the start is the baseline: later checks compare against it rather than against
  // zero, so blocks held by something else do not matter.
  const int blocks = Blocks();
  ASSERT_TRUE(table.RunInput(delay, "In"));
  EXPECT_TRUE(table.IsDriven(delay));
  EXPECT_EQ(Blocks(), blocks + 1);
  StepSeconds(1.0f);
  component_->SetEnabled(false);
  StepSeconds(5.0f);
  EXPECT_TRUE(table.IsDriven(delay));
  component_->SetEnabled(true);
  // Only enabled time counts: 1.0 s before the pause and 1.3 s now make 2.3 s, although 7.3 s have
  // been stepped in all.
  StepSeconds(1.3f);
  EXPECT_TRUE(table.IsDriven(delay)) << "2.3 s of its 2.5 s have run";
  EXPECT_EQ(Blocks(), blocks + 1);
  // Brings the running time to 2.7 s, past the 2.5 s duration, so the delay has ended and its
  // block has been released.
  StepSeconds(0.4f);
  EXPECT_FALSE(table.IsDriven(delay));
  EXPECT_EQ(Blocks(), blocks);
  // The one delay that blocks nothing of the first eighteen.
  const std::string free = DollsHouse::NodeLabel("WaitNode", 3);
  ASSERT_TRUE(table.RunInput(free, "In"));
  EXPECT_EQ(Blocks(), blocks);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The shared holders: the controller's for the area-complete screen and ten for developer
// commands on the script master, each installed once however often the component is disabled
// and enabled. The nested tutorial keeps one listener of its own on each.
TEST_F(DollsHouseGraphTest, SharedHoldersSubscribeOnceAcrossDisableAndEnable) {
  BuildDollsHouse();
  // Looked up only after the build, because the component is on the script master once the graphs
  // have added it.
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(commands, nullptr) << "added by the graphs to the script master";
  auto expect_once = [&](const char* when) {
    // Ten listeners belong to the house and one to the tutorial. Subscribing again without letting
    // go first would show up here as a higher count.
    EXPECT_EQ(commands->Fired.Count(), 10 + 1) << when;
    EXPECT_EQ(controller_->AreaCompleteClosed.Count(), 1 + 1) << when;
    EXPECT_EQ(controller_->GameStarted.Count(), 1 + 1) << when;
  };
  expect_once("after start");
  component_->SetEnabled(false);
  // Zero rather than one: disabling the house must also take the tutorial's listener off each
  // shared event.
  EXPECT_EQ(commands->Fired.Count(), 0);
  EXPECT_EQ(controller_->AreaCompleteClosed.Count(), 0);
  EXPECT_EQ(controller_->GameStarted.Count(), 0);
  // Each round ends disabled, so the enable after the loop is the third, and its counts must equal
  // those after the first start.
  for (int round = 0; round < 2; ++round) {
    component_->SetEnabled(true);
    Step();
    expect_once("after an enable");
    component_->SetEnabled(false);
  }
  component_->SetEnabled(true);
  Step();
  expect_once("at the end");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
