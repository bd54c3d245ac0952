// The desk's middle stages as declared: which events of the listeners lead on and where, and
// where the nodes' completions go on, read from the resolved graph; the declaration still
// resolves without a fault.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphTable.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/STU_Desk.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;
using Targets = std::vector<std::string>;

class DeskMiddleStructureTest : public testing::GraphStructureTest<G, RegisterStudyTypes> {
 protected:
  Targets From(const std::string& from) const { return graph_.Table()->LinksFrom(from); }
  static std::string S(int s, const char* event) { return G::BindingLabel(s) + "." + event; }
  static std::string N(int n, const char* socket) { return G::NodeLabel(n) + "." + socket; }
};

// Every event of the middle stages' listeners, led on or not, as the level links them.
TEST_F(DeskMiddleStructureTest, TheListenersEventsLeadToTheirReactions) {
  const std::map<std::string, Targets> expected = {
      // The checkpoints (S12) after the hand-off (S316), which hears the same slider first.
      {S(12, "Slid Over Point"), {"N044.In", "N021.In", "N042.In"}},
      {S(12, "Slid Away from  Point"), {}},
      {S(316, "Slid Over Point"), {"N054.In"}},
      {S(316, "Slid Away from  Point"), {}},
      {S(19, "On Solved"), {"N066.Turn On"}},
      {S(19, "On Unsolved"), {}},
      {S(22, "On Solved"), {"N059.In"}},
      {S(33, "On Solved"), {"N062.In"}},
      {S(33, "On Unsolved"), {}},
      {S(48, "On Solved"), {"N070.In"}},
      {S(64, "On Solved"), {"N071.In"}},
      {S(65, "On Solved"), {"N182.In"}},
      {S(93, "Valid Item Dropped"), {"N077.In"}},
      {S(93, "Item Dropped Invalid"), {}},
      {S(93, "Item Dropped Inactive"), {}},
      {S(96, "On Solved"), {"M16.In"}},
      {S(96, "On UnSolved"), {"M25.In"}},
      {S(96, "LockedTouch"), {}},
      {S(107, "On Solved"), {"N093.In"}},
      {S(113, "Valid Item Dropped"), {"N097.In"}},
      {S(113, "Item Dropped Inactive"), {}},
      {S(115, "On Solved"), {"N098.In"}},
      {S(118, "On Solved"), {"N100.In"}},
      {S(128, "On Solved"), {"N186.In"}},
      {S(135, "On Solved"), {"N133.In"}},
      {S(165, "On Solved"), {"N139.In"}},
      {S(165, "On Unsolved"), {}},
      {S(196, "On Solved"), {"M32.In"}},
      {"H2.On Graph Start", {"M31.In"}},
      {"H2.On Graph Late Start", {}},
  };
  for (const auto& [from, targets] : expected) EXPECT_EQ(From(from), targets) << from;
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Where the chains go on from the nodes' completions, branches and the component calls.
TEST_F(DeskMiddleStructureTest, TheNodesCompletionsGoOnAsTheStagesRun) {
  const std::map<std::string, Targets> expected = {
      // Checkpoint order: in order, the second out of order, the third three ways.
      {N(44, "Same"), {"N034.In"}},
      {N(34, "False"), {"N039.Set True"}},
      {N(34, "True"), {}},
      {N(39, "Out"), {"N052.In"}},
      {N(8, "True"), {"N033.In"}},
      {N(8, "False"), {"M11.In"}},
      {"M11.Out", {"N025.In"}},
      {N(33, "False"), {"N030.Set True"}},
      {N(4, "True"), {"N014.In"}},
      {N(4, "False"), {"M14.In"}},
      {N(14, "True"), {"N015.In"}},
      {N(14, "False"), {"M13.In"}},
      {N(15, "False"), {"N037.Set True"}},
      {N(37, "Out"), {"M12.In"}},
      {"M12.Out", {"N026.In"}},
      {"M13.Out", {"N020.In"}},
      {"M14.Out", {"N017.In"}},
      {N(52, "Finished"), {}},
      {N(6, "Finished"), {}},
      // Their follow-ups.
      {N(17, "Finished"), {"N011.In"}},
      {N(20, "Finished"), {"N031.In"}},
      {N(31, "Out"), {"N053.In"}},
      {N(53, "Finished"), {"N002.Set False"}},
      {N(25, "Finished"), {"N035.In"}},
      {N(26, "Finished"), {"N183.In"}},
      {N(48, "Finished"), {"N019.In"}},
      {N(19, "Finished"), {"N051.In"}},
      {N(165, "Out"), {"N128.In"}},
      // The hand-off.
      {N(54, "Same"), {"N023.In"}},
      {N(54, "Different"), {}},
      {N(7, "Finished"), {"N032.In"}},
      {N(32, "After Delay"), {"N049.In"}},
      {N(49, "Finished"), {"N022.In"}},
      {N(175, "Out"), {"M15.In"}},
      // The selector: the read, the two tests, the three link sets.
      {"M16.Out", {"N088.In"}},
      {N(88, "Equal"), {"N089.In"}},
      {N(88, "Not Equal"), {"N090.In"}},
      {N(90, "Equal"), {"N091.In"}},
      {N(89, "Out"), {"M17.In"}},
      {N(91, "Out"), {"M21.In"}},
      {"M20.Out", {"N092.In"}},
      {"M24.Out", {"N092.In"}},
      {"M28.Out", {"N092.In"}},
      // The central group and the stages after it.
      {N(66, "Out"), {"N155.In"}},
      {N(155, "Finished"), {"N058.In"}},
      {N(64, "Out"), {"M29.In"}},
      {"M29.Out", {"N117.In"}},
      {N(63, "Out"), {"M30.In"}},
      {"M30.Out", {"N157.In"}},
      {N(157, "Finished"), {"N060.In"}},
      {N(61, "Out"), {"N084.In"}},
      {N(68, "Finished"), {"N067.In"}},
      {N(67, "Finished"), {"N069.In"}},
      {N(152, "Finished"), {}},
      {N(182, "After Delay"), {"N073.In"}},
      {N(72, "Finished"), {"N075.In"}},
      {N(77, "Correct"), {"N087.In"}},
      {N(77, "IncorrectObject"), {}},
      {N(77, "IncorrectState"), {}},
      // Further items.
      {"M32.Out", {"N076.In"}},
      {N(104, "Finished"), {"N154.In"}},
      {N(164, "Out"), {"N081.In"}},
      {N(133, "Out"), {"N253.In"}},
      {N(181, "Finished"), {"N129.In"}},
      {N(9, "Out"), {"N138.In"}},
      // The receiver chain and its follow-ups.
      {N(97, "Correct"), {"N194.In"}},
      {N(194, "Finished"), {"N193.In"}},
      {N(193, "Finished"), {"N099.In"}},
      {N(98, "Out"), {"N263.In"}},
      {N(100, "After Delay"), {"N192.In"}},
      {N(192, "Finished"), {"N141.In"}},
      {N(211, "Out"), {"N132.In"}},
      {N(203, "Finished"), {"M33.In"}},
      {"M33.Out", {"N220.In"}},
      {N(220, "Out"), {"N216.In"}},
      {N(216, "Out"), {"N136.In"}},
      // The solve sequences.
      {N(137, "After Delay"), {"N106.In"}},
      {N(96, "Finished"), {"N095.In"}},
      {N(95, "Finished"), {"N094.In"}},
      {N(166, "Out"), {"N130.In"}},
      {N(142, "After Delay"), {"N102.In"}},
      {N(102, "Finished"), {"M34.In"}},
      {"M34.Out", {"N101.In"}},
      {N(101, "Finished"), {"N109.In"}},
  };
  for (const auto& [from, targets] : expected) EXPECT_EQ(From(from), targets) << from;
}

// The declaration keeps the level's counts: nodes, bindings, listeners and their handlers.
TEST_F(DeskMiddleStructureTest, TheCountsStayTheLevels) {
  testing::StructureDump dump(graph_.DescribeStructure());
  int listeners = 0;
  for (const auto& [label, rest] : dump.Bindings())
    if (label[0] == 'S' && rest.find(" events ") != std::string::npos) ++listeners;
  EXPECT_EQ(listeners, 42);
  EXPECT_EQ(dump.Bindings().size(), 332u + 2u + 3u);
  EXPECT_EQ(dump.Line("subscriptions:"),
            "subscriptions: node events 131, scene events 126, shared events 4");
  // The first stages' nine component calls, then the middle stages' from M11 on.
  const std::string methods = dump.NodeClasses()["MethodStepNode"];
  EXPECT_NE(methods.find("M09 M11 M12 M13 M14 M15 M16 M17 M18 M19 M20 M21 M22 M23 M24 M25 M26 "
                         "M27 M28 M29 M30 M31 M32 M33 M34"),
            std::string::npos)
      << methods;
  EXPECT_EQ(methods.find("M35"), std::string::npos);
}

}  // namespace
}  // namespace cindral::levels
