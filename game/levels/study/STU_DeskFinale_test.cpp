// The desk's last stages as declared: every link of the interlock, the hand-over, the rotor,
// the zoom effects and view, the prompts, the pickups, the combo, the reveal and its return
// resolves, the method steps are numbered from M101 on, and the node events the stages use
// lead where the level design says while the others stay empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphTable.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskFinaleData.h"
#include "game/levels/study/Study.h"

namespace cindral::levels {
namespace {

// A named fixture is needed because TEST_F pastes the class name into a new identifier, and the
// comma between the base's two template arguments would split the macro's own arguments. The body
// stays empty: structure_, dump_ and graph_ all come from the base.
class DeskFinaleStructureTest : public testing::GraphStructureTest<STU_Desk, RegisterStudyTypes> {
 protected:
};

// N and S take their labels from STU_Desk, so the rows below follow its numbering format. The M
// steps and H3 are written out as plain text instead, and renumbering those means editing the rows
// by hand.
std::string N(int n) { return STU_Desk::NodeLabel(n); }
// This yields the label of the binding, not the name of the object behind it. The last test needs
// the latter and calls ObjectName.
std::string S(int s) { return STU_Desk::BindingLabel(s); }

// Works on text and the log alone and fires no node. Every check is an EXPECT, so one run reports
// all the counts that moved after a change to the declaration.
TEST_F(DeskFinaleStructureTest, EveryLinkResolvesAndTheMethodStepsFollowOnFromM101) {
  // This comes first because an error logged while the graph was set up can explain the failures
  // after it; the dump of the log is printed with it.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  // The line is found by its opening text, the two leading spaces included, and kept for the 26
  // searches that follow.
  const std::string methods = structure_.Line("  MethodStepNode x");
  // The bounds are inclusive, giving 25 steps. The space put before each label makes it match only
  // where a label begins, not in the middle of a longer word. A new step at the end moves both
  // this bound and the check after the loop.
  for (int m = 101; m <= 125; ++m)
    EXPECT_NE(methods.find(" " + engine::NumberedLabel("M", m)), std::string::npos) << m;
  // Closes the range from above. An empty line would also pass this check, so it is the loop
  // before it that shows the line was really there.
  EXPECT_EQ(methods.find("M126"), std::string::npos);
  // The counts of the declaration stand.
  EXPECT_NE(dump_.find("subscriptions: node events 131, scene events 126, shared events 4"),
            std::string::npos);
  // The whole line is compared, not just searched, so the number must match exactly: 60 would not
  // pass for 6.
  EXPECT_EQ(structure_.Line("properties "), "properties 6");
  // Any binding added to or removed from the desk changes this number, even one that no trigger
  // below uses.
  EXPECT_EQ(structure_.Line("bindings "), "bindings 337");
}

// Where each trigger of the last stages leads, in link order.
TEST_F(DeskFinaleStructureTest, TheTriggersLeadWhereTheStagesSay) {
  // One row is one hop: an event and everything linked directly to it. A chain is read by looking
  // up each target's own row, as S132's Upper Limit Hit goes to N243, whose True goes to N110,
  // then N237, N236 and N239.
  struct Case {
    // Label, dot, event name, handed to the table unchanged. Spellings differ between objects and
    // must be kept: S137 has "On Unsolved" where S231 has "On UnSolved".
    std::string from;
    // The order counts, and an empty list is a claim too: the event must lead nowhere, as with
    // N108's True.
    std::vector<std::string> to;
  };
  // Paths may meet again: N221 splits to N222 or N224, and both branches rejoin at N226. The rows
  // do not cover every hop. M120 ends at N205, which has no row of its own, and the next row
  // starts from N208, so a link between them can change without failing this test.
  const Case cases[] = {
      // The interlock.
      {S(127) + ".Hit Lower Limit", {"M101.In"}},
      {S(279) + ".Lower Limit Hit", {"M101.In"}},
      {"M101.Out", {N(112) + ".Set False"}},
      {N(112) + ".Out", {"M102.In"}},
      {"M102.Out", {N(241) + ".Set True"}},
      {S(127) + ".Left Lower Limit", {N(108) + ".In"}},
      {N(108) + ".False", {"M103.In"}},
      {N(108) + ".True", {}},
      {S(279) + ".Lower Limit Released", {"M103.In"}},
      {"M103.Out", {N(111) + ".Set True"}},
      {N(111) + ".Out", {"M104.In"}},
      {"M104.Out", {N(242) + ".Set False"}},
      {S(132) + ".Upper Limit Hit", {N(243) + ".In"}},
      {N(243) + ".True", {N(110) + ".Set True"}},
      {N(243) + ".False", {}},
      {N(110) + ".Out", {N(237) + ".Turn Off"}},
      {N(237) + ".Out", {N(236) + ".Turn Off"}},
      {N(236) + ".Out", {N(239) + ".In"}},
      {S(132) + ".Lower Limit Hit", {N(234) + ".In"}},
      {N(234) + ".True", {N(107) + ".Set False"}},
      {N(107) + ".Out", {"M105.In"}},
      {"M105.Out", {N(103) + ".Turn On"}},
      {N(103) + ".Out", {N(233) + ".Turn Off"}},
      {N(233) + ".Out", {N(235) + ".In"}},
      {N(235) + ".Out", {"M106.In"}},
      {"M106.Out", {N(255) + ".Set False"}},
      {N(255) + ".Out", {"M107.In"}},
      {"M107.Out", {N(267) + ".In"}},
      {N(267) + ".False", {"M108.In"}},
      {N(267) + ".True", {}},
      {"M108.Out", {N(268) + ".Set True"}},
      {N(268) + ".Out", {N(269) + ".Set False"}},
      {S(132) + ".Upper Limit Released", {}},
      {S(279) + ".Upper Limit Hit", {}},
      // The touch hand-over.
      {S(281) + ".Touch Start", {N(238) + ".In"}},
      {S(281) + ".Touch Move", {}},
      {S(281) + ".Touch End", {}},
      {N(238) + ".False", {N(230) + ".Turn Off"}},
      {N(238) + ".True", {}},
      {S(280) + ".Touch Start", {N(230) + ".Turn On"}},
      {S(280) + ".Touch End", {}},
      {N(230) + ".Turned Off", {N(229) + ".Turn On"}},
      {N(230) + ".Turned On", {N(229) + ".Turn Off"}},
      {N(229) + ".Turned On", {N(256) + ".Turn On"}},
      {N(229) + ".Turned Off", {N(256) + ".Turn Off"}},
      {N(256) + ".Turned On", {N(240) + ".Set False"}},
      {N(256) + ".Turned Off", {N(240) + ".Set True"}},
      {N(230) + ".Toggled", {}},
      {N(240) + ".Set False", {"M109.In"}},
      {"M109.Out", {"M110.In"}},
      {"M110.Out", {"M111.In"}},
      {N(240) + ".Set True", {"M112.In"}},
      {"M112.Out", {"M113.In"}},
      {"M113.Out", {"M114.In"}},
      // The rotor and the zoom effects.
      {S(137) + ".On Solved", {N(116) + ".In"}},
      {S(137) + ".On Unsolved", {}},
      {N(116) + ".After Delay", {"M115.In"}},
      {"M115.Out", {N(218) + ".EndSuperZoomEffect", "M116.In"}},
      {"M116.Out", {N(221) + ".In"}},
      {N(221) + ".True", {N(222) + ".In"}},
      {N(221) + ".False", {N(224) + ".In"}},
      {N(222) + ".Out", {N(223) + ".In"}},
      {N(223) + ".Out", {N(226) + ".In"}},
      {N(224) + ".Out", {N(225) + ".In"}},
      {N(225) + ".Out", {N(226) + ".In"}},
      {N(226) + ".Out", {N(114) + ".In"}},
      {N(226) + ".After Delay", {N(227) + ".In"}},
      {N(222) + ".Finished", {}},
      {N(114) + ".Finished", {N(115) + ".In"}},
      {N(115) + ".Out", {N(134) + ".In"}},
      {N(134) + ".Out", {N(190) + ".In"}},
      {N(253) + ".Finished", {N(217) + ".BeginSuperZoomEffect"}},
      {N(217) + ".Begin Finished", {N(209) + ".In"}},
      {N(217) + ".End Finished", {}},
      {N(218) + ".Begin Finished", {}},
      {N(218) + ".End Finished", {}},
      {N(209) + ".Out", {N(118) + ".In"}},
      {N(118) + ".Out", {N(254) + ".In"}},
      {N(254) + ".After Delay", {N(119) + ".In"}},
      {S(269) + ".ZoomedOut", {N(219) + ".TeleportBackwards"}},
      {S(269) + ".ZoomInStarted", {N(219) + ".FocussedOnFace"}},
      {S(269) + ".ZoomedIn", {}},
      {S(269) + ".ZoomOutStarted", {}},
      // The prompts and the zoom view.
      {N(119) + ".On Dismissed", {N(191) + ".In"}},
      {N(191) + ".Goggles On", {N(124) + ".Set True", "M117.In"}},
      {N(191) + ".Goggles Off", {N(120) + ".In"}},
      {N(120) + ".Out", {N(124) + ".Set True"}},
      {N(124) + ".Out", {}},
      {S(144) + ".Activated", {N(122) + ".In"}},
      {N(122) + ".True", {"M117.In"}},
      {"M117.Out", {N(123) + ".In"}},
      {N(123) + ".Out", {N(125) + ".In"}},
      {N(125) + ".After Delay", {N(121) + ".In"}},
      {S(237) + ".ZoomInStarted", {N(251) + ".In"}},
      {S(237) + ".ZoomedOut", {}},
      {N(251) + ".True", {N(127) + ".Set False"}},
      {N(127) + ".Out", {N(126) + ".In"}},
      {N(126) + ".Out", {"M118.In"}},
      {"M118.Out", {N(200) + ".In"}},
      {N(200) + ".Out", {N(250) + ".In"}},
      {S(243) + ".ZoomedOut", {"M119.In"}},
      {S(243) + ".ZoomInStarted", {}},
      {"M119.Out", {N(202) + ".In"}},
      {N(202) + ".True", {N(201) + ".In"}},
      // The pickups.
      {S(155) + ".On Message Dimissed", {N(135) + ".In"}},
      {S(155) + ".On Solved", {}},
      {N(135) + ".Out", {"M120.In"}},
      {"M120.Out", {N(205) + ".Turn Off"}},
      {N(208) + ".Out", {N(204) + ".In"}},
      {N(204) + ".After Delay", {"M121.In"}},
      {"M121.Out", {N(203) + ".In"}},
      {S(194) + ".On Message Dimissed", {N(178) + ".In"}},
      {S(202) + ".On Message Dimissed", {N(170) + ".In"}},
      {S(213) + ".On Message Dimissed", {N(184) + ".In"}},
      {N(185) + ".Out", {"M122.In"}},
      {"M122.Out", {N(213) + ".In"}},
      {N(228) + ".Out", {N(261) + ".In"}},
      {N(262) + ".Out", {N(187) + ".In"}},
      {S(216) + ".On Message Dimissed", {"M123.In"}},
      {"M123.Out", {N(215) + ".In"}},
      {N(214) + ".Out", {N(189) + ".In"}},
      {S(213) + ".LockedTouch", {}},
      // The combo.
      {S(231) + ".On Solved", {N(195) + ".In"}},
      {N(196) + ".Out", {N(199) + ".Toggle"}},
      {S(231) + ".On UnSolved", {N(198) + ".In"}},
      {N(197) + ".Out", {N(199) + ".Toggle"}},
      {S(231) + ".LockedTouch", {}},
      {N(199) + ".Toggled", {}},
      // The reveal and its return.
      {S(167) + ".On Solved", {N(147) + ".In"}},
      {S(167) + ".On Unsolved", {}},
      {N(147) + ".Out", {N(145) + ".In"}},
      {N(145) + ".Finished", {N(144) + ".Turn On"}},
      {N(144) + ".Out", {N(143) + ".In"}},
      {N(144) + ".Turned On", {}},
      {N(143) + ".After Delay", {N(245) + ".In", "M124.In"}},
      {"M124.Out", {N(210) + ".In"}},
      {N(245) + ".After Delay", {N(246) + ".In"}},
      {N(246) + ".Goggles On", {N(249) + ".In"}},
      {N(246) + ".Goggles Off", {}},
      {N(249) + ".Out", {N(244) + ".FadeOut"}},
      {N(249) + ".Finished", {}},
      {N(210) + ".Finished", {"M125.In"}},
      {"M125.Out", {N(148) + ".In"}},
      {N(148) + ".Out", {N(149) + ".In"}},
      {N(149) + ".Out", {N(146) + ".In"}},
      // The study's pickup waits for the final item's graph: N216 is out of the chain (it wakes
      // the reveal's button after the rotor's pickup).
      {N(146) + ".Out", {N(252) + ".In"}},
      {N(244) + ".FadeOutFinished", {N(247) + ".In"}},
      {N(244) + ".FadeInFinished", {}},
      {N(247) + ".Out", {N(248) + ".FadeIn"}},
      {N(248) + ".FadeInFinished", {}},
      {N(248) + ".FadeOutFinished", {}},
      {"H3.On Button Pressed", {N(231) + ".In"}},
      {N(231) + ".Same", {N(232) + ".Turn On"}},
      {N(231) + ".Different", {}},
      {N(232) + ".Out", {N(100) + ".In"}},
      {N(232) + ".Turned On", {}},
  };
  // Held by reference, since the table belongs to the graph the fixture keeps for the length of
  // the test. Only the declared wiring is read here, not what the nodes do when they run.
  const engine::GraphTable& table = *graph_.Table();
  // Whole lists are compared, so a missing, extra or swapped target fails. M115's Out must give
  // N218's EndSuperZoomEffect first and M116 second; the reverse order is a failure. The loop
  // carries on after a mismatch, and the printed event tells which row it was.
  for (const Case& c : cases) EXPECT_EQ(table.LinksFrom(c.from), c.to) << c.from;
}

// The S301-S304 variables name the controller's object, as the study does.
TEST(DeskFinaleData, TheHudIsSwitchedOnTheStudysControllerObject) {
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(desk::kControllerName, Study::kController);
  // All four numbers must resolve to the same object. Together with the check above, this ties the
  // desk's data, its bindings and the study to one name, so renaming the controller means changing
  // all of them.
  for (int s : {301, 302, 303, 304}) EXPECT_EQ(STU_Desk::ObjectName(s), Study::kController) << s;
}

}  // namespace
}  // namespace cindral::levels
