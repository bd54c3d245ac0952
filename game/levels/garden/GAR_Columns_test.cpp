// The columns graph on its skeleton scene: what it is made of, its hook-up and subscriptions,
// its component, and the lifecycle its host forwards.
#include "game/levels/garden/GAR_Columns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vscript/GraphTable.h"
#include "engine/vscript/MethodStepNode.h"
#include "game/levels/garden/GAR_ColumnsTestSupport.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

namespace cindral::levels {
namespace {

using testing::ColumnsHost;
using testing::ColumnsTest;

// Joins the nodes' labels in the order given, one space between them and the mark after each, so
// {2, 8} with "*" gives node 2's label, a star, a space, node 8's label and a star. This is the
// form in which the structure dump writes its lists, which lets a test search for the result as
// plain text.
std::string Labels(std::initializer_list<int> nodes, const char* mark = "") {
  std::string out;
  for (int n : nodes) out += (out.empty() ? "" : " ") + GAR_Columns::NodeLabel(n) + mark;
  return out;
}

// The object a binding label names ("O039_2" is 39).
int ObjectOf(const std::string& label) { return std::stoi(label.substr(1, 3)); }

// Handlers on the node output events that the graph hears.
int NodeEventHandlers(const GAR_Columns& graph) {
  // The total is counted from the nodes themselves, not from what the table declares, so it shows
  // whether handlers are attached at this moment. It reads only the node table and therefore works
  // before Awake and after OnDestroy as well.
  int n = 0;
  for (const engine::GraphTable::Node& node : graph.Table()->Nodes()) {
    engine::GraphLogic* object = node.object;
    // A cast to another class gives null and adds nothing. With one handler per event the sum is
    // 25 clips + 3 focuses + 3 cutscenes + 6 sounds + 6 fades x 2 + 17 visibility toggles x 3 =
    // 100. A further node class whose events the graph hears needs its own line here.
    if (auto* clip = dynamic_cast<PlaySavedAnimationNode*>(object)) n += clip->Finished.Count();
    if (auto* focus = dynamic_cast<FocusOnFaceNode*>(object)) n += focus->Finished.Count();
    if (auto* cutscene = dynamic_cast<TriggerCutsceneNode*>(object))
      n += cutscene->Finished.Count();
    if (auto* sound = dynamic_cast<PlayAudioEventSourceNode*>(object)) n += sound->Finished.Count();
    if (auto* fade = dynamic_cast<FadeNode*>(object))
      n += fade->FadeInFinished.Count() + fade->FadeOutFinished.Count();
    if (auto* shown = dynamic_cast<ToggleVisibilityNode*>(object))
      n += shown->TurnedOn.Count() + shown->TurnedOff.Count() + shown->Toggled.Count();
  }
  return n;
}

// One pass over the table sorts the entries into direct-call steps and numbered nodes and gathers
// the tallies; the expectations then compare these with fixed lists and with the text of the
// structure dump. A node added to the graph or moved in it has to be followed in several of these
// lists.
TEST_F(ColumnsTest, TheNodesAreTheColumnsClassesCountsAndFrameOrder) {
  Build();
  const engine::GraphTable& table = *columns_->Table();
  std::map<std::string, int> by_class;
  int nodes = 0, node_events = 0;
  std::vector<std::string> labels, polled, driven;
  std::map<int, int> calls_on;  // direct-call sites by object
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    // Direct-call steps stand in the same table under labels that begin with M. They are tallied
    // by the object they call and skipped for the rest, so they do not enter the 119 nodes, the
    // class counts or the frame order.
    if (node.label[0] == 'M') {
      auto* step = dynamic_cast<engine::MethodStepNode*>(node.object);
      ASSERT_NE(step, nullptr) << node.label;
      // The binding's suffix is dropped, so calls through O001_1 to O001_6 all add to object 1 and
      // give its count of 6.
      ++calls_on[ObjectOf(step->BindingLabel())];
      continue;
    }
    ++nodes;
    labels.push_back(node.label);
    ++by_class[node.adapter->ClassName()];
    node_events += static_cast<int>(node.adapter->Events().size());
    // Polled nodes are the 25 clip players and 6 sound players, 31 in all; driven ones are the 16
    // waits. Both lists keep table order, which is what the frame order is checked against.
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kPolled) polled.push_back(node.label);
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kDriven) driven.push_back(node.label);
  }
  const std::map<std::string, int> expected = {
      {"WaitNode", 16},
      {"FocusOnFaceNode", 3},
      {"LockFaceNode", 7},
      {"UnlockFaceNode", 3},
      {"PlaySavedAnimationNode", 25},
      {"ToggleVisibilityNode", 17},
      {"FadeNode", 6},
      {"ToggleGogglesNode", 3},
      {"SetPuzzleStateNode", 7},
      {"SetHintAvailableNode", 3},
      {"TriggerCutsceneNode", 3},
      {"SaveProgressAndCheckpointNode", 6},
      {"PlayAudioEventSourceNode", 6},
      {"LogicalAndNode", 3},
      {"SetBoolNode", 7},
      {"CompareStringNode", 2},
      {"ParticlesNode", 1},
      {"LogNode", 1},
  };
  // Whole maps are compared, so a class that is not listed fails just as a wrong count does.
  EXPECT_EQ(by_class, expected);
  EXPECT_EQ(nodes, 119);
  // Position n - 1 must hold node n, which ties creation order to the numbering: a node created
  // out of turn fails here even when all the counts still agree.
  for (int n = 1; n <= 119; ++n)
    EXPECT_EQ(labels.at(static_cast<size_t>(n - 1)), GAR_Columns::NodeLabel(n));
  // These are the events the nodes' adapters declare; the handlers really attached are counted
  // separately by NodeEventHandlers, and the two totals have to agree.
  EXPECT_EQ(node_events, 100);
  // N89 plays clip T with no target linked.
  for (const engine::GraphTable::Node& node : table.Nodes())
    if (node.label == GAR_Columns::NodeLabel(89)) {
      // The loop would pass silently if no label matched, but the label check above has already
      // established that node 89 exists.
      EXPECT_TRUE(node.feeds.empty());
    }

  // The direct calls: cancelled touches, HUD calls, link switches, path points, groups, the
  // eyepiece reactions (on and off), the portal and the two slider queries.
  const std::map<int, int> expected_calls = {
      {4, 1},  {34, 1}, {45, 1},                             // touches
      {1, 6},                                                // HUD
      {37, 2}, {38, 2}, {39, 4}, {40, 4}, {43, 2}, {44, 2},  // links
      {32, 1}, {33, 1}, {51, 1},                             // path points
      {31, 1}, {29, 1},                                      // groups
      {10, 2}, {15, 2}, {74, 2},                             // eyepiece reactions
      {63, 1},                                               // portal
      {42, 1}, {41, 1},                                      // slider queries
  };
  // An object gets an entry only when a call on it is met, so a call on an object outside this
  // list fails too. The sites add up to 39.
  EXPECT_EQ(calls_on, expected_calls);

  // Each frame: the clip and sound players in creation order, then the running delays.
  const std::string players =
      Labels({6,  22, 33, 34, 35, 37, 40, 41, 45, 54, 57, 58, 59,  63,  69, 73,
              78, 85, 86, 87, 88, 89, 92, 94, 95, 96, 98, 99, 107, 108, 109});
  // The star is the dump's mark for a driven node, which runs only while its delay is pending; the
  // polled players carry none.
  const std::string delays =
      Labels({2, 8, 13, 14, 19, 26, 30, 31, 32, 36, 44, 49, 51, 52, 84, 100}, "*");
  EXPECT_EQ(Labels({6,  22, 33, 34, 35, 37, 40, 41, 45, 54, 57, 58, 59,  63,  69, 73,
                    78, 85, 86, 87, 88, 89, 92, 94, 95, 96, 98, 99, 107, 108, 109}),
            [&] {
              std::string out;
              for (const std::string& label : polled) out += (out.empty() ? "" : " ") + label;
              return out;
            }());
  EXPECT_EQ(driven.size(), 16u);
  const std::string dump = columns_->DescribeStructure();
  // The search text joins both lists and ends with the line break, so players must come before
  // delays and nothing may follow the last delay on that line.
  EXPECT_NE(dump.find("per frame: " + players + " " + delays + "\n"), std::string::npos)
      << dump.substr(dump.find("per frame"), 600);
  // The 30 scene events are 6 puzzle items x 2 (solved, unsolved) plus 2 sliders x 9.
  EXPECT_NE(dump.find("subscriptions: node events 100, scene events 30, shared events 2"),
            std::string::npos)
      << dump.substr(dump.find("subscriptions"));
  // ColumnsHost links this output by the name G001.External_1, so renaming it would break the
  // nesting graph.
  EXPECT_NE(dump.find("external output X001 \"External_1\""), std::string::npos);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Goes through the bindings in look-up order. Several bindings may name one object, as the six for
// object 1 do, which is how 140 bindings come down to 95 distinct names.
TEST_F(ColumnsTest, NinetyFiveNamesInAHundredAndFortyVariablesTheControllersFirst) {
  Build();
  const engine::GraphTable& table = *columns_->Table();
  std::set<std::string> names;
  int named = 0;
  std::vector<std::string> order;
  std::map<int, std::pair<std::string, int>> heard;  // object: component, events
  int shared = 0, shared_events = 0;
  for (const engine::GraphTable::Binding& binding : table.Bindings()) {
    order.push_back(binding.label);
    // Shared bindings sit on the script master instead of a named scene object, so they are
    // counted apart and add to neither the 140 nor the 95.
    if (binding.shared) {
      ++shared;
      EXPECT_TRUE(binding.object->BindsScriptMaster()) << binding.label;
      EXPECT_EQ(binding.events->ClassName(), "DebugCommandEventNode");
      shared_events += static_cast<int>(binding.heard.size());
      continue;
    }
    ++named;
    names.insert(binding.object->BindingName());
    EXPECT_EQ(binding.object->BindingName(), GAR_Columns::ObjectName(ObjectOf(binding.label)))
        << binding.label;
    // Only bindings that listen have an events component; the others merely resolve a target and
    // leave no entry in the map.
    if (binding.events != nullptr)
      heard[ObjectOf(binding.label)] = {binding.events->ClassName(),
                                        static_cast<int>(binding.heard.size())};
  }
  EXPECT_EQ(named, 140);
  EXPECT_EQ(names.size(), 95u);
  EXPECT_EQ(shared, 2);
  EXPECT_EQ(shared_events, 2);
  // The HUD calls' six targets are looked up first, then the developer subscriptions.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 8),
            (std::vector<std::string>{"O001_1", "O001_2", "O001_3", "O001_4", "O001_5", "O001_6",
                                      "D001", "D002"}));
  const std::pair<std::string, int> solved = {"PuzzleItemSolvedEvent", 2};
  const std::pair<std::string, int> slider = {"PuzzleItemCollidingSlider", 9};
  EXPECT_EQ(heard, (std::map<int, std::pair<std::string, int>>{{4, solved},
                                                               {13, solved},
                                                               {20, solved},
                                                               {34, solved},
                                                               {45, solved},
                                                               {46, solved},
                                                               {41, slider},
                                                               {42, slider}}));
  // Nothing is exposed: the flags live in the graph alone.
  for (const engine::GraphTable::Variable& variable : table.Variables())
    EXPECT_TRUE(variable.exposed.empty()) << variable.label;
  EXPECT_EQ(table.Variables().size(), 15u);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Every scene handler lands on the components the Part names, once; a disable takes each and
// enables renew each once.
TEST_F(ColumnsTest, TheHookUpSubscribesEachEventOnceAndDisableAndEnableMoveThemOnce) {
  Build();
  struct Counts {
    std::vector<int> solved;
    std::vector<int> slider;
    int commands = 0;
  };
  auto counts = [&] {
    Counts c;
    // Each item adds its solved count and then its unsolved count, so six items give the twelve
    // values compared below. A missing component adds none, and the vectors then differ in length.
    for (int o : {4, 13, 34, 20, 45, 46}) {
      auto* event = Component<PuzzleItemSolvedEvent>(o);
      EXPECT_NE(event, nullptr) << "added by the graph to " << Name(o);
      if (event == nullptr) continue;
      c.solved.push_back(event->OnSolved.Count());
      c.solved.push_back(event->OnUnsolved.Count());
    }
    for (int o : {41, 42}) {
      auto* s = Component<PuzzleItemCollidingSlider>(o);
      for (int n : {s->OnCollision.Count(), s->UpperLimitHit.Count(), s->LowerLimitHit.Count(),
                    s->UpperLimitReleased.Count(), s->LowerLimitReleased.Count(),
                    s->TriggerPointHit.Count(), s->OnSolved.Count(), s->OnUnSolved.Count(),
                    s->LockedTouch.Count()})
        c.slider.push_back(n);
    }
    c.commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>()->Fired.Count();
    return c;
  };
  // This first reading is the baseline for the slider counts, whose absolute values are never
  // asserted.
  const Counts on = counts();
  EXPECT_EQ(on.solved, std::vector<int>(12, 1));
  EXPECT_EQ(on.commands, 2) << "two subscriptions on the one command component";
  host_->SetEnabled(false);
  const Counts off = counts();
  EXPECT_EQ(off.solved, std::vector<int>(12, 0));
  // Sliders are compared by difference, as their events may have handlers besides the graph's; the
  // graph must take away exactly one from each.
  for (size_t i = 0; i < on.slider.size(); ++i) EXPECT_EQ(off.slider[i], on.slider[i] - 1) << i;
  EXPECT_EQ(off.commands, 0);
  // Enabling, disabling and enabling again with no frame between them would leave a count of 2 if
  // a subscription were added twice, or 0 if one were not renewed.
  host_->SetEnabled(true);
  host_->SetEnabled(false);
  host_->SetEnabled(true);
  Step();
  const Counts again = counts();
  EXPECT_EQ(again.solved, on.solved);
  EXPECT_EQ(again.slider, on.slider);
  EXPECT_EQ(again.commands, 2);
  // Handlers on node events are not part of the enable cycle, so all 100 are still there after the
  // toggling.
  EXPECT_EQ(NodeEventHandlers(*columns_), 100);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The output-event handlers come with Awake and go with OnDestroy, whatever the scene.
TEST_F(ColumnsTest, TheHundredNodeEventHandlersComeAtAwakeAndGoAtDestroy) {
  // No scene is built and no component holds this graph; the lifecycle calls are made by hand, so
  // nothing but Awake and OnDestroy can account for the change in the count.
  GAR_Columns graph;
  EXPECT_EQ(NodeEventHandlers(graph), 0);
  graph.OnAwake();
  EXPECT_EQ(NodeEventHandlers(graph), 100);
  graph.OnDestroy();
  EXPECT_EQ(NodeEventHandlers(graph), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The graph on its own component works as nested; an item solved before the graph has started
// is not heard, as the subscriptions come with the start.
TEST_F(ColumnsTest, AloneOnItsComponentItHearsOnlyWhatComesAfterItsStart) {
  // Must be set before Build, which then puts the graph directly on GAR_ColumnsComponent and
  // leaves host_ null. It stays set for the second half of the test.
  alone_ = true;
  Build();
  ASSERT_NE(alone_component_, nullptr);
  TapItem(4);
  EXPECT_TRUE(ItemOf(4)->IsSolved());
  EXPECT_FALSE(Shown(12)) << "A1 hides O12 in the solve's frame";
  EXPECT_EQ(Blocks(), 1) << "the 0.7 s wait";
  StepThroughBlocks();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  // The second half needs a fresh World, as object 4 is already solved in this one.
  Again();
  // Prepare calls this last, before the graph's first frame. The item is looked up only when the
  // call comes, so the lambda can be set before the skeleton exists, and it solves the item
  // directly because no frame has run to take a tap.
  before_start_ = [this] { ItemOf(4)->ItemSolved(); };
  Build();
  // Sixty frames are about one second, longer than the 0.7 s wait of 42 frames, so a reaction that
  // came late would have shown by now.
  Step(60);
  EXPECT_TRUE(ItemOf(4)->IsSolved());
  EXPECT_TRUE(Shown(12));
  EXPECT_FALSE(Locked(82));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
