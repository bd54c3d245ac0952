// The doll's house graph's scene: its variables in hook-up order, the names they look up, the
// components they hear, where each entry point leads, and what is taken away again.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral::levels {
namespace {

using engine::Variant;
using testing::DollsHouseGraphTest;

std::string O(int label) {
  char text[8];
  std::snprintf(text, sizeof(text), "O%03d", label);
  return text;
}
std::string H(int label) {
  char text[8];
  std::snprintf(text, sizeof(text), "H%03d", label);
  return text;
}
std::string V(int label) {
  char text[8];
  std::snprintf(text, sizeof(text), "V%03d", label);
  return text;
}

constexpr int kReceivers[] = {4, 7, 14, 16, 22, 59, 61, 65, 67, 68, 80, 100, 108, 110};
// Receiver of each placement, from 1.
constexpr int kPlacementOf[] = {0, 4, 7, 59, 14, 16, 22, 61, 65, 67, 68, 80, 100, 108, 110};

// The labels the reactions of the graph's second half use, and the scene object each names in
// the first half's numbering.
const std::vector<std::pair<int, int>> kLabelMap = {
    {1, 1},     {2, 2},     {4, 2},     {5, 2},     {6, 2},     {7, 2},     {8, 2},     {9, 2},
    {10, 2},    {11, 2},    {13, 2},    {15, 3},    {17, 5},    {18, 6},    {31, 15},   {33, 17},
    {34, 6},    {36, 19},   {41, 23},   {45, 24},   {46, 18},   {50, 27},   {52, 2},    {54, 2},
    {58, 31},   {59, 19},   {61, 4},    {69, 35},   {77, 43},   {83, 49},   {84, 2},    {87, 6},
    {95, 55},   {109, 62},  {110, 2},   {111, 63},  {115, 66},  {140, 69},  {143, 78},  {155, 89},
    {156, 90},  {158, 91},  {159, 92},  {161, 93},  {162, 94},  {163, 95},  {164, 96},  {165, 97},
    {166, 98},  {167, 78},  {168, 78},  {169, 98},  {170, 78},  {171, 98},  {172, 98},  {173, 62},
    {174, 62},  {175, 62},  {176, 62},  {177, 62},  {178, 62},  {179, 78},  {180, 99},  {181, 100},
    {182, 101}, {183, 102}, {184, 103}, {185, 104}, {186, 105}, {187, 2},   {188, 6},   {189, 79},
    {192, 106}, {194, 107}, {196, 21},  {197, 107}, {198, 21},  {199, 79},  {200, 6},   {201, 79},
    {202, 6},   {203, 79},  {204, 6},   {205, 79},  {206, 79},  {207, 6},   {208, 108}, {209, 20},
    {210, 20},  {211, 109}, {212, 110}, {213, 92},  {214, 111}, {215, 112}, {216, 113}, {217, 114},
    {218, 115}, {219, 116}, {220, 117}, {224, 2},   {225, 98},  {226, 118}, {227, 2},   {228, 119},
    {229, 54},  {233, 120}, {237, 121}, {238, 122}, {241, 124}, {242, 122}, {243, 125}, {245, 61},
    {246, 108}, {248, 100}, {249, 126}, {250, 127}, {251, 92},  {252, 101}, {253, 128}, {256, 129},
    {257, 130}, {258, 131}, {259, 132}, {260, 27},  {261, 27},  {262, 133}, {263, 134}, {264, 135},
    {265, 136}, {266, 137}, {268, 138}, {269, 139}, {270, 140}, {271, 93},  {272, 141}, {273, 110},
    {274, 133}, {275, 132}, {276, 134}, {277, 142}, {278, 135}, {279, 27},  {280, 70},  {281, 143},
    {283, 145}, {284, 146}, {285, 2},   {286, 2},   {287, 2},   {288, 147}, {289, 2},   {290, 148},
    {293, 2},   {295, 149}, {296, 149}, {297, 142}, {298, 2},   {299, 150}, {300, 1},   {302, 158},
    {303, 158}, {304, 3},   {306, 160}, {307, 2},   {308, 161}, {315, 162}, {316, 163}, {318, 163},
    {321, 122}, {322, 164}, {323, 165}, {324, 165}, {325, 15},  {326, 2},   {329, 166}, {330, 102},
    {331, 111}, {332, 112}, {333, 113}, {334, 169}, {335, 170}, {336, 171}, {337, 172}, {338, 173},
    {339, 174}, {340, 175}, {341, 176}, {342, 177}, {343, 178}, {344, 178}, {345, 179}, {347, 180},
    {348, 181}, {349, 62},  {351, 183}, {353, 184}, {354, 93}};

TEST_F(DollsHouseGraphTest, TheSceneVariablesAreLookedUpInTheirOrder) {
  BuildDollsHouse();
  const std::vector<engine::GraphTable::Binding>& bindings = graph_->Table()->Bindings();
  std::vector<std::string> order;
  for (const engine::GraphTable::Binding& binding : bindings) order.push_back(binding.label);
  // The method targets, the fade-source pair, the shared pass, then the rest from receiver #4.
  ASSERT_GE(order.size(), 27u);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(order[static_cast<size_t>(k - 1)], O(k));
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(order[static_cast<size_t>(14 + k)], H(k));
  EXPECT_EQ(order[26], "O016");
  EXPECT_EQ(BindingAt("O016").object->BindingName(), DollsHouse::ObjectName(4));

  // 379 variables: 13 method targets, 342 object variables (one of the script master), 20 list
  // elements and 4 parent faces; 378 lookups of 184 names, each numbered by its first lookup.
  int variables = 0, lookups = 0, master = 0, listeners = 0, heard = 0;
  std::vector<std::string> first_seen;
  std::set<std::string> names;
  for (const engine::GraphTable::Binding& binding : bindings) {
    if (binding.label[0] != 'O') continue;
    ++variables;
    if (binding.events != nullptr) {
      ++listeners;
      heard += static_cast<int>(binding.heard.size());
    }
    if (binding.object->BindsScriptMaster()) {
      ++master;
      continue;
    }
    ++lookups;
    if (names.insert(binding.object->BindingName()).second)
      first_seen.push_back(binding.object->BindingName());
  }
  EXPECT_EQ(variables, 379);
  EXPECT_EQ(master, 1);
  EXPECT_EQ(lookups, 378);
  EXPECT_EQ(listeners, 52);
  EXPECT_EQ(heard, 109);
  ASSERT_EQ(first_seen.size(), 184u);
  for (int k = 1; k <= 184; ++k)
    EXPECT_EQ(first_seen[static_cast<size_t>(k - 1)], DollsHouse::ObjectName(k)) << "#" << k;
  int shared = 0;
  for (int k = 1; k <= 11; ++k) shared += static_cast<int>(BindingAt(H(k)).heard.size());
  EXPECT_EQ(shared, 11);
  const std::string dump = graph_->DescribeStructure();
  // With the game-loaded replay of the areas' cutscenes.
  EXPECT_NE(dump.find("node events 221, scene events 109, shared events 12"), std::string::npos)
      << dump.substr(dump.find("subscriptions"));

  // The four parent faces hold face #6; the lists' elements their members.
  for (int label = 376; label <= 379; ++label)
    EXPECT_EQ(BindingAt(O(label)).object->BindingName(), DollsHouse::ObjectName(6));
  EXPECT_EQ(BindingAt("O363").object->BindingName(), DollsHouse::ObjectName(158));
  EXPECT_EQ(BindingAt("O369").object->BindingName(), DollsHouse::ObjectName(159));

  // The second half's labels and the first half's numbers name the same objects.
  for (auto [label, k] : kLabelMap)
    EXPECT_EQ(BindingAt(O(label)).object->BindingName(), DollsHouse::ObjectName(k)) << O(label);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The lists hold their members' objects from the start, in list order; the second list has its
// own sixth member and the last two lists the same two objects.
TEST_F(DollsHouseGraphTest, TheObjectListsHoldTheirMembersInOrder) {
  BuildDollsHouse();
  auto list = [this](const char* label) {
    const Variant* value = graph_->VariableValue(label);
    return value != nullptr && value->AsList() != nullptr ? *value->AsList()
                                                          : engine::VariantList{};
  };
  const engine::VariantList first = list("V057"), second = list("V058");
  ASSERT_EQ(first.size(), 8u);
  ASSERT_EQ(second.size(), 8u);
  const int members[] = {151, 152, 153, 154, 155, 159, 156, 157};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(first[i].AsObject(), Object(i < 7 ? 151 + static_cast<int>(i) : 158)) << i;
    EXPECT_EQ(second[i].AsObject(), Object(members[i])) << i;
    EXPECT_NE(second[i].AsObject(), nullptr);
  }
  EXPECT_EQ(list("V059"), list("V060"));
  ASSERT_EQ(list("V059").size(), 2u);
  EXPECT_EQ(list("V059")[1].AsObject(), Object(168));
}

// Every listener is on its object's component once, however often the component is disabled
// and enabled; one cross-scene event reaches the nine listeners on the controller, one command
// the ten on the script master. The nested tutorial keeps two cross-scene listeners of its own.
TEST_F(DollsHouseGraphTest, ListenersAreOnTheirComponentsOnceAndShareOne) {
  BuildDollsHouse();
  auto* receiver = controller_->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>();
  ASSERT_NE(receiver, nullptr) << "added by the graph";
  EXPECT_EQ(controller_->GetGameObject()->GetComponents<ReceiveCrossSceneEventNode>().size(), 1u);
  auto expect_once = [&](const char* when) {
    for (int k : kReceivers) {
      auto drops = Object(k)->GetComponents<InventoryDroppedOnReceiverEvent>();
      ASSERT_EQ(drops.size(), 1u) << "#" << k;
      EXPECT_EQ(drops[0]->ValidItemDropped.Count(), 1) << when << " #" << k;
      EXPECT_EQ(drops[0]->ItemDroppedInactive.Count(), 1) << when << " #" << k;
    }
    EXPECT_EQ(receiver->EventReceived.Count(), 9 + 2) << when;
  };
  expect_once("after start");
  for (int round = 0; round < 2; ++round) {
    component_->SetEnabled(false);
    EXPECT_EQ(receiver->EventReceived.Count(), 0);
    EXPECT_EQ(Object(4)->GetComponent<InventoryDroppedOnReceiverEvent>()->ValidItemDropped.Count(),
              0);
    component_->SetEnabled(true);
    Step();
    expect_once("after an enable");
  }

  receiver->EventReceived.Invoke(receiver, {"NoSuchEvent"});
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(Text(V(29 + k)), "NoSuchEvent") << k;
  for (int k = 1; k <= 2; ++k)
    EXPECT_EQ(Const("CheckIncomingEventNode", k, "Incoming Event Name").AsString(), "NoSuchEvent");
  for (int k = 18; k <= 24; ++k)
    EXPECT_EQ(Const("CompareStringNode", k, "A").AsString(), "NoSuchEvent");

  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(commands, nullptr);
  commands->Fired.Invoke(commands, {"no such command"});
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Text(V(38 + k)), "no such command") << k;
  for (int k : {9, 10, 11, 13, 14, 15, 16, 26, 27, 28})
    EXPECT_EQ(Const("CompareStringNode", k, "A").AsString(), "no such command") << k;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A drop the receiver rejects still overwrites its dropped item and starts nothing; a valid one
// runs the receiver's own placement with it.
TEST_F(DollsHouseGraphTest, EveryDropIsKeptAndAValidOneRunsItsPlacement) {
  BuildDollsHouse();
  for (int placement = 1; placement <= 14; ++placement) {
    SCOPED_TRACE(::testing::Message() << "placement " << placement);
    auto* drops = Object(kPlacementOf[placement])->GetComponent<InventoryDroppedOnReceiverEvent>();
    ASSERT_NE(drops, nullptr);
    const std::string kept = V(15 + placement);
    drops->ItemDroppedInvalid.Invoke(drops, {"Invalid"});
    EXPECT_EQ(Text(kept), "Invalid");
    drops->ItemDroppedInactive.Invoke(drops, {"Inactive"});
    EXPECT_EQ(Text(kept), "Inactive");
    EXPECT_EQ(Const("PlaceInventoryItemNode", placement, "Object").AsString(), "");
    drops->ValidItemDropped.Invoke(drops, {"NoSuchItem"});
    EXPECT_EQ(Text(kept), "NoSuchItem");
    EXPECT_EQ(Const("PlaceInventoryItemNode", placement, "Object").AsString(), "NoSuchItem");
  }
  // A ring keeps its new segment, never the old one, and hands it to its blackboard write.
  auto* ring = Object(92)->GetComponent<PuzzleItemRotateSegments>();
  ASSERT_NE(ring, nullptr);
  ring->SegmentChange.Invoke(ring, {3, 5});
  EXPECT_EQ(graph_->VariableValue("V072")->AsInt(), 5);
  EXPECT_EQ(Const("SetBlackboardIntNode", 1, "Value").AsInt(), 5);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Two delays that end in one frame go on in their numbers' order, whichever started first.
TEST_F(DollsHouseGraphTest, TwoDelaysEndingInOneFrameGoOnInNumberOrder) {
  BuildDollsHouse();
  engine::GraphTable& table = *graph_->Table();
  const size_t before = events_->Records().size();
  ASSERT_TRUE(table.RunInput(DollsHouse::NodeLabel("WaitNode", 35), "In"));
  ASSERT_TRUE(table.RunInput(DollsHouse::NodeLabel("WaitNode", 8), "In"));
  Step(2);
  ASSERT_EQ(events_->Records().size(), before + 2);
  EXPECT_EQ(events_->Records()[before].event_name,
            Const("SendCrossSceneEventNode", 2, "Event Name").AsString());
  EXPECT_EQ(events_->Records()[before + 1].event_name,
            Const("SendCrossSceneEventNode", 12, "Event Name").AsString());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Play starts from the controller's game-started event: with neither tutorial flag set the
// nested tutorial is started, once; with either set it is not.
TEST_F(DollsHouseGraphTest, TheGameStartedWithBothFlagsClearStartsTheTutorialOnce) {
  BuildDollsHouse();
  auto* opening = graph_->NestedTutorial().NodeAs<engine::ToggleComponentNode>("N176");
  ASSERT_NE(opening, nullptr) << "the tutorial's first step";
  int started = 0;
  opening->TurnedOff.Add(nullptr, [&](engine::Object*, const engine::EventArgs&) { ++started; });
  StepSeconds(1.0f);
  EXPECT_EQ(started, 0) << "the graph's own start does nothing visible";
  controller_->GameStarted.Invoke(controller_, {});
  EXPECT_EQ(started, 1);
  for (const char* flag : {"progressFlag", "dropTextPending"}) {
    component_->SetFlag("progressFlag", false);
    component_->SetFlag("dropTextPending", false);
    component_->SetFlag(flag, true);
    controller_->GameStarted.Invoke(controller_, {});
    EXPECT_EQ(started, 1) << flag;
  }
  // The tutorial's outputs set the two flags.
  component_->SetFlag("progressFlag", false);
  component_->SetFlag("dropTextPending", false);
  graph_->NestedTutorial().ExternalOutput2().Invoke(&graph_->NestedTutorial(), {});
  EXPECT_TRUE(component_->GetFlag("progressFlag"));
  graph_->NestedTutorial().ExternalOutput1().Invoke(&graph_->NestedTutorial(), {});
  EXPECT_TRUE(component_->GetFlag("dropTextPending"));
}

// Every delay's end leads somewhere, and the nested tutorial's two outputs are heard once each.
TEST_F(DollsHouseGraphTest, DelayEndsAndTheTutorialsOutputsLeadWhereTheirReactionsBegin) {
  BuildDollsHouse();
  int delays = 0;
  for (const engine::GraphTable::Node& node : graph_->Table()->Nodes()) {
    if (node.label[0] != 'N') continue;
    if (node.adapter->ClassName() == std::string("WaitNode")) {
      const int after = node.adapter->FindOutput("After Delay");
      ASSERT_GE(after, 0);
      delays += node.output_links[static_cast<size_t>(after)].empty() ? 0 : 1;
    }
  }
  EXPECT_EQ(delays, 46);
  Tutorial& tutorial = graph_->NestedTutorial();
  EXPECT_EQ(tutorial.ExternalOutput1().Count(), 1);
  EXPECT_EQ(tutorial.ExternalOutput2().Count(), 1);

  // The area-complete screen's eight comparisons all run, in order, for any name.
  controller_->AreaCompleteClosed.Invoke(controller_, {"NoSuchArea"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The parent-face steps give the four faces the face of face #6's object; without a face there
// the four get none.
TEST_F(DollsHouseGraphTest, TheParentFacesAreFaceSixsFaceOrNone) {
  for (bool with_face : {true, false}) {
    SCOPED_TRACE(with_face ? "with a face" : "without a face");
    if (!with_face) Again();
    BuildDollsHouse({}, nullptr, [with_face](LevelSkeleton& skeleton) {
      if (!with_face) skeleton.WithoutComponent(DollsHouse::ObjectName(6));
    });
    Face* six = Object(6)->GetComponent<Face>();
    EXPECT_EQ(six != nullptr, with_face);
    const int faces[] = {27, 35, 163, 55};
    for (int k = 1; k <= 4; ++k) {
      ASSERT_TRUE(graph_->Table()->RunInput("SetParentFace0" + std::to_string(k), "In"));
      Face* face = Object(faces[k - 1])->GetComponent<Face>();
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->ParentFace(), six) << "#" << faces[k - 1];
    }
  }
}

// A receiver that already carries its drop component gets no second one.
TEST_F(DollsHouseGraphTest, AReceiverKeepsTheDropComponentItHas) {
  InventoryDroppedOnReceiverEvent* own = nullptr;
  BuildDollsHouse({}, [&] { own = Object(4)->AddComponent<InventoryDroppedOnReceiverEvent>(); });
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Object(4)->GetComponents<InventoryDroppedOnReceiverEvent>().size(), 1u);
  EXPECT_EQ(own->ValidItemDropped.Count(), 1);
}

// A controller destroyed and replaced by another of the same name: the area-complete holder
// finds the new one on the next frame; the controller's other listeners stay where the start
// left them.
TEST_F(DollsHouseGraphTest, AReplacedControllerGetsOnlyTheAreaCompleteHandler) {
  BuildDollsHouse();
  engine::Destroy(controller_->GetGameObject());
  Step();
  auto* fresh = engine::GameObject::CreateIn(game_scene_, LevelSkeleton::kControllerObject)
                    ->AddComponent<CindralController>();
  Step();
  EXPECT_EQ(fresh->AreaCompleteClosed.Count(), 1);
  EXPECT_EQ(fresh->GameStarted.Count(), 0);
  EXPECT_EQ(fresh->CutsceneFinished.Count(), 0);
  EXPECT_EQ(fresh->SubLevelUnloaded.Count(), 0);
  EXPECT_EQ(fresh->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>(), nullptr);
  EXPECT_EQ(BindingAt("O084").object->Get(), nullptr);
}

// A name missing at the start stays missing: an object made later under it is not looked up
// on an enable, and gets no listener.
TEST_F(DollsHouseGraphTest, ANameMissingAtTheStartIsNotLookedUpAgain) {
  BuildDollsHouse({}, nullptr,
                  [](LevelSkeleton& skeleton) { skeleton.LeaveOut(DollsHouse::ObjectName(7)); });
  std::string receiver;
  for (const engine::GraphTable::Binding& binding : graph_->Table()->Bindings())
    if (binding.events != nullptr && binding.object->BindingName() == DollsHouse::ObjectName(7))
      receiver = binding.label;
  ASSERT_FALSE(receiver.empty());
  EXPECT_EQ(BindingAt(receiver).object->Get(), nullptr);
  engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, DollsHouse::ObjectName(7));
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(BindingAt(receiver).object->Get(), nullptr);
  EXPECT_EQ(late->GetComponent<InventoryDroppedOnReceiverEvent>(), nullptr);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Destroying the component takes its scene handlers away with the graph.
TEST_F(DollsHouseGraphTest, DestroyingTheComponentLeavesNoHandlerBehind) {
  BuildDollsHouse();
  auto* receiver = controller_->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(receiver, nullptr);
  ASSERT_NE(commands, nullptr);
  engine::Destroy(holder_);
  Step();
  EXPECT_EQ(receiver->EventReceived.Count(), 0);
  EXPECT_EQ(commands->Fired.Count(), 0);
  EXPECT_EQ(controller_->AreaCompleteClosed.Count(), 0);
  for (int k : kReceivers)
    EXPECT_EQ(Object(k)->GetComponent<InventoryDroppedOnReceiverEvent>()->ValidItemDropped.Count(),
              0);
  receiver->EventReceived.Invoke(receiver, {"NoSuchEvent"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
