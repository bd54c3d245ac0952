// The desk's middle stages: the path slider's checkpoint order and its follow-ups, the hand-off
// at the slider's point, the selector's path links, the central group and the four stages after
// it, the further item reactions, the receiver chain, the focus and cutscene follow-ups and the
// two solve sequences with face moves.
#include <initializer_list>
#include <string>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/SocketValues.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/study/STU_DeskLinks.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"

namespace cindral::levels {

using engine::SocketValues;

// Its method steps follow on from M11 (the first stages' end at M10).
class STU_Desk::Middle : Links {
 public:
  explicit Middle(STU_Desk& graph) : Links(graph, 11) {}

  void Build() {
    CheckpointOrder();
    CheckpointFollowUps();
    PointHandOff();
    SelectorLinks();
    CentralGroup();
    StageChain();
    FurtherItems();
    ReceiverChain();
    FocusAndCutsceneFollowUps();
    SolveSequences();
  }

 private:
  std::string Release(int s) {
    return Call<PathFollower>(s,
                              [](PathFollower& body, const SocketValues&) { body.ForceRelease(); });
  }
  std::string SetLink(int s, int index, bool open) {
    const std::string label = NextMethod();
    g_.Method<PathSliderNetwork>(label, S(s),
                                 [](PathSliderNetwork& network, const SocketValues& v) {
                                   network.SetLink(v.Int(0), v.Bool(1));
                                 })
        .Set("Index", index)
        .Set("Enabled", open);
    return label;
  }

  // --- The path slider's checkpoints.

  // Each pass over a point is checked against the three checkpoints in turn; in order, each
  // plays its clip and the third releases the body; out of order the body is released and the
  // point's clip plays, to be played back.
  void CheckpointOrder() {
    for (int n : {44, 21, 42}) {
      L(S(12) + ".Slid Over Point", In(n));
      L(V(2), N(n) + ".A");
    }
    L(S(54), N(44) + ".B");
    L(S(55), N(21) + ".B");
    L(S(56), N(42) + ".B");

    // The first.
    L(N(44) + ".Same", In(34));
    L(V(18), N(34) + ".Bool");
    L(N(34) + ".False", N(39) + ".Set True");
    L(N(39) + ".Target", V(18));
    Then(39, In(52));
    Targets(52, {69});

    // The second: after the first, or out of order.
    L(N(21) + ".Same", In(8));
    L(V(18), N(8) + ".Bool");
    L(N(8) + ".True", In(33));
    L(V(19), N(33) + ".Bool");
    L(N(33) + ".False", N(30) + ".Set True");
    L(N(30) + ".Target", V(19));
    Then(30, In(6));
    Targets(6, {71});
    const std::string second_early = Release(31);
    L(N(8) + ".False", second_early + ".In");
    L(second_early + ".Out", In(25));
    Targets(25, {72});

    // The third: completing the order, after the first alone, or first of all.
    L(N(42) + ".Same", In(4));
    L(V(18), N(4) + ".Bool");
    L(N(4) + ".True", In(14));
    L(V(19), N(14) + ".Bool");
    L(N(14) + ".True", In(15));
    L(V(20), N(15) + ".Bool");
    L(N(15) + ".False", N(37) + ".Set True");
    L(N(37) + ".Target", V(20));
    const std::string done = Release(45);
    Then(37, done + ".In");
    L(done + ".Out", In(26));
    Targets(26, {77});
    const std::string skipped_second = Release(217);
    L(N(14) + ".False", skipped_second + ".In");
    L(skipped_second + ".Out", In(20));
    Targets(20, {75});
    const std::string third_early = Release(32);
    L(N(4) + ".False", third_early + ".In");
    L(third_early + ".Out", In(17));
    Targets(17, {75});
  }

  // A rejected pass plays its clip back (after the first and third, the first's clip too, and
  // then the first must be passed again); the completed order opens the next face, plays the
  // completion clip, wakes the next puzzle, withdraws the slider's hint and saves.
  void CheckpointFollowUps() {
    L(N(17) + ".Finished", In(11));
    Targets(11, {75});

    L(N(20) + ".Finished", In(31));
    Targets(31, {75});
    Run({31, 53});
    Targets(53, {75});
    L(N(53) + ".Finished", N(2) + ".Set False");
    L(N(2) + ".Target", V(18));

    L(N(25) + ".Finished", In(35));
    Targets(35, {72});

    L(N(26) + ".Finished", In(183));
    Targets(183, {80});
    Run({183, 48});
    L(S(80), N(48) + ".Face");
    L(N(48) + ".Finished", In(19));
    Targets(19, {70});
    L(N(19) + ".Finished", In(51));
    Targets(51, {2});
    Run({51, 165, 128});
    Targets(165, {195});
  }

  // The slider at S219: the slider puzzle off, the camera handed from S90 to S91, clip D after
  // a pause, then the next puzzle and its hint, and no pinch or double tap on the new face.
  void PointHandOff() {
    L(S(316) + ".Slid Over Point", In(54));
    L(V(7), N(54) + ".A");
    L(S(219), N(54) + ".B");
    L(N(54) + ".Same", In(23));
    Targets(23, {188});
    Run({23, 1, 46, 7});
    Targets(1, {90});
    Targets(46, {91});
    L(S(91), N(7) + ".Face");

    L(N(7) + ".Finished", In(32));
    L(N(32) + ".After Delay", In(49));
    Targets(49, {74});

    L(N(49) + ".Finished", In(22));
    Targets(22, {4});
    Run({22, 175});
    Targets(175, {205});
    const std::string no_zoom = Call<Face>(
        221, [](Face& face, const SocketValues& v) { face.SetCanZoom(v.Bool(0)); }, "Can Zoom",
        false);
    Then(175, no_zoom + ".In");
  }

  // The selector resting in its first or second solution opens one pair of links of the two
  // networks and closes the other; leaving it closes all four. The followers then look for
  // their paths again. A third solution changes nothing.
  void SelectorLinks() {
    const std::string read = Call<PuzzleItemFreeRotateWithSolution>(
        96, [](PuzzleItemFreeRotateWithSolution& selector, const SocketValues&) {
          return selector.SolvedTargetIndex();
        });
    L(S(96) + ".On Solved", read + ".In");
    L(read + ".Result", V(5));
    L(read + ".Out", In(88));
    L(V(5), N(88) + ".A");
    L(N(88) + ".Equal", In(89));
    L(N(88) + ".Not Equal", In(90));
    L(V(5), N(90) + ".A");
    L(N(90) + ".Equal", In(91));
    L(N(89) + ".Out", LinkSet(97, 98, {false, true, false, true}));
    L(N(91) + ".Out", LinkSet(99, 100, {true, false, true, false}));
    L(S(96) + ".On UnSolved", LinkSet(101, 102, {false, false, false, false}));
    for (int s : {104, 103, 105, 106}) L(S(s), N(92) + ".Slider");
  }
  // Network A's links 2 and 1, then B's 1 and 2, then the followers' new paths; gives the
  // set's first step.
  std::string LinkSet(int a, int b, std::initializer_list<bool> open) {
    const bool* o = open.begin();
    const std::string steps[] = {SetLink(a, 2, o[0]), SetLink(a, 1, o[1]), SetLink(b, 1, o[2]),
                                 SetLink(b, 2, o[3])};
    for (int k = 0; k < 3; ++k) L(steps[k] + ".Out", steps[k + 1] + ".In");
    L(steps[3] + ".Out", In(92));
    return steps[0] + ".In";
  }

  // --- The central group and the stages after it.

  // S19 solved shows Q7 and plays the cutscene to the central face, which then opens and wakes
  // the opening puzzle; that solved wakes the group, opens two faces and the eyepiece object and
  // closes the central face; Q8 solved puts the group away and plays the second cutscene, after
  // which three faces open and the next two puzzles wake.
  void CentralGroup() {
    L(S(19) + ".On Solved", N(66) + ".Turn On");
    Targets(66, {51});
    Then(66, In(155));
    L(S(184), N(155) + ".Cutscene");
    L(S(185), N(155) + ".EndFace");
    L(N(155) + ".Finished", In(58));
    Targets(58, {21});
    Run({58, 57, 56, 171});
    Targets(57, {139});
    Targets(56, {20});

    L(S(22) + ".On Solved", In(59));
    Targets(59, {23, 24, 25, 26, 27, 28, 29, 30});
    Run({59, 64});
    Targets(64, {47, 154});
    const std::string listen = Call<GogglesReactiveBase>(
        148, [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.Listen(); });
    Then(64, listen + ".In");
    L(listen + ".Out", In(117));
    Targets(117, {140});
    Run({117, 259, 260, 172});
    Targets(259, {299});
    Targets(260, {300});

    L(S(33) + ".On Solved", In(62));
    Targets(62, {41, 37, 36, 39, 40, 34, 38, 35});
    Run({62, 63});
    Targets(63, {42, 312});
    const std::string stop = Call<GogglesReactiveBase>(
        147, [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.StopListening(); });
    Then(63, stop + ".In");
    L(stop + ".Out", In(157));
    L(S(186), N(157) + ".Cutscene");
    L(S(187), N(157) + ".EndFace");
    L(N(157) + ".Finished", In(60));
    Targets(60, {43, 141, 180});
    Run({60, 61, 84});
    Targets(61, {44, 62});
  }

  // A: a face locked, a clip, a move to S79, four puzzles and S134. B: S63 wakes, the receiver
  // sleeps, a move to S178. C: after a pause a move to S67, then the receiver and S200 wake.
  // D: the right item on the receiver wakes S95, puts the receiver away, offers S201's hint and
  // moves the camera on.
  void StageChain() {
    L(S(48) + ".On Solved", In(70));
    Targets(70, {78});
    Run({70, 68});
    Targets(68, {76});
    L(N(68) + ".Finished", In(67));
    L(S(79), N(67) + ".Face");
    L(N(67) + ".Finished", In(69));
    Targets(69, {52, 53, 60, 197});
    Run({69, 113, 85});
    Targets(113, {134});

    L(S(64) + ".On Solved", In(71));
    Targets(71, {63});
    Run({71, 158, 150, 151, 152});
    Targets(158, {189});
    Targets(150, {179});
    Targets(151, {178});
    L(S(178), N(152) + ".Face");

    L(S(65) + ".On Solved", In(182));
    L(N(182) + ".After Delay", In(73));
    Targets(73, {66});
    Run({73, 74, 72});
    Targets(74, {67});
    L(S(67), N(72) + ".Face");
    L(N(72) + ".Finished", In(75));
    Targets(75, {68, 200});
    Run({75, 86});

    L(S(93) + ".Valid Item Dropped", In(77));
    L(V(4), N(77) + ".Object");
    L(S(94), N(77) + ".ObjectToMakeVisible");
    L(N(77) + ".Correct", In(87));
    Targets(87, {95});
    Run({87, 174, 169, 181});
    Targets(174, {204});
    Targets(169, {201});
    L(S(210), N(181) + ".Face");
  }

  // G1 marks the selector solved without a word at every graph start; G2 gives the notched
  // slider its first configuration and wakes a pickup; G3 swaps S193 for S192 after the camera
  // move; G4 retires five items and moves the camera; G5 saves after the last stage's move; G6
  // retires the solved spring item, wakes a pickup and lets the spring go.
  void FurtherItems() {
    const std::string silent = Call<PuzzleItemFreeRotateWithSolution>(
        96, [](PuzzleItemFreeRotateWithSolution& selector, const SocketValues&) {
          selector.SetSolvedFlag();
        });
    L("H2.On Graph Start", silent + ".In");

    const std::string notches = Call<PuzzleItemNotchedSliderVariable>(
        61,
        [](PuzzleItemNotchedSliderVariable& slider, const SocketValues& v) {
          slider.SetNotchCount(v.Int(0));
        },
        "Configuration", 0);
    L(S(196) + ".On Solved", notches + ".In");
    L(notches + ".Out", In(76));
    Targets(76, {92});

    L(N(104) + ".Finished", In(154));
    Targets(154, {183, 193});
    Then(154, N(162) + ".Turn Off");
    Targets(162, {193});
    Then(162, N(163) + ".Turn Off");
    Targets(163, {193});
    Then(163, In(160));
    Targets(160, {192});
    Then(160, N(161) + ".Turn On");
    Targets(161, {192});
    Then(161, N(164) + ".Turn On");
    Targets(164, {192});
    Then(164, In(81));

    L(S(135) + ".On Solved", In(133));
    Targets(133, {149, 150, 151, 152, 264});
    Run({133, 253});
    L(S(292), N(253) + ".Face");
    L(S(293), N(253) + ".Transition Transform");

    L(N(181) + ".Finished", In(129));

    L(S(165) + ".On Solved", In(139));
    Targets(139, {166});
    Run({139, 9, 138});
    Targets(9, {321});
    L(N(138) + ".Target", "P3");
  }

  // The right item on S113 reveals S114 and moves the camera to S230 (whose arrival plays the
  // clip of the follow-ups); the clip's end wakes the first follow-on item and puts the
  // receiver away; the first solved wakes the second; the second solved plays the cutscene
  // after a pause, and its end opens S214, closes S309, wakes S261, offers S260's hint and saves.
  void ReceiverChain() {
    L(S(113) + ".Valid Item Dropped", In(97));
    L(V(6), N(97) + ".Object");
    L(S(114), N(97) + ".ObjectToMakeVisible");
    L(N(97) + ".Correct", In(194));
    L(S(230), N(194) + ".Face");

    L(N(193) + ".Finished", In(99));
    Targets(99, {117});
    Run({99, 188, 131});
    Targets(188, {215});

    L(S(115) + ".On Solved", In(98));
    Targets(98, {116});
    Run({98, 263});

    L(S(118) + ".On Solved", In(100));
    L(N(100) + ".After Delay", In(192));
    L(S(228), N(192) + ".Cutscene");
    L(S(245), N(192) + ".EndFace");
    L(N(192) + ".Finished", In(141));
    Targets(141, {214});
    Run({141, 266, 212, 211, 132});
    Targets(266, {309});
    Targets(212, {261});
    Targets(211, {260});
  }

  // F1: the camera's arrival at S230 plays the clip on S229. F2: the pickup's cutscene over, the
  // HUD comes back (when S302 carries the controller), S271's hint, the closing reveal's button
  // S167 wakes on the face the cutscene ends on, and a checkpoint. The button sleeps until then
  // (its state definition): awake from the start it would open the study's end before the desk
  // is done. The node is N216, which the reveal's return no longer runs.
  void FocusAndCutsceneFollowUps() {
    L(N(194) + ".Finished", In(193));
    Targets(193, {229});

    const std::string hud = Call<CindralController>(
        302,
        [](CindralController&, const SocketValues& v) {
          CindralController::SetHudVisible(v.Bool(0));
        },
        "Visible", true);
    L(N(203) + ".Finished", hud + ".In");
    L(hud + ".Out", In(220));
    Targets(220, {271});
    Targets(216, {167});
    Run({220, 216, 136});
  }

  // T1-T3: S107 solved retires itself, closes S126, and after a second opens S110 and moves
  // there; the clip on S111 follows, then S109 wakes, S198's hint and a checkpoint. U1-U3: S128
  // solved opens S121 and moves there after half a second; there is no going back by gesture
  // from it, its clip plays and S129 and S266 wake.
  void SolveSequences() {
    L(S(107) + ".On Solved", In(93));
    Targets(93, {108});
    Run({93, 105, 137});
    Targets(105, {126});
    L(N(137) + ".After Delay", In(106));
    Targets(106, {110});
    Run({106, 96});
    L(S(110), N(96) + ".Face");
    L(N(96) + ".Finished", In(95));
    Targets(95, {111});
    L(N(95) + ".Finished", In(94));
    Targets(94, {109});
    Run({94, 166, 130});
    Targets(166, {198});

    L(S(128) + ".On Solved", In(186));
    Targets(186, {121});
    Run({186, 142});
    L(N(142) + ".After Delay", In(102));
    L(S(121), N(102) + ".Face");
    const std::string no_back = Call<Face>(
        121, [](Face& face, const SocketValues& v) { face.SetCanGoBack(v.Bool(0)); }, "Can Go Back",
        false);
    L(N(102) + ".Finished", no_back + ".In");
    L(no_back + ".Out", In(101));
    Targets(101, {120});
    L(N(101) + ".Finished", In(109));
    Targets(109, {129, 266});
  }

};

void STU_Desk::MiddleStages() { Middle(*this).Build(); }

}  // namespace cindral::levels
