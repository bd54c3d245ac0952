// The globe graph's shape against its tables: nodes by class and in node order, their
// constants, the scene-object variables with the names they share and what they hear, the calls
// on scene components with their objects and arguments, the per-frame order, and the external
// output; and the path networks checked against their second description, by network number.
#include "game/levels/curiosity/CUR_Globe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/MethodStepNode.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"

namespace cindral::levels {
namespace {

using namespace globe;

// Each test starts from a freshly built graph that has been awakened but not run: the tests here
// trigger no event and advance no frame, so they read only the declared structure. Text
// expectations go against the dump, the others against the graph's own table.
class GlobeShapeTest : public testing::CuriosityGraphTest {
 protected:
  // The base fixture comes first and the graph is built on top of it. The dump is taken once,
  // after OnAwake, so a test that altered the graph later would still be matching the old text.
  void SetUp() override {
    CuriosityGraphTest::SetUp();
    graph_ = std::make_unique<CUR_Globe>();
    graph_->OnAwake();  // resolves the declaration
    dump_ = graph_->DescribeStructure();
  }
  // Undoes SetUp in reverse: the graph gets its OnDestroy while it still exists, is then released,
  // and the base fixture goes last, so its support is still there while the graph shuts down.
  void TearDown() override {
    graph_->OnDestroy();
    graph_.reset();
    CuriosityGraphTest::TearDown();
  }
  // A substring search and not a whole-line match, so callers have to pin both ends themselves.
  // The closing colon in "  WaitNode x8:" keeps a count of 8 from matching 80. A failure prints
  // the entire dump for comparison.
  void ExpectLine(const std::string& line) {
    EXPECT_NE(dump_.find(line), std::string::npos) << line << "\n" << dump_;
  }
  // Linear search by label that returns null when no node carries it. The pointer leads into the
  // table owned by the graph, so it must not be kept past TearDown.
  const engine::GraphTable::Node* NodeAt(const std::string& label) const {
    for (const engine::GraphTable::Node& node : graph_->Table()->Nodes())
      if (node.label == label) return &node;
    return nullptr;
  }
  // Reads the value held by a node's socket. An unknown label or socket gives an empty Variant and
  // no failure of its own, so a caller should expect a concrete value.
  engine::Variant Const(const std::string& label, const std::string& socket) const {
    const engine::GraphTable::Node* node = NodeAt(label);
    if (node == nullptr) return engine::Variant();
    int index = node->adapter->FindSocket(socket);
    // Extra sockets are numbered after the ones the class declares. With three declared sockets,
    // the second extra one (k = 1) has index 3 + 1 = 4. The test on index skips this search when a
    // declared socket was found and ends it at the first match.
    for (size_t k = 0; index < 0 && k < node->extra_sockets.size(); ++k)  // a call's arguments
      if (node->extra_sockets[k] == socket)
        index = static_cast<int>(node->adapter->Sockets().size() + k);
    return index >= 0 ? node->sockets.At(index) : engine::Variant();
  }

  // The object a call acts on.
  std::string CallObject(int m) const {
    // The number is padded to three digits: 7 gives M007, 42 gives M042 and 100 gives M100. The
    // step names its binding, and the binding names the object. Both failures return bracketed
    // text, so a test can also assert that a number has no call.
    auto* step = graph_->NodeAs<engine::MethodStepNode>(engine::Str(m < 10 ? "M00" : m < 100 ? "M0" : "M", m));
    if (step == nullptr) return "<no call>";
    const engine::GraphTable::Binding* binding = graph_->Table()->FindBinding(step->BindingLabel());
    return binding != nullptr ? binding->object->BindingName() : "<no binding>";
  }
  // Builds the same padded label as CallObject does, for loops that pass a call number on to Const
  // or to a trace.
  static std::string M(int m) { return engine::Str(m < 10 ? "M00" : m < 100 ? "M0" : "M", m); }

  std::unique_ptr<CUR_Globe> graph_;
  std::string dump_;
};

// The counts add up to 141, and the total line then leaves room only for the method steps. A class
// that is in the graph but not in this list would therefore break the total, even with each listed
// row matching.
TEST_F(GlobeShapeTest, OneHundredFortyOneNodesOfTwentyOneClasses) {
  struct Row {
    const char* node_class;
    int count;
  };
  const Row rows[] = {
      {"CompareIntNode", 23},
      {"CompareFloatNode", 2},
      {"CompareStringNode", 1},
      {"LogNode", 1},
      {"GraphEventsNode", 1},
      {"ToggleComponentNode", 6},
      {"WaitNode", 8},
      {"FocusOnFaceNode", 5},
      {"PlaySavedAnimationNode", 14},
      {"SetPuzzleStateNode", 11},
      {"UnlockFaceNode", 8},
      {"LockFaceNode", 9},
      {"SaveProgressAndCheckpointNode", 9},
      {"CheckPathSliderBetweenPointsNode", 4},
      {"PlaceInventoryItemNode", 6},
      {"ToggleVisibilityNode", 14},
      {"ShowMessageNode", 3},
      {"ToggleGogglesNode", 3},
      {"TriggerCutsceneNode", 4},
      {"SetHintAvailableNode", 6},
      {"AddToInventoryNode", 3},
  };
  int nodes = 0;
  for (const Row& row : rows) {
    ExpectLine(engine::Str("  ", row.node_class, " x", row.count, ":"));
    nodes += row.count;
  }
  // Ties the hand-written rows to the constant, so adding a node means changing both.
  EXPECT_EQ(nodes, CUR_Globe::kNodeCount);
  ExpectLine(engine::Str("  MethodStepNode x", CUR_Globe::kMethodCount, ":"));
  ExpectLine(engine::Str("nodes ", CUR_Globe::kNodeCount + CUR_Globe::kMethodCount, "\n"));
  ExpectLine("external output X001 \"External_1\"\n");
  // Right counts alone would not show a problem met while the declaration was resolved, so the log
  // is checked for errors too.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Node order places each kind's numbers where the frame's table puts them; the constants follow
// the number within the kind.
TEST_F(GlobeShapeTest, NodesSitInNodeOrderWithTheirConstants) {
  // One label, the class expected there and one sampled socket. A null socket checks the class
  // only, as for N137, and the value is then ignored.
  struct Row {
    const char* label;
    const char* node_class;
    const char* socket;
    engine::Variant value;
  };
  // The number within a kind is not the node number. N001 is CompareInt 1, but the LogNode sits at
  // N007, so N008 is CompareInt 7, and the offset is still one at N019, CompareInt 18.
  const Row rows[] = {
      {"N001", "CompareIntNode", "B", 3},  // CompareInt 1
      {"N007", "LogNode", "Prefix", std::string()},
      {"N008", "CompareIntNode", "B", 3},   // CompareInt 7
      {"N012", "CompareIntNode", "B", 1},   // CompareInt 11: the unreached check
      {"N019", "CompareIntNode", "B", 1},   // CompareInt 18
      {"N020", "WaitNode", "Duration", 1.9f},
      {"N021", "FocusOnFaceNode", "Speed Factor", 0.1f},
      {"N022", "PlaySavedAnimationNode", "Animation", std::string(globe::kClips[0])},
      {"N032", "SaveProgressAndCheckpointNode", "Checkpoint Name",
       std::string(globe::kFirstOpeningPickup)},  // checkpoint 3 shares the pickup's name
      {"N035", "PlaceInventoryItemNode", "CorrectObject",
       std::string(globe::kFirstReceiverItem)},
      {"N059", "WaitNode", "Duration", 0.5f},  // Wait 2
      {"N071", "WaitNode", "Duration", 4.0f},  // Wait 3
      {"N091", "CompareStringNode", "B", std::string(globe::kFinaleCommand)},
      {"N102", "CompareFloatNode", "B", 140.0f},
      {"N118", "PlaySavedAnimationNode", "Speed Factor", 0.75f},  // the closing reveal
      {"N127", "CompareIntNode", "B", 7},                         // CompareInt 23
      {"N128", "PlaySavedAnimationNode", "Should Save", false},   // a solve effect
      {"N137", "GraphEventsNode", nullptr, engine::Variant()},
      {"N141", "PlaySavedAnimationNode", "Block Input While Playing", false},
  };
  for (const Row& row : rows) {
    const engine::GraphTable::Node* node = NodeAt(row.label);
    // This has to stop the test, because the next line dereferences the node.
    ASSERT_NE(node, nullptr) << row.label;
    EXPECT_EQ(node->adapter->ClassName(), row.node_class) << row.label;
    if (row.socket != nullptr) {
      EXPECT_EQ(Const(row.label, row.socket), row.value) << row.label;
    }
  }
}

// Index 0 of the bindings is the shared command source and the 224 scene-object variables follow
// it. The loops therefore begin at 1, where the index equals the number in the variable's O label.
TEST_F(GlobeShapeTest, TwoHundredTwentyFourVariablesForNinetyFourNamesAsTheFrameCountsThem) {
  const auto& bindings = graph_->Table()->Bindings();
  ExpectLine("bindings 225\n");  // and the command source
  // Stops the test on a wrong size, since the loop below uses the same index for kBindings.
  ASSERT_EQ(bindings.size(), 225u);
  EXPECT_TRUE(bindings[0].shared);
  EXPECT_TRUE(bindings[0].object->BindsScriptMaster());
  ExpectLine(
      "  H001 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode "
      "(On Button Pressed)\n");
  std::map<std::string, int> rows;
  for (size_t i = 1; i < bindings.size(); ++i) {
    EXPECT_EQ(bindings[i].object->BindingName(), kBindings[i].object) << bindings[i].label;
    ++rows[bindings[i].object->BindingName()];
  }
  // This check has to come before the comparison loop: rows[c.object] adds a zero entry for a name
  // it does not find, which would change the size being tested.
  EXPECT_EQ(rows.size(), static_cast<size_t>(kNameCount));
  // Variables per object, as the frame's table of named objects gives them.
  struct Count {
    const char* object;
    int rows;
  };
  // These 53 entries cover 158 variables. The loops below add 41 names with 66 variables, which
  // gives the 94 names and 224 variables of the test's name.
  std::vector<Count> expected = {
      {kRing[0], 4}, {kRing[1], 10}, {kRing[2], 7}, {kRing[3], 2}, {kRing[4], 4},
      {kTurntable, 1}, {kNotchedSlider, 4}, {kSwitch[0], 4}, {kSwitch[1], 4},
      {kSwitchJunction[0], 4}, {kSwitchJunction[1], 4}, {kPathSlider, 4}, {kFarPoint[0], 2},
      {kFarPoint[1], 2}, {kReceiver[0], 3}, {kReceiver[1], 6}, {kReceiver[2], 9},
      {kReceiverItem[0], 3}, {kReceiverItem[1], 3}, {kReceiverItem[2], 4}, {kClosingItem, 2},
      {kFinalItem, 2}, {kPickup[0], 2}, {kPickup[1], 2}, {kPickup[2], 2}, {kPickup[3], 1},
      {kPickup[4], 1}, {kBeam, 1}, {kCuriosityController, 2}, {kAutoTurnDial, 2},
      {kLastPickupFace, 2}, {kClosingFace, 4}, {kThirdCutsceneFace, 3}, {kSetUpFace, 4},
      {kReceiverFace[0], 2}, {kReceiverFace[1], 2}, {kReceiverFace[2], 2},
      {kFirstCutsceneFace, 2}, {kFourthCutsceneFace, 3}, {kFinaleFace, 2},
      {kFirstReceiverClosedFace, 1}, {kSetUpObject, 9}, {kThirdAnimated, 4},
      {kClosingReveal, 2}, {kShownWith[0], 2}, {kShownWith[1], 2}, {kShownWith[2], 2},
      {kTrial[0], 2}, {kTrial[1], 2}, {kTrial[2], 2}, {kThirdStageExtra, 1},
      {kAreaHint[0], 1}, {kAreaHint[1], 1}};
  // A point has one variable for each of its links that is switched: the fifth has links 0, 1 and
  // 2 and so three variables. The nine counts add up to 14.
  const int turntable_points[9] = {2, 2, 1, 1, 3, 1, 1, 2, 1};
  for (int k = 0; k < 9; ++k) expected.push_back({kTurntablePoint[k], turntable_points[k]});
  // Here the count equals the number of SetLink calls on the junction: one for indexes 5 and 6,
  // four for 15 and two for the other seventeen, so 2 + 4 + 34 = 40.
  for (int k = 0; k < 20; ++k) expected.push_back({kJunction[k], k == 5 || k == 6 ? 1 : k == 15 ? 4 : 2});
  for (int k = 0; k < 4; ++k) expected.push_back({kCutscene[k], 1});
  for (int k = 0; k < 3; ++k) expected.push_back({kPlaced[k], 1});
  for (int k = 0; k < 5; ++k) expected.push_back({kFinaleReveal[k], 1});
  int total = 0;
  for (const Count& c : expected) {
    EXPECT_EQ(rows[c.object], c.rows) << c.object;
    total += c.rows;
  }
  // The number of entries and the total below catch an object left out of the list, which the loop
  // by itself would pass over.
  EXPECT_EQ(expected.size(), static_cast<size_t>(kNameCount));
  EXPECT_EQ(total, kBindingCount);
  // The std::string makes this a comparison of the texts and not of two pointers.
  EXPECT_EQ(std::string(kPickup[0]), kCheckpoints[2]) << "the pickup names the third checkpoint";
}

// The 45 variables that hear events come first, in the order they subscribe; each hears only
// the events its chain needs of the component.
TEST_F(GlobeShapeTest, FortyFiveVariablesHearEightyThreeEventsInSubscriptionOrder) {
  using V = std::vector<std::string>;
  // These names are compared as text with what the component class reports, in the order the
  // variable hears them, so both spelling and order count.
  const V finished = {"On Finished Moving"};
  const V change = {"On Segment Change"};
  const V notch = {"NotchChanged"};
  const V solved = {"On Solved", "On Unsolved"};
  const V pickup = {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"};
  const V drops = {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"};
  const V touch = {"Touch Start", "Touch Move", "Touch End"};
  // One expected variable. Its events pointer leads to one of the lists above, which rows hearing
  // the same set share.
  struct Heard {
    const char* object;
    const char* component;
    const V* events;
  };
  const char* rs = "PuzzleItemRotateSegments";
  const char* se = "PuzzleItemSolvedEvent";
  const char* pk = "InventoryItemPickup";
  const char* dr = "InventoryDroppedOnReceiverEvent";
  const char* ns = "PuzzleItemNotchedSlider";
  // The rows add up to the 83 events: 18 rest and notch rows with one each, 7 solved rows with
  // two, 5 pickups with four, 6 drops with three, 2 touch rows with three, the turntable's one and
  // 6 segment changes, so 18 + 14 + 20 + 18 + 6 + 1 + 6.
  const Heard expected[kHearingCount] = {
      // The rings at rest and the slider's notches, as the route rules take them.
      {kRing[0], rs, &finished}, {kRing[1], rs, &finished}, {kRing[0], rs, &finished},
      {kRing[1], rs, &finished}, {kRing[2], rs, &finished}, {kRing[1], rs, &finished},
      {kRing[2], rs, &finished}, {kRing[1], rs, &finished}, {kRing[2], rs, &finished},
      {kRing[3], rs, &finished}, {kRing[3], rs, &finished}, {kRing[4], rs, &finished},
      {kNotchedSlider, ns, &notch}, {kNotchedSlider, ns, &notch}, {kRing[4], rs, &finished},
      {kRing[4], rs, &finished}, {kNotchedSlider, ns, &notch}, {kNotchedSlider, ns, &notch},
      // The stage items, the first pickup, the six drops.
      {kReceiverItem[1], se, &solved}, {kReceiverItem[2], se, &solved}, {kClosingItem, se, &solved},
      {kPickup[0], pk, &pickup}, {kReceiver[0], dr, &drops}, {kReceiver[1], dr, &drops},
      {kReceiver[2], dr, &drops}, {kReceiver[1], dr, &drops}, {kReceiver[2], dr, &drops},
      {kReceiver[2], dr, &drops},
      // Pickups and items between, the switches, the turntable, the rings turning.
      {kPickup[1], pk, &pickup}, {kFinalItem, se, &solved}, {kPickup[2], pk, &pickup},
      {kReceiverItem[0], se, &solved}, {kPickup[3], pk, &pickup}, {kPickup[4], pk, &pickup},
      {kSwitch[0], "TouchInterface", &touch}, {kSwitch[1], "TouchInterface", &touch},
      {kSwitch[0], se, &solved}, {kSwitch[1], se, &solved}, {kTurntable, rs, &finished},
      {kRing[1], rs, &change}, {kRing[0], rs, &change}, {kRing[1], rs, &change},
      {kRing[2], rs, &change}, {kRing[1], rs, &change}, {kRing[2], rs, &change}};
  const auto& bindings = graph_->Table()->Bindings();
  int hearing = 0;
  int events = 0;
  for (size_t i = 1; i < bindings.size(); ++i) {
    const engine::GraphTable::Binding& binding = bindings[i];
    // A variable without an event source is only acted on or read, so it does not count as
    // hearing.
    if (binding.events == nullptr) continue;
    ++hearing;
    // Guards the access to expected[i - 1], which has kHearingCount rows. Together with the count
    // after the loop it proves that the hearing variables fill the first places without a gap.
    ASSERT_LE(i, static_cast<size_t>(kHearingCount)) << "a later variable hears " << binding.label;
    const Heard& e = expected[i - 1];
    SCOPED_TRACE(binding.label);
    EXPECT_EQ(binding.object->BindingName(), e.object);
    EXPECT_EQ(binding.events->ClassName(), e.component);
    V names;
    // The heard entries are indexes into the component class's event list, so a variable can
    // listen to fewer events than the component offers.
    for (int k : binding.heard) names.push_back(binding.events->Events()[k].name);
    EXPECT_EQ(names, *e.events);
    events += static_cast<int>(names.size());
  }
  EXPECT_EQ(hearing, kHearingCount);
  EXPECT_EQ(events, 83);
  // The one shared event is the script master's debug command, which the loop above leaves out by
  // starting at 1.
  ExpectLine("subscriptions: node events 110, scene events 83, shared events 1\n");
}

// The calls in their order: fifteen segment reads and two angle reads into their variables, the
// 72 link switches, the beam off, the HUD hidden and shown, the touch cancels and the dial's turn.
TEST_F(GlobeShapeTest, NinetyFiveCallsOnTheirObjectsWithTheirArguments) {
  // GetCurrentSegment 1 to 15: the ring read, the variable filled (checked by the runs).
  const struct {
    const char* ring;
    const char* variable;
  } reads[15] = {{kRing[0], "V001"}, {kRing[3], "V010"}, {kRing[3], "V018"}, {kRing[4], "V011"},
                 {kRing[4], "V012"}, {kRing[4], "V013"}, {kRing[1], "V003"}, {kRing[0], "V002"},
                 {kRing[1], "V004"}, {kRing[2], "V005"}, {kTurntable, "V019"}, {kRing[1], "V006"},
                 {kRing[2], "V008"}, {kRing[1], "V007"}, {kRing[2], "V009"}};
  // Row k belongs to call k + 1, so the eleventh row is M011 and reads the turntable. An object
  // comes up once for each call that reads it, and each read has a variable of its own.
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE(M(k + 1));
    EXPECT_EQ(CallObject(k + 1), reads[k].ring);
  }
  EXPECT_EQ(CallObject(16), kSwitch[0]);
  EXPECT_EQ(CallObject(17), kSwitch[1]);
  // The two angle variables start at zero. The newline ends the match, so a start value of 0.5
  // would not pass.
  ExpectLine("  V020 float 0\n");
  ExpectLine("  V021 float 0\n");

  // SetLink 1 to 72 (M018 to M089): junction, link, on.
  const char* j[20];
  for (int k = 0; k < 20; ++k) j[k] = kJunction[k];
  const char* sa = kSwitchJunction[0];
  const char* sb = kSwitchJunction[1];
  const char* t[9];
  for (int k = 0; k < 9; ++k) t[k] = kTurntablePoint[k];
  // One row per SetLink call, in call order. Most junctions have an on row and an off row for link
  // 0, but not always side by side: j[10] and j[11] go on as a pair and then off as a pair, while
  // j[5] has only an on row and j[6] only an off row.
  const struct {
    const char* junction;
    int link;
    bool on;
  } links[72] = {
      {j[0], 0, true},   {j[0], 0, false},  {j[1], 0, true},   {j[1], 0, false},
      {j[2], 0, false},  {j[2], 0, true},   {j[3], 0, true},   {j[3], 0, false},
      {j[4], 0, false},  {j[4], 0, true},   {sa, 0, false},    {sa, 0, true},
      {j[5], 0, true},   {j[6], 0, false},  {j[7], 0, false},  {j[7], 0, true},
      {j[8], 0, false},  {j[8], 0, true},   {j[9], 0, true},   {j[9], 0, false},
      {j[10], 0, true},  {j[11], 0, true},  {j[10], 0, false}, {j[11], 0, false},
      {j[13], 0, false}, {j[13], 0, true},  {j[14], 0, false}, {j[14], 0, true},
      {j[12], 0, true},  {j[12], 0, false}, {j[16], 0, false}, {j[16], 0, true},
      {j[17], 0, true},  {j[17], 0, false}, {j[18], 0, true},  {j[18], 0, false},
      {j[15], 0, true},  {j[15], 0, false}, {j[19], 0, true},  {j[19], 0, false},
      {j[15], 0, false}, {j[15], 0, true},  {sb, 0, true},     {sb, 0, false},
      {t[0], 0, true},   {t[1], 0, true},   {t[2], 0, true},   {t[3], 0, true},
      {t[2], 0, false},  {t[3], 0, false},  {t[1], 0, false},  {t[0], 0, false},
      {t[4], 0, true},   {t[4], 0, false},  {t[5], 0, true},   {t[6], 0, true},
      {t[6], 0, false},  {t[5], 0, false},  {t[4], 1, true},   {t[4], 1, false},
      {t[4], 2, true},   {t[4], 2, false},  {t[7], 1, true},   {t[7], 1, false},
      {t[1], 1, false},  {t[1], 1, true},   {t[8], 1, false},  {t[8], 1, true},
      {t[7], 2, false},  {t[7], 2, true},   {t[0], 1, false},  {t[0], 1, true}};
  // The call number is 18 + k: the first row is M018, the eleventh is M028, which switches the
  // first switch junction off, and the last is M089.
  for (int k = 0; k < 72; ++k) {
    const std::string m = M(18 + k);
    SCOPED_TRACE(engine::Str("SetLink ", k + 1, " ", m));
    EXPECT_EQ(CallObject(18 + k), links[k].junction);
    EXPECT_EQ(Const(m, "Index"), engine::Variant(links[k].link));
    EXPECT_EQ(Const(m, "Enabled"), engine::Variant(links[k].on));
  }
  EXPECT_EQ(CallObject(90), kBeam);
  EXPECT_EQ(Const("M090", "Active"), engine::Variant(false));
  EXPECT_EQ(CallObject(91), kCuriosityController);
  EXPECT_EQ(Const("M091", "Visible"), engine::Variant(false));
  EXPECT_EQ(CallObject(92), kCuriosityController);
  EXPECT_EQ(Const("M092", "Visible"), engine::Variant(true));
  EXPECT_EQ(CallObject(93), kSwitch[0]);
  EXPECT_EQ(CallObject(94), kSwitch[1]);
  EXPECT_EQ(CallObject(95), kAutoTurnDial);
  // Asking for the number after the last call has to find no step, which fixes the count at 95.
  EXPECT_EQ(CallObject(96), "<no call>");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The other description numbers the path networks 1 to 31 and counts variables and switches per
// network; this is where each of them stands among the junctions here, and both agree.
TEST_F(GlobeShapeTest, ThePathNetworksAsNumberedElsewhereMatchTheJunctions) {
  // The switches are a multiset because a junction can receive the same setting twice.
  // kJunction[15] is switched on twice and off twice, and a plain set would reduce those four
  // entries to two.
  struct Network {
    const char* junction;
    int variables;
    std::multiset<std::pair<int, bool>> switches;  // link, on
  };
  using S = std::multiset<std::pair<int, bool>>;
  const S pair0 = {{0, true}, {0, false}};
  // Row n is network n + 1. The order is not that of the junction array: networks 6, 7 and 8 are
  // the junctions at indexes 6, 5 and 4.
  const Network networks[31] = {
      {kJunction[0], 2, pair0},           {kJunction[1], 2, pair0},
      {kJunction[2], 2, pair0},           {kJunction[3], 2, pair0},
      {kSwitchJunction[0], 4, pair0},     {kJunction[6], 1, {{0, false}}},
      {kJunction[5], 1, {{0, true}}},     {kJunction[4], 2, pair0},
      {kJunction[7], 2, pair0},           {kJunction[8], 2, pair0},
      {kJunction[9], 2, pair0},           {kJunction[10], 2, pair0},
      {kJunction[11], 2, pair0},          {kJunction[12], 2, pair0},
      {kJunction[13], 2, pair0},          {kJunction[14], 2, pair0},
      {kJunction[16], 2, pair0},          {kJunction[17], 2, pair0},
      {kJunction[15], 4, {{0, true}, {0, false}, {0, true}, {0, false}}},
      {kJunction[18], 2, pair0},          {kSwitchJunction[1], 4, pair0},
      {kJunction[19], 2, pair0},
      {kTurntablePoint[0], 2, {{0, true}, {0, false}, {1, true}, {1, false}}},
      {kTurntablePoint[1], 2, {{0, true}, {0, false}, {1, true}, {1, false}}},
      {kTurntablePoint[2], 1, pair0},     {kTurntablePoint[3], 1, pair0},
      {kTurntablePoint[4], 3, {{0, true}, {0, false}, {1, true}, {1, false}, {2, true}, {2, false}}},
      {kTurntablePoint[5], 1, pair0},     {kTurntablePoint[6], 1, pair0},
      {kTurntablePoint[7], 2, {{1, true}, {1, false}, {2, true}, {2, false}}},
      {kTurntablePoint[8], 1, {{1, true}, {1, false}}}};
  std::map<std::string, int> variables;
  for (const auto& binding : graph_->Table()->Bindings())
    if (!binding.shared) ++variables[binding.object->BindingName()];
  // Regroups the SetLink calls M018 to M089 by junction, so the comparison below depends on the
  // settings each junction gets and not on the order of the calls.
  std::map<std::string, S> switches;
  for (int m = 18; m <= 89; ++m)
    switches[CallObject(m)].insert({Const(M(m), "Index").AsInt(), Const(M(m), "Enabled").AsBool()});
  std::set<std::string> seen;
  for (int n = 0; n < 31; ++n) {
    SCOPED_TRACE(engine::Str("network ", n + 1, " ", networks[n].junction));
    // The insert reports false for a junction already seen, so this proves that the 31 rows name
    // 31 different junctions.
    EXPECT_TRUE(seen.insert(networks[n].junction).second);
    EXPECT_EQ(variables[networks[n].junction], networks[n].variables);
    EXPECT_EQ(switches[networks[n].junction], networks[n].switches);
  }
  // With 31 different junctions matched above, this size leaves no SetLink call on a junction
  // outside the table.
  EXPECT_EQ(switches.size(), 31u);
}

// The frame advances the fourteen players, then the eight delays, in node order; Wait 3 goes on
// from its Out, so the third cutscene starts with its 4 s block; what nothing reaches stays
// unreached: the fourth ring's second rest, its check of junction 9, and the log before the
// external output.
TEST_F(GlobeShapeTest, TheFramesOrderAndTheChainsThatAreWiredButNotReached) {
  // The fourteen players stand first and the eight delays follow with a star. The closing newline
  // is part of the match, so a further node at the end would fail it.
  ExpectLine(
      "per frame: N022 N028 N062 N074 N089 N118 N128 N130 N132 N134 N135 N136 N138 N141 N020* "
      "N059* N071* N079* N083* N129* N131* N133*\n");
  const engine::GraphTable& table = *graph_->Table();
  using V = std::vector<std::string>;
  EXPECT_EQ(table.LinksFrom("N071.Out"), V{"N073.In"}) << "Wait 3 on to TriggerCutscene 3";
  EXPECT_EQ(table.LinksFrom("N071.After Delay"), V{});
  EXPECT_EQ(table.LinksFrom("N079.After Delay"), V{"N101.Turn On"}) << "Wait 4 on to the reveal";
  EXPECT_EQ(table.LinksFrom("O011.On Finished Moving"), V{});
  EXPECT_EQ(table.LinksFrom("M003.Out"), V{"N012.In"}) << "the unreached read feeds CompareInt 11";
  // M035 and M034 are SetLink 18 and 17. Both act on link 0 of kJunction[8], switching it on when
  // the values are equal and off when they are not.
  EXPECT_EQ(table.LinksFrom("N012.Equal"), V{"M035.In"});
  EXPECT_EQ(table.LinksFrom("N012.Not Equal"), V{"M034.In"});
  EXPECT_EQ(table.LinksFrom("N007.Out"), V{"X001"});
  // Nothing leads to Log 1, to the unreached read or (but that read) to CompareInt 11.
  auto unreached = [](const std::string& to) {
    // Returns true when the destination is none of these three inputs, so true is the passing
    // result in both loops below.
    return to != "N007.In" && to != "M003.In" && to != "N012.In";
  };
  for (const auto& node : table.Nodes()) {
    // This node's Out does lead to N012.In, as asserted above, and would fail the check.
    if (node.label == "M003") continue;
    // Links are looked up by node label plus output name, so an output has to be in this list to
    // be followed.
    for (const char* output : {".Out", ".Finished", ".Correct", ".After Delay", ".Equal",
                               ".Not Equal", ".Same", ".Between", ".NotBetween"}) {
      for (const std::string& to : table.LinksFrom(node.label + output)) {
        EXPECT_TRUE(unreached(to)) << node.label << output;
      }
    }
  }
  for (const auto& binding : table.Bindings()) {
    if (binding.events == nullptr) continue;
    // Goes through the events the component class offers and not only the heard ones, so a link
    // from an event the variable does not hear is checked as well.
    for (const auto& event : binding.events->Events()) {
      for (const std::string& to : table.LinksFrom(binding.label + "." + event.name)) {
        EXPECT_TRUE(unreached(to)) << binding.label;
      }
    }
  }
  // A third receiver's drop tests its three items in binding order.
  EXPECT_EQ(table.LinksFrom("O025.Valid Item Dropped"), V{"N043.In"});
  // O025, O027 and O028 are three variables on the same receiver, which is how one drop reaches
  // three item tests. O026 between them belongs to the second receiver.
  EXPECT_EQ(table.LinksFrom("O027.Valid Item Dropped"), V{"N045.In"});
  EXPECT_EQ(table.LinksFrom("O028.Valid Item Dropped"), V{"N046.In"});
  // The first switch's guard cancels, then tests the other stretch whatever it found.
  EXPECT_EQ(table.LinksFrom("N033.Between"), (V{"M093.In", "N105.In"}));
  EXPECT_EQ(table.LinksFrom("N033.NotBetween"), V{"N105.In"});
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
