// The desk's last stages: the slider interlock and the crank's touch hand-over, the miniature's
// rotor, zoom effects and zoom view, the eyepiece prompts, the pickups, the combo swap, the
// animated reveal with its white fade, and the developer command.
#include <initializer_list>
#include <string>

#include "engine/base/StringUtil.h"
#include "engine/vscript/SocketValues.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_DeskLinks.h"
#include "game/levels/study/STU_DeskFinaleData.h"
#include "game/mechanisms/driven/RotationDrivenTranslation.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"

namespace cindral::levels {

using namespace desk;
using engine::SocketValues;

class STU_Desk::Finale : Links {
 public:
  explicit Finale(STU_Desk& graph) : Links(graph, 101) {}

  void Build() {
    SliderInterlock();
    CrankHandOver();
    RotorSolve();
    ZoomEffects();
    EyepiecePrompts();
    ZoomView();
    PickupCutscene();
    PickupFollowUps();
    ComboSwap();
    Reveal();
    RevealReturn();
  }

 private:
  static std::string P(int p) { return engine::Str("P", p); }
  std::string SetLength(int s) {
    return CallWith<PuzzleItemSlider>(
        s, "Length", 0.0f,
        [](PuzzleItemSlider& slider, const SocketValues& v) { slider.SetLength(v.Float(0)); });
  }
  std::string SlideSound(int s, const char* sound) {
    return CallWith<PuzzleItemSlider>(s, "Event Name", std::string(sound),
                                      [](PuzzleItemSlider& slider, const SocketValues& v) {
                                        slider.SetSlideAudioEvent(v.Text(0));
                                      });
  }
  std::string HudVisible(int s, bool visible) {
    return CallWith<CindralController>(s, "Visible", visible,
                                       [](CindralController&, const SocketValues& v) {
                                         CindralController::SetHudVisible(v.Bool(0));
                                       });
  }
  std::string HudButtonHidden(int s, bool hidden) {
    return CallWith<GogglesController>(s, "Hidden", hidden,
                                       [](GogglesController& goggles, const SocketValues& v) {
                                         goggles.SetHudButtonHidden(v.Bool(0));
                                       });
  }
  std::string StopTranslation(int s) {
    return Call<RotationDrivenTranslation>(
        s, [](RotationDrivenTranslation& translation, const SocketValues&) {
          translation.StopAutoMove();
        });
  }
  std::string CancelTouches(int s) {
    return Call<TouchInterface>(
        s, [](TouchInterface& touch, const SocketValues&) { touch.CancelAllTouches(); });
  }
  // A run of steps, each entered at In and left at Out.
  void Steps(std::initializer_list<std::string> steps) {
    const std::string* previous = nullptr;
    for (const std::string& step : steps) {
      if (previous != nullptr) L(*previous + ".Out", step + ".In");
      previous = &step;
    }
  }

  // K1-K5: S132 may travel its full length while the crank S127 or the slider S279 rests at its
  // lower limit; at its upper limit at full length it holds the other two, and back at its
  // lower limit it releases them and shortens again unless the crank still rests.
  void SliderInterlock() {
    const std::string lengthen = SetLength(131);
    L(V(16), lengthen + ".Length");
    L(S(127) + ".Hit Lower Limit", lengthen + ".In");
    L(S(279) + ".Lower Limit Hit", lengthen + ".In");
    L(lengthen + ".Out", N(112) + ".Set False");
    L(N(112) + ".Target", P(2));
    const std::string long_sound = SlideSound(256, kSoundLong);
    Then(112, long_sound + ".In");
    L(long_sound + ".Out", N(241) + ".Set True");
    L(N(241) + ".Target", V(15));

    L(S(127) + ".Left Lower Limit", In(108));
    L(V(1), N(108) + ".Bool");
    const std::string shorten = SetLength(130);
    L(V(14), shorten + ".Length");
    L(N(108) + ".False", shorten + ".In");
    L(S(279) + ".Lower Limit Released", shorten + ".In");
    L(shorten + ".Out", N(111) + ".Set True");
    L(N(111) + ".Target", P(1));
    const std::string short_sound = SlideSound(257, kSoundShort);
    Then(111, short_sound + ".In");
    L(short_sound + ".Out", N(242) + ".Set False");
    L(N(242) + ".Target", V(15));

    L(S(132) + ".Upper Limit Hit", In(243));
    L(V(15), N(243) + ".Bool");
    L(N(243) + ".True", N(110) + ".Set True");
    L(N(110) + ".Target", V(1));
    Then(110, N(237) + ".Turn Off");
    Targets(237, {122});
    Then(237, N(236) + ".Turn Off");
    Targets(236, {287});
    Then(236, In(239));
    Targets(239, {288});

    L(S(132) + ".Lower Limit Hit", In(234));
    L(V(1), N(234) + ".Bool");
    L(N(234) + ".True", N(107) + ".Set False");
    L(N(107) + ".Target", V(1));
    const std::string apply = Call<RotationDrivenTranslation>(
        122, [](RotationDrivenTranslation& translation, const SocketValues&) {
          translation.StartAutoMove();
        });
    Then(107, apply + ".In");
    L(apply + ".Out", N(103) + ".Turn On");
    Targets(103, {122});
    Then(103, N(233) + ".Turn Off");
    Targets(233, {287});
    Then(233, In(235));
    Targets(235, {288});
    const std::string release_sound = SlideSound(294, kSoundShort);
    Then(235, release_sound + ".In");
    L(release_sound + ".Out", N(255) + ".Set False");
    L(N(255) + ".Target", P(5));
    const std::string read = Call<PuzzleItemRotateBetweenPoints>(
        310, [](PuzzleItemRotateBetweenPoints& crank, const SocketValues&) {
          return crank.IsAtLowerLimit();
        });
    Then(255, read + ".In");
    L(read + ".Result", V(12));
    L(read + ".Out", In(267));
    L(V(12), N(267) + ".Bool");
    const std::string reshorten = SetLength(295);
    L(V(14), reshorten + ".Length");
    L(N(267) + ".False", reshorten + ".In");
    L(reshorten + ".Out", N(268) + ".Set True");
    L(N(268) + ".Target", P(6));
    Then(268, N(269) + ".Set False");
    L(N(269) + ".Target", V(15));
  }

  // T1, T2: a touch on the crank (unless S132 holds it) or on the slider S279 switches the
  // mechanism over to the touched item, sets or clears the slider's self-moving flag and stops
  // the other item; both let the translation follow its driver again.
  void CrankHandOver() {
    L(S(281) + ".Touch Start", In(238));
    L(V(1), N(238) + ".Bool");
    L(N(238) + ".False", N(230) + ".Turn Off");
    L(S(280) + ".Touch Start", N(230) + ".Turn On");
    Targets(230, {283});
    Targets(229, {282});
    Targets(256, {296});
    L(N(230) + ".Turned Off", N(229) + ".Turn On");
    L(N(230) + ".Turned On", N(229) + ".Turn Off");
    L(N(229) + ".Turned On", N(256) + ".Turn On");
    L(N(229) + ".Turned Off", N(256) + ".Turn Off");
    L(N(256) + ".Turned On", N(240) + ".Set False");
    L(N(256) + ".Turned Off", N(240) + ".Set True");
    L(N(240) + ".Target", P(4));

    const std::string slider_cancel = CancelTouches(284);
    const std::string stop = Call<PuzzleItemSlider>(
        289, [](PuzzleItemSlider& slider, const SocketValues&) { slider.Stop(); });
    const std::string slider_follow = StopTranslation(289);
    L(N(240) + ".Set False", slider_cancel + ".In");
    Steps({slider_cancel, stop, slider_follow});

    const std::string crank_cancel = CancelTouches(286);
    const std::string crank_still = CallWith<PuzzleItemRotatable>(
        307, "Angular Velocity", 0.0f, [](PuzzleItemRotatable& crank, const SocketValues& v) {
          crank.SetAngularVelocity(v.Float(0));
        });
    const std::string crank_follow = StopTranslation(289);
    L(N(240) + ".Set True", crank_cancel + ".In");
    Steps({crank_cancel, crank_still, crank_follow});
  }

  // Z1, Z2 of the rotor: solved, after 2 s the camera leaves the miniature, the effect ends and
  // two objects turn (their directions by the rotor's) for 9 s while the cutscene plays; at
  // its end the pickup wakes, the face unlocks and the desk saves.
  void RotorSolve() {
    L(S(137) + ".On Solved", In(116));
    // The zoom view's answers (a cutscene in cutscene mode) are not used.
    const std::string zoom_out = CallWith<FaceZoomView>(
        241, "Play Sound", false, [](FaceZoomView& view, const SocketValues& v) {
          engine::Transform* end_point = nullptr;
          view.BeginZoomOut(end_point, v.Bool(0));
        });
    L(N(116) + ".After Delay", zoom_out + ".In");
    const std::string end = N(218) + "." + ShowSuperZoomEffect::kEndInput;
    L(zoom_out + ".Out", end);
    L(S(268), end + "." + ShowSuperZoomEffect::kEffectParam);
    const std::string direction = Call<PuzzleItemAnimatedPathRotor>(
        272, [](PuzzleItemAnimatedPathRotor& rotor, const SocketValues&) {
          return rotor.HasTurnedFinalGear();
        });
    L(zoom_out + ".Out", direction + ".In");
    L(direction + ".Result", V(10));
    L(direction + ".Out", In(221));
    L(V(10), N(221) + ".Bool");
    L(N(221) + ".True", In(222));
    Run({222, 223, 226});
    L(N(221) + ".False", In(224));
    Run({224, 225, 226});
    Targets(222, {273});
    Targets(223, {274});
    Targets(224, {276});
    Targets(225, {275});
    L(N(226) + ".After Delay", In(227));
    Targets(227, {277, 278});
    // The turning goes on through the cutscene.
    Run({226, 114});
    L(S(223), N(114) + ".Cutscene");
    L(S(138), N(114) + ".EndFace");

    L(N(114) + ".Finished", In(115));
    Targets(115, {136});
    Run({115, 134, 190});
    Targets(134, {156});
  }

  // E1-E4: the focus through S293 over, the first effect begins; begun, four faces lock, one
  // unlocks and after a second the message box shows. Each completed zoom-out plays the
  // transition forward, each started zoom-in backward.
  void ZoomEffects() {
    const std::string begin = N(217) + "." + ShowSuperZoomEffect::kBeginInput;
    L(N(253) + ".Finished", begin);
    L(S(267), begin + "." + ShowSuperZoomEffect::kEffectParam);
    L(N(217) + "." + ShowSuperZoomEffect::kBeginFinished, In(209));
    Targets(209, {252, 255, 253, 254});
    Run({209, 118, 254});
    Targets(118, {142});
    L(N(254) + ".After Delay", In(119));

    const std::string forward = N(219) + "." + SuperZoomEffectTransition::kTeleportInput;
    const std::string backward = N(219) + "." + SuperZoomEffectTransition::kFocusInput;
    L(S(269) + ".ZoomedOut", forward);
    L(S(270), forward + "." + SuperZoomEffectTransition::kEffectParam);
    L(S(269) + ".ZoomInStarted", backward);
    L(S(270), backward + "." + SuperZoomEffectTransition::kEffectParam);
  }

  // E1, E2 of the prompts: the message closed sets the prompt; with the eyepiece on the button
  // hides and the second text follows after half a second, else the first text shows. While
  // the prompt stands, each switch-on hides the button and shows the second text again.
  void EyepiecePrompts() {
    L(N(119) + ".On Dismissed", In(191));
    const std::string hide = HudButtonHidden(329, true);
    L(N(191) + ".Goggles On", N(124) + ".Set True");
    L(N(191) + ".Goggles On", hide + ".In");
    L(N(191) + ".Goggles Off", In(120));
    Then(120, N(124) + ".Set True");
    L(N(124) + ".Target", V(17));

    L(S(144) + ".Activated", In(122));
    L(V(17), N(122) + ".Bool");
    L(N(122) + ".True", hide + ".In");
    L(hide + ".Out", In(123));
    Run({123, 125});
    L(N(125) + ".After Delay", In(121));
  }

  // Z1, Z2 of the zoom view: a zoom-in while the prompt stands ends it, shows the eyepiece
  // button, wakes the rotor and saves; a completed zoom-out retires the rotor once solved (a
  // missing rotor gives the last reading).
  void ZoomView() {
    L(S(237) + ".ZoomInStarted", In(251));
    L(V(17), N(251) + ".Bool");
    L(N(251) + ".True", N(127) + ".Set False");
    L(N(127) + ".Target", V(17));
    Then(127, In(126));
    const std::string show = HudButtonHidden(330, false);
    Then(126, show + ".In");
    L(show + ".Out", In(200));
    Targets(200, {239});
    Run({200, 250});

    const std::string solved = Call<PuzzleItemAnimatedPathRotor>(
        244,
        [](PuzzleItemAnimatedPathRotor& rotor, const SocketValues&) { return rotor.IsSolved(); });
    L(S(243) + ".ZoomedOut", solved + ".In");
    L(solved + ".Result", V(9));
    L(solved + ".Out", In(202));
    L(V(9), N(202) + ".Bool");
    L(N(202) + ".True", In(201));
    Targets(201, {240});
  }

  // P1 of S155: ten faces locked, the follower let go, four objects untouchable, and after
  // half a second the HUD hidden and the cutscene; its end is N203's Finished.
  void PickupCutscene() {
    L(S(155) + ".On Message Dimissed", In(135));
    Targets(135, {157, 160, 161, 159, 158, 162, 163, 224, 225, 226});
    const std::string release = Call<PathFollower>(
        164, [](PathFollower& follower, const SocketValues&) { follower.ForceRelease(); });
    Then(135, release + ".In");
    L(release + ".Out", N(205) + ".Turn Off");
    Targets(205, {248});
    Then(205, N(206) + ".Turn Off");
    Targets(206, {249});
    Then(206, N(207) + ".Turn Off");
    Targets(207, {250});
    Then(207, N(208) + ".Turn Off");
    Targets(208, {251});
    Then(208, In(204));
    const std::string hide = HudVisible(301, false);
    L(N(204) + ".After Delay", hide + ".In");
    L(hide + ".Out", In(203));
    L(S(246), N(203) + ".Cutscene");
    L(S(247), N(203) + ".EndFace");
  }

  // P1-P4 of the four pickups: hints, the hint set, two face flags, locks, the combo woken and
  // a checkpoint each.
  void PickupFollowUps() {
    L(S(194) + ".On Message Dimissed", In(178));
    Targets(178, {207});
    Run({178, 264});

    L(S(202) + ".On Message Dimissed", In(170));
    Targets(170, {203});
    Run({170, 173});

    L(S(213) + ".On Message Dimissed", In(184));
    Targets(184, {212});
    Targets(185, {212});
    Run({184, 185});
    const std::string back =
        CallWith<Face>(220, "Can Go Back", true,
                       [](Face& face, const SocketValues& v) { face.SetCanGoBack(v.Bool(0)); });
    Then(185, back + ".In");
    L(back + ".Out", In(213));
    Targets(213, {262});
    Run({213, 228, 261, 262, 187});
    Targets(261, {306});
    Targets(262, {305});

    const std::string zoom =
        CallWith<Face>(222, "Can Zoom", true,
                       [](Face& face, const SocketValues& v) { face.SetCanZoom(v.Bool(0)); });
    L(S(216) + ".On Message Dimissed", zoom + ".In");
    L(zoom + ".Out", In(215));
    Targets(214, {263});
    Run({215, 214, 189});
  }

  // C1, C2 of the combo: solved, the first object wakes and the second retires; unsolved, the
  // reverse; each time both swap their visibility.
  void ComboSwap() {
    L(S(231) + ".On Solved", In(195));
    Targets(195, {227});
    Targets(196, {232});
    Run({195, 196});
    Then(196, N(199) + ".Toggle");
    L(S(231) + ".On UnSolved", In(198));
    Targets(198, {234});
    Targets(197, {233});
    Run({198, 197});
    Then(197, N(199) + ".Toggle");
    Targets(199, {236, 235});
  }

  // R1, R2 of the reveal: a face locked and the clip; at its end two objects show, and after
  // half a second the HUD hides and the cutscene plays, and half a second later, only with the
  // eyepiece on, the sound and the white fade.
  void Reveal() {
    L(S(167) + ".On Solved", In(147));
    Targets(147, {171});
    Run({147, 145});
    Targets(145, {169});
    L(N(145) + ".Finished", N(144) + ".Turn On");
    Targets(144, {169, 173});
    Then(144, In(143));
    L(N(143) + ".After Delay", In(245));
    const std::string hide = HudVisible(303, false);
    L(N(143) + ".After Delay", hide + ".In");
    L(hide + ".Out", In(210));
    L(S(258), N(210) + ".Cutscene");
    L(S(259), N(210) + ".EndFace");
    L(N(245) + ".After Delay", In(246));
    L(N(246) + ".Goggles On", In(249));
    Targets(249, {290});
    Then(249, N(244) + ".FadeOut");
  }

  // C1-C3 of the return: the cutscene over, the HUD back, the final item's lock woken, a face
  // locked and the cutscene's face unlocked, and a checkpoint; the white fade over, the eyepiece
  // off without its sound and the fade back in; the developer command shows S285 and goes on as
  // S118's solve does.
  // The study's pickup (S265) is not woken here: it gives the item the rotor's pickup gave, and
  // taken while that one is still held it never raises its message, which ends the study. The
  // final item's graph wakes it once it has taken that item back; N216 wakes the reveal's button
  // after the rotor's pickup instead.
  void RevealReturn() {
    const std::string show = HudVisible(304, true);
    L(N(210) + ".Finished", show + ".In");
    L(show + ".Out", In(148));
    Targets(148, {172});
    Targets(149, {174});
    Targets(146, {168});
    Run({148, 149, 146, 252});

    L(N(244) + ".FadeOutFinished", In(247));
    Then(247, N(248) + ".FadeIn");

    L("H3.On Button Pressed", In(231));
    L(V(11), N(231) + ".B");
    L(N(231) + ".Same", N(232) + ".Turn On");
    Targets(232, {285});
    Then(232, In(100));
  }

};

void STU_Desk::FinaleStages() { Finale(*this).Build(); }

}  // namespace cindral::levels
