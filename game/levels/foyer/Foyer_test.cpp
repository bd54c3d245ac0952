// The foyer graph's declaration against its level design: the node instances by class, the
// scene objects and the names they share, the handlers the hook-up adds, the properties and
// the per-frame order.
#include "game/levels/foyer/Foyer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"

namespace cindral::levels {
namespace {

// Both helpers read dump_, the text form of the declared graph, so the tests here depend on its
// exact layout: the two-space indent, the " x" before a count, the line feeds. A change to the
// dump's format breaks them even when the graph itself is the same. The tests look at structure
// only and play no part of the story.
class FoyerStructureTest : public testing::GraphStructureTest<Foyer, RegisterFoyerTypes> {
 protected:
  // "  Class xN: ..." lines of the dump, by class.
  std::map<std::string, int> NodesByClass() const {
    std::map<std::string, int> out;
    std::istringstream lines(dump_);
    std::string line;
    bool in_nodes = false;
    while (std::getline(lines, line)) {
      // rfind with position 0 can match only at the start of the line, which makes it a
      // starts-with test that does not search the rest.
      if (line.rfind("nodes ", 0) == 0) {
        in_nodes = true;
        continue;
      }
      // The first line without the indent closes the section. Reading on would be wrong, because
      // other sections indent their lines too: "  sliderGravity1 on O021" has no " x", so find
      // would give npos and stoi would throw on text without a leading number.
      if (in_nodes && line.rfind("  ", 0) != 0) break;
      if (!in_nodes) continue;
      // For a line that starts "  WaitNode x21:", x is 10, so the class is the 8 characters from
      // index 2, "WaitNode", and stoi reads from index 12, stopping at the colon with 21.
      std::size_t x = line.find(" x");
      out[line.substr(2, x - 2)] = std::stoi(line.substr(x + 2));
    }
    return out;
  }
  // Gives the whole line that begins with the text, without its line feeds, or an empty string
  // when there is none. The search includes the line feed before the line, so text in the middle
  // of a line is not taken, and neither is the very first line of the dump.
  std::string Line(const std::string& starts) const {
    std::size_t at = dump_.find("\n" + starts);
    if (at == std::string::npos) return std::string();
    // at is the line feed before the match, so the search for the end starts one further on. If
    // the last line has no line feed, end is npos and substr cuts the huge length down to what is
    // left.
    std::size_t end = dump_.find('\n', at + 1);
    return dump_.substr(at + 1, end - at - 1);
  }
};

// The maps are compared whole, so a class that is new, gone or miscounted fails the test. A node
// added to the graph needs its count here, the total below and the test's name changed together.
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
  // Adds up the classes again without MethodStepNode, whose 25 steps would bring the sum to 238.
  // This ties the table to the 213 in the test's name.
  int objects = 0;
  for (const auto& [name, count] : found)
    if (name != "MethodStepNode") objects += count;
  EXPECT_EQ(objects, 213);
  // The counts could be right although something was reported while the graph was declared, so the
  // error log has to be empty as well.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 229 object variables over 96 names; the groups that share one object, the names the other
// foyer graphs hold too, and the hook-up's 167 handlers on 38 variables.
TEST_F(FoyerStructureTest, TheObjectsShareTheirNamesAsTheLevelHasThem) {
  // The set keeps each name once, so its size is the number of different objects. The loop ends at
  // O229; O230 is checked among the groups below, where it has the name of O67 and so adds nothing
  // to the 96.
  std::set<std::string> names;
  for (int o = 2; o <= 229; ++o) {
    // This has to be an ASSERT: building a std::string from a null pointer on the next line would
    // be undefined behaviour, so the test must stop first.
    ASSERT_NE(Foyer::ObjectName(o), nullptr) << o;
    names.insert(Foyer::ObjectName(o));
  }
  EXPECT_EQ(names.size(), 96u);
  // Numbers just outside the range answer null: the first name is O2 and the last O230.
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
  // Each row is compared with its first entry, so in the second row O14, O29, O40 and O41 must all
  // read as O9. The characters are compared, not the addresses.
  for (const std::vector<int>& group : groups)
    for (int o : group) EXPECT_STREQ(Foyer::ObjectName(o), Foyer::ObjectName(group[0])) << o;
  EXPECT_STRNE(Foyer::ObjectName(3), Foyer::ObjectName(4));
  // These four names are constants that other code uses too. HUB_Medallion, for one, activates the
  // socket called kHubMedallionSocket, which is O78 here; if the two names drifted apart, it would
  // switch on an object this graph does not know.
  EXPECT_STREQ(Foyer::ObjectName(73), kFoyerInventoryHost);
  EXPECT_STREQ(Foyer::ObjectName(76), kFoyerMedallionSocket);
  EXPECT_STREQ(Foyer::ObjectName(78), kHubMedallionSocket);
  EXPECT_STREQ(Foyer::ObjectName(45), kFinalItemKey);

  // O2 to O229 by label, the controller and the three command holders shared.
  EXPECT_NE(dump_.find("bindings 232\n"), std::string::npos) << dump_;
  // Binding labels are padded to three digits in the dump, O002 for O2, while the numbers passed
  // to ObjectName are not.
  EXPECT_NE(dump_.find("  O002 \"" + std::string(kCameraEffects) +
                       "\" kind FadeAnimationEventSource\n"),
            std::string::npos);
  EXPECT_NE(dump_.find("  O229 \"" + std::string(Foyer::ObjectName(32)) + "\""), std::string::npos);
  // Counts the bindings that list events, except those marked shared, which leaves the scene
  // objects the hook-up adds handlers to. Property lines also mention an O number but do not begin
  // with one, so they are not counted.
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
  // Text numbers start at 1. The five compared here must equal the shared constants character by
  // character, since items, states and scenes are matched by name across graphs.
  EXPECT_STREQ(Foyer::Text(1), kMedallionFittedState);
  EXPECT_STREQ(Foyer::Text(2), kHubMedallionItem);
  EXPECT_STREQ(Foyer::Text(3), kFoyerMedallionItem);
  EXPECT_STREQ(Foyer::Text(31), kFoyerScene);
  EXPECT_STREQ(Foyer::Text(55), kFinalItemRelease);
  EXPECT_EQ(Foyer::Text(11), nullptr);
  EXPECT_EQ(Foyer::Text(57), nullptr);
  // Each number up to kTextCount except 11 must have a text, and 57 has none, so kTextCount can be
  // 56 at most. The gap at 11 has to stay: texts are asked for by number, such as Text(12) further
  // down, and closing it would shift those after it.
  for (int t = 1; t <= Foyer::kTextCount; ++t)
    if (t != 11) {
      EXPECT_NE(Foyer::Text(t), nullptr) << t;
    }
}

TEST_F(FoyerStructureTest, ThePropertiesVariablesAndPerFrameOrderAreDeclared) {
  // The block is matched as one string, so the order of the five counts as well as their owners.
  // Note that the numbers do not run in step: sliderGravity1 belongs to O021 and sliderGravity2 to
  // O020.
  EXPECT_NE(dump_.find("properties 5\n  sliderGravity1 on O021\n  sliderGravity2 on O020\n"
                       "  sliderGravity3 on O022\n  sliderGravity4 on O023\n"
                       "  fadeAnimationName on O002\n"),
            std::string::npos)
      << dump_;
  // The line feed that ends each entry makes the match reach the end of the line. Without it,
  // "Fitted" would also be found in a longer state that begins the same way.
  for (const char* variable :
       {"  correctItemNameA string FOY_MedallionA\n", "  correctItemStateB string Fitted\n",
        "  droppedItemName4 string \n", "  debugCommand3 string \n",
        "  faceTextPending bool false exposed faceTextPending\n",
        "  messageFaceShown bool false exposed messageFaceShown\n"})
    EXPECT_NE(dump_.find(variable), std::string::npos) << variable << dump_;
  // The 44 animation checks in order, then the 21 delays.
  std::string order = "per frame:";
  // Builds the expected line label by label with two-digit numbers: 9 gives " Anim09" and 10 gives
  // " Anim10". Delays carry a star and skip number 2, so 1 to 22 makes 21 of them. The line is
  // compared whole, so an extra per-frame node or a changed order fails.
  for (int k = 1; k <= 44; ++k) order += (k < 10 ? " Anim0" : " Anim") + std::to_string(k);
  for (int k = 1; k <= 22; ++k)
    if (k != 2) order += (k < 10 ? " Delay0" : " Delay") + std::to_string(k) + "*";
  EXPECT_EQ(Line("per frame:"), order);
}

// Where every node event and delay end leads, and each chain of the story step by step: the
// 34 node events and 20 delay ends that lead somewhere, and nothing else.
TEST_F(FoyerStructureTest, EachChainRunsThroughTheNodesItsReactionNames) {
  using Links = std::vector<std::string>;
  const engine::GraphTable& table = *graph_.Table();
  // Each entry is a source socket and the exact list of sockets it leads to, in order. Order
  // matters where there are two: Delay15 starts Delay17 before Anim18, Delay16 starts Anim18
  // before Delay18. An empty list states that nothing follows, as with CmpBool23.True: once the
  // message face has been shown, solving O183 no longer holds input.
  const std::vector<std::pair<std::string, Links>> kChains = {
      // Node events.
      {"Anim01.Finished", {"State01.In"}},
      {"Anim02.Finished", {"Lock05.In"}},
      {"Anim03.Finished", {"SetFloat02.In"}},
      {"Anim04.Finished", {"SetFloat01.In"}},
      {"Anim05.Finished", {"Vis06.Turn Off"}},
      {"Anim13.Finished", {"Vis02.Turn Off"}},
      {"Anim14.Finished", {"Delay07.In"}},
      {"Anim15.Finished", {"Save06.In"}},
      {"Anim16.Finished", {"Save05.In"}},
      {"Anim17.Finished", {"Vis14.Turn Off"}},
      {"Anim18.Finished", {"Lock06.In"}},
      {"Anim19.Finished", {"State15.In"}},
      {"Anim20.Finished", {"State18.In"}},
      {"Place01.Correct", {"State09.In"}},
      {"Place01.IncorrectState", {"Message02.In"}},
      {"Place02.Correct", {"State08.In"}},
      {"Place02.IncorrectState", {"Message02.In"}},
      {"Place03.Correct", {"State13.In"}},
      {"Place03.IncorrectState", {"Message03.In"}},
      {"Place04.Correct", {"State14.In"}},
      {"Place04.IncorrectState", {"Message03.In"}},
      {"Vis09.Turned On", {"Vis10.Turn Off"}},
      {"Vis09.Turned Off", {"Vis10.Turn On"}},
      {"Vis11.Turned On", {"Vis12.Turn Off"}},
      {"Vis11.Turned Off", {"Vis12.Turn On"}},
      {"Flash01.Flash Opaque", {"Goggles01.In"}},
      {"Flash02.Flash Opaque", {"Goggles03.In"}},
      {"Focus05.Finished", {"Save09.In"}},
      {"Message02.On Dismissed", {"Text03.In"}},
      {"Message04.On Dismissed", {"Text05.In"}},
      {"Message05.On Dismissed", {"Delay21.In"}},
      {"Message06.On Dismissed", {"SetParentFace01.In"}},
      {"Cutscene02.Finished", {"State05.In"}},
      {"Cutscene03.Finished", {"State07.In"}},
      // Delay ends, the doubled ones in their order.
      {"Delay01.After Delay", {"Flash01.In"}},
      {"Delay03.After Delay", {"Flash02.In"}},
      {"Delay04.After Delay", {"Vis05.Turn On"}},
      {"Delay05.After Delay", {"Anim13.In"}},
      {"Delay06.After Delay", {"Anim14.In"}},
      {"Delay07.After Delay", {"Vis03.Turn Off"}},
      {"Delay08.After Delay", {"Anim01.In"}},
      {"Delay09.After Delay", {"Anim02.In", "Delay12.In"}},
      {"Delay10.After Delay", {"Anim02.In", "Delay11.In"}},
      {"Delay11.After Delay", {"Focus02.In"}},
      {"Delay12.After Delay", {"Focus01.In"}},
      {"Delay13.After Delay", {"Anim16.In"}},
      {"Delay14.After Delay", {"Message04.In"}},
      {"Delay15.After Delay", {"Delay17.In", "Anim18.In"}},
      {"Delay16.After Delay", {"Anim18.In", "Delay18.In"}},
      {"Delay17.After Delay", {"Focus03.In"}},
      {"Delay18.After Delay", {"Focus04.In"}},
      {"Delay19.After Delay", {"Anim19.In"}},
      {"Delay20.After Delay", {"Anim20.In"}},
      {"Delay21.After Delay", {"Message06.In"}},
      // O8, a rotator (the others alike) and a button of each pair.
      {"O008.On Solved", {"Delay08.In"}},
      {"O018.Hit Upper Limit", {"CmpBool01.In"}},
      {"CmpBool01.False", {"SetBool01.Set True"}},
      {"SetBool01.Out", {"Anim03.In"}},
      {"O018.Hit Lower Limit", {"CmpBool02.In"}},
      {"CmpBool02.True", {"SetBool02.Set False"}},
      {"SetBool02.Out", {"Anim04.In"}},
      {"O144.Hit Upper Limit", {"CmpBool09.In"}},
      {"SetBool07.Out", {"Anim22.In"}},
      {"O146.Hit Lower Limit", {"CmpBool11.In"}},
      {"SetBool08.Out", {"Anim24.In"}},
      {"O055.Button pressed", {"Anim06.In"}},
      {"O055.Button released", {"IsSolved02.In"}},
      {"IsSolved02.Out", {"CmpBool05.In"}},
      {"CmpBool05.False", {"Anim07.In"}},
      {"CmpBool05.True", {}},
      {"O156.Button released", {"IsSolved04.In"}},
      {"CmpBool13.False", {"Anim27.In"}},
      {"O194.Button pressed", {"Anim44.In"}},
      {"O194.Button released", {"IsSolved11.In"}},
      {"CmpBool22.False", {"Anim43.In"}},
      // Stages.
      {"O220.Button released", {"IsSolved13.In"}},
      {"CmpBool24.True", {"State16.In"}},
      {"State16.Out", {"Delay19.In"}},
      {"State15.Out", {"Save10.In"}},
      {"O207.Button released", {"IsSolved14.In"}},
      {"O210.Button released", {"IsSolved14.In"}},
      {"CmpBool25.True", {"IsSolved15.In"}},
      {"CmpBool26.True", {"State17.In"}},
      {"State17.Out", {"Delay20.In"}},
      {"State18.Out", {"Save11.In"}},
      {"O213.Button released", {"IsSolved16.In"}},
      {"CmpBool27.True", {"Delay04.In"}},
      {"Vis05.Out", {"Vis07.Turn Off"}},
      {"Vis07.Out", {"Cutscene02.In"}},
      {"Cutscene02.Out", {"ToggleComp01.Turn Off"}},
      // Under the flashes.
      {"Goggles01.Out", {"Lock04.In"}},
      {"Lock04.Out", {"ReactiveOnDisable02.In"}},
      {"ReactiveOnDisable02.Out", {"Unlock05.In"}},
      {"Unlock05.Out", {"FocusInstant01.In"}},
      {"FocusInstant01.Out", {"Delay05.In"}},
      {"Vis02.Out", {"Vis01.Turn On"}},
      {"Vis01.Out", {"State10.In"}},
      {"State10.Out", {"Hint01.In"}},
      {"Hint01.Out", {"Hint03.In"}},
      {"Hint03.Out", {"Delay13.In"}},
      {"Goggles03.Out", {"Lock02.In"}},
      {"Lock02.Out", {"ReactiveOnDisable01.In"}},
      {"ReactiveOnDisable01.Out", {"Unlock06.In"}},
      {"Unlock06.Out", {"FocusInstant02.In"}},
      {"FocusInstant02.Out", {"Delay06.In"}},
      {"Vis03.Out", {"Vis04.Turn On"}},
      {"Vis04.Out", {"State12.In"}},
      {"State12.Out", {"Anim15.In"}},
      {"Save05.Out", {}},
      {"Save06.Out", {}},
      // The second item.
      {"State13.Out", {"Lock09.In"}},
      {"Lock09.Out", {"Delay16.In"}},
      {"State14.Out", {"Lock10.In"}},
      {"Lock10.Out", {"Delay15.In"}},
      // Clip and cutscene ends.
      {"State01.Out", {"Save02.In"}},
      {"SetFloat02.Out", {"SetFloat03.In"}},
      {"SetFloat01.Out", {"SetFloat04.In"}},
      {"State05.Out", {"State04.In"}},
      {"State04.Out", {"Lock01.In"}},
      {"Lock01.Out", {"Unlock03.In"}},
      {"Unlock03.Out", {"Save04.In"}},
      {"State07.Out", {"Lock03.In"}},
      {"Lock03.Out", {"Unlock01.In"}},
      {"Unlock01.Out", {"SetHudVisible01.In"}},
      {"SetHudVisible01.Out", {"Save08.In"}},
      // The mirrored pairs and the cutscene after the forward clip.
      {"Vis06.Out", {"Cutscene03.In"}},
      {"Vis10.Out", {}},
      // Reveals and the message face.
      {"Vis14.Out", {"Vis13.Turn On"}},
      {"Vis13.Out", {"Delay14.In"}},
      {"Text05.Out", {"Hint02.In"}},
      {"Hint02.Out", {"Hint04.In"}},
      {"Lock06.Out", {"Unlock04.In"}},
      {"Unlock04.Out", {"ReactiveOnEnable02.In"}},
      {"ReactiveOnEnable02.Out", {"HintSet01.In"}},
      {"HintSet01.Out", {"Hint05.In"}},
      {"Hint05.Out", {"Save03.In"}},
      {"O183.On Solved", {"CmpBool23.In"}},
      {"CmpBool23.False", {"Delay22.In"}},
      {"CmpBool23.True", {}},
      {"O184.On Focused", {"CmpBool20.In"}},
      {"CmpBool20.False", {"SetBool11.Set True"}},
      {"SetBool11.Out", {"Message05.In"}},
      {"SetParentFace01.Out", {"Focus05.In"}},
      {"O184.On Unfocused", {"SetBool10.Set False"}},
      {"O184.On Arrived", {}},
  };
  // Only the wiring is compared; nothing runs. To follow a chain, take an entry's target as the
  // next source: Place03.Correct leads to State13, then Lock09, then Delay16, whose end starts
  // Anim18 and Delay18; Anim18.Finished goes on to Lock06 and ends at Save03.
  for (const auto& [from, to] : kChains) EXPECT_EQ(table.LinksFrom(from), to) << from;

  // Of the node events and delay ends, exactly these lead somewhere.
  int events = 0, delays = 0;
  // Goes the other way, from the graph's own nodes instead of the list above, so a newly linked
  // event that nobody listed changes the totals and is noticed.
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    // Component calls and solved reads are not node objects, so events they have must not enter
    // the count of 34.
    if (node.adapter->ClassName() == "MethodStepNode") continue;
    // Counts sources, not targets: an event with two links still counts once.
    for (const auto& event : node.adapter->Events())
      if (!table.LinksFrom(node.label + "." + event.name).empty()) ++events;
    // A delay's end is looked up by name because it is not among the adapter's events; if it were,
    // the 20 linked ends would also be in the first total and push it past 34.
    if (node.label.rfind("Delay", 0) == 0 && !table.LinksFrom(node.label + ".After Delay").empty())
      ++delays;
  }
  EXPECT_EQ(events, 34);
  EXPECT_EQ(delays, 20) << "Delay22 holds its block only";
  // Delay22 is there for its running time alone: it blocks input for its duration of 2.5 and then
  // starts nothing.
  EXPECT_TRUE(table.LinksFrom("Delay22.After Delay").empty());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The constants the story's chains run on: the eyepiece switched off without its sound under
// both flashes (the lighting flash's with it), the flashes' and pauses' lengths, the messages'
// dismiss delays, the camera speeds, the clips' directions and the checkpoints.
TEST_F(FoyerStructureTest, TheStorysNodesHoldTheirConstants) {
  // The constants are read from the sockets of the declared graph's nodes, before any event or
  // delay has run.
  const engine::GraphTable& table = *graph_.Table();
  // Finds a node by its label and returns what the named socket holds. An unknown label or socket
  // gives a default Variant and no failure of its own, so a misspelt entry has to be recognised
  // from the label and socket printed by the loop below.
  auto value = [&](const std::string& label, const char* socket) {
    for (const engine::GraphTable::Node& node : table.Nodes())
      if (node.label == label) {
        // FindSocket gives a negative index when the node has no socket of that name, and the
        // check keeps that from being used as an index.
        const int at = node.adapter->FindSocket(socket);
        return at >= 0 ? node.sockets.At(at) : engine::Variant();
      }
    return engine::Variant();
  };
  using engine::Variant;
  // Expected values are built in a definite type: floats with the f suffix, texts wrapped in
  // std::string so that no bare pointer is stored. Durations add up along a chain: after either
  // receiver the camera waits 0.4 (Delay15 or Delay16) and then 1.0 (Delay17 or Delay18), 1.4 in
  // all, while the clip starts at 0.4. For the clips, the sign of the speed factor is the
  // direction.
  const std::vector<std::tuple<std::string, const char*, Variant>> kConstants = {
      {"Goggles01", "Enabled", Variant(false)},
      {"Goggles01", "Play Audio", Variant(false)},
      {"Goggles03", "Enabled", Variant(false)},
      {"Goggles03", "Play Audio", Variant(false)},
      {"Goggles04", "Play Audio", Variant(true)},
      {"Flash01", "Duration", Variant(0.6f)},
      {"Flash02", "Duration", Variant(0.6f)},
      {"Delay05", "Duration", Variant(0.4f)},
      {"Delay06", "Duration", Variant(0.4f)},
      {"Delay07", "Duration", Variant(0.5f)},
      {"Delay13", "Duration", Variant(0.5f)},
      {"Delay14", "Duration", Variant(0.5f)},
      {"Delay15", "Duration", Variant(0.4f)},
      {"Delay16", "Duration", Variant(0.4f)},
      {"Delay17", "Duration", Variant(1.0f)},
      {"Delay18", "Duration", Variant(1.0f)},
      {"Delay21", "Duration", Variant(0.5f)},
      {"Delay22", "Duration", Variant(2.5f)},
      {"Delay22", "Block Input", Variant(true)},
      {"Message03", "Text", Variant(std::string(Foyer::Text(12)))},
      {"Message03", "Dismiss Delay", Variant(1.5f)},
      {"Message04", "Dismiss Delay", Variant(2.0f)},
      {"Message05", "Text", Variant(std::string(Foyer::Text(46)))},
      {"Message06", "Text", Variant(std::string(Foyer::Text(47)))},
      {"Message06", "Dismiss Delay", Variant(2.0f)},
      {"Focus03", "Speed Factor", Variant(0.01f)},
      {"Focus04", "Speed Factor", Variant(0.01f)},
      {"Focus05", "Speed Factor", Variant(0.1f)},
      {"Focus05", "Play zoom audio", Variant(false)},
      {"Anim13", "Speed Factor", Variant(1.0f)},
      {"Anim16", "Speed Factor", Variant(-1.0f)},
      {"Anim14", "Speed Factor", Variant(1.0f)},
      {"Anim15", "Speed Factor", Variant(-1.0f)},
      {"Anim18", "Animation", Variant(std::string(Foyer::Text(30)))},
      {"Save03", "Checkpoint Name", Variant(std::string(Foyer::Text(7)))},
      {"Save05", "Checkpoint Name", Variant(std::string(Foyer::Text(18)))},
      {"Save06", "Checkpoint Name", Variant(std::string(Foyer::Text(19)))},
      {"Save09", "Checkpoint Name", Variant(std::string(Foyer::Text(48)))},
  };
  for (const auto& [label, socket, expected] : kConstants)
    EXPECT_EQ(value(label, socket), expected) << label << "." << socket;
}

}  // namespace
}  // namespace cindral::levels
