// The Japanese area's development script: past the tutorial's two opening messages at the hub,
// into the area past its gate holding the medallion the maritime area hands over for the
// shelves' third receiver, then by touches:
// - the shelves' sliding panel (colliding slider 2) on the area's first face, dragged along its
//   track: its touch retires its own hint and offers those of watched items 2 and 15;
// - the cicada's puzzle on the area's first face: its clip plays and it saves; watched item 15
//   there, whose cutscene ends on ShelvesObject75 (a pinch back);
// - the inro picked up on the area's first face and its two puzzles there (the second one's
//   release pauses hold input, so its step waits them out), which open it and give it the state
//   the shelves' first receiver asks; the inro dragged from the bar onto that receiver;
// - the watched item that wakes the shelves' first stage (its clip lengthens slider 1, which is
//   then slid to its end), the rotating item turned to its limit
//   (the camera then goes to ShelvesObject58), the three buttons there, the last of which wakes
//   the first pickup: the sea chart the maritime area's chart receiver takes;
// - watched items 7 (the camera to ShelvesObject04) and 9 (to ShelvesObject08, which wakes the
//   three parts of the reveal's combination there); the three parts tapped: the reveal's
//   cutscene ends on ShelvesObject14, whose item moves on to ShelvesObject06;
// - there the key's pickup, the key on receiver 2, the item it wakes (a clip, then receiver 3),
//   the pickup beside it that the shelves watch (the carved netsuke), laid on the carrier's slot
//   beside it, and the maritime medallion on receiver 3 (a clip, then the third pickup: the
//   pagoda box's first piece, whose message, the carrier holding the netsuke, saves checkpoint
//   3);
// - back to the first face, the piece on the pagoda box's receiver A (its cutscene ends on
//   PagodaBoxFaceC, which the piece opens), the pagoda's three parts picked up there, then by
//   its link into PagodaBoxFaceA, the slider stage's puzzle there, which opens the compartment
//   on PagodaBoxFaceB; there the compartment's pickup, the dragon's pearl;
// - back to the first face, the player leaves (a pinch out of it) and comes back by the area's
//   entrance to the area as it was left;
// - back to the first face, the pearl on the dragon's receiver A: the camera's zoom in ends with
//   cutscene B on DragonFaceF, where the two pull sliders are dragged to their ends (each plays
//   its sequence; slider B's solve wakes pickup C, the pagoda box's second piece); there too
//   the cage tower, pulled out with two fingers on its grips (its chains break) and slid onto
//   its target, then the second curve slider the same way (the dials' stage ends, DragonFaceE
//   opens); a pinch into DragonFaceE, where the watched button that wakes pickup A stands, and
//   one back out;
// - a pinch into DragonFaceM, the face of the dragon's zoom view, where pickup A (a keepsake,
//   the dragon whisker) lies: its message zooms out, cutscene C ends on DragonFaceH, the
//   super-zoom's end wakes pickup B there (another keepsake, the jade claw);
// - back to the first face, the second piece on the pagoda box's receiver B (its cutscene ends
//   on PagodaBoxFaceE, which the piece opens with PagodaBoxFaceD); back out and by its link
//   into PagodaBoxFaceD, the parts swap there, whose pickup A gives the jade scale, polished from
//   the start;
// - back to the first face, the scale on the shelves' receiver 4: its clip and cutscene end on
//   ShelvesObject14, where the face sequence's three items stand, the first the one the reveal
//   wakes; each solve brings the camera back there, the third plays the finale, which wakes
//   pickup 5 there (a keepsake, the folding fan);
// - pickup 5's message: the camera goes to ShelvesObject70, where pickup 4 wakes (the silk
//   scroll); back to the first face and by its link into ShelvesFaceObject4, where puzzle item
//   1 stands; its cutscene ends on ShelvesObject26, whose pickup 6
//   hands the scale back from the shelves (its cutscene ends on ShelvesObject68, and since the
//   pickup the shelves watch is taken, it saves its checkpoint);
// - back to the first face, the scale on the dragon's receiver B: cutscene A ends on
//   DragonFaceF;
// - back to the first face, the three parts on the pagoda's receivers there, which are also the
//   slots of the pagoda's stand: each part brings the camera to PagodaBoxFaceC (the first two
//   are followed back to the first face by two pinches, through the pagoda box's return face);
//   the third plays the pagoda's finale, whose cutscene ends on PagodaBoxFaceJ and wakes the
//   switch check;
// - on PagodaBoxFaceJ the dials of the two switch chains: one quarter turn closes chain A, whose
//   indicator's flow finds the check unsolved; two close chain B, whose indicator is the second
//   switch-on the check waits for, so its flow plays the switch cutscene to PagodaBoxFaceG and
//   releases the final pickup there: the seal, whose collection reveals the first face's final
//   item and whose message leaves the area unlocked, sending CUT_DOL_Pagoda;
// - past the area-complete panel, back in through the hub's entrance: the first face's final
//   item gives the doll's house's spring, taking the seal back; a pinch leaves for the hub.
//
// Not played: the shelves' checkpoint 21 (the face sequence's third step before it completes,
// which loses the step checkpoint of the item solved last instead).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "app/GameContentTestSupport.h"
#include "engine/base/Log.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JPN_FinalItem.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::app {
namespace {

// The area's checkpoints in the order its own script reaches them.
const std::vector<std::string> kAreaCheckpoints = {
    "JPN_CicadaEmerged",       "ShelvesCheckpoint12",    "JPN_InroOpened",
    "ShelvesObject01",         "ShelvesCheckpoint16",    "ShelvesCheckpoint13",
    "ShelvesCheckpoint15",     "ShelvesCheckpoint14",    "ShelvesPickup1",
    "ShelvesCheckpoint18",     "ShelvesCheckpoint17",    "ShelvesCheckpoint09",
    "ShelvesCheckpoint08",     "ShelvesPickup2",         "ShelvesReceiver2",
    "ShelvesCheckpoint01",     "ShelvesReceiver3",       "ShelvesCheckpoint03",
    "JPN_PagodaBoxFirstPiece", "PagodaBoxPickupB",       "DragonCheckpointD",
    "DragonCheckpointJ",       "DragonCheckpointC",      "DragonCheckpointB",
    "DragonCheckpointH",       "DragonCheckpointE",      "DragonCheckpointI",
    "DragonCheckpointF",       "DragonCheckpointG",      "JPN_PagodaBoxSecondPiece",
    "PagodaBoxPickupA",        "ShelvesCheckpoint04",    "ShelvesCheckpoint19",
    "ShelvesCheckpoint20",     "ShelvesCheckpoint25",    "ShelvesCheckpoint22",
    "ShelvesCheckpoint05",     "ShelvesCheckpoint24",    "ShelvesCheckpoint23",
    "DragonCheckpointA",       "JPN_PagodaPart1Placed",  "JPN_PagodaPart2Placed",
    "JPN_PagodaFinale",        "JPN_PagodaBoxFinalItem", "JPN_FinalItemCollected"};

class JapanScriptTest : public testing::AreaScriptTest {};

TEST_F(JapanScriptTest, TheAreaPlaysByTouchesToItsWayOutAndBackForTheHousesSpring) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Japan", log, &report));
  EXPECT_EQ(Lines(log, "The area Japan is ready"), 3) << log.Dump();
  // Back after the pagoda box's first piece, and again for the spring after the way out.
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Japan", 2));
  EXPECT_TRUE(ReachesCheckpoints(log, kAreaCheckpoints, Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "The area Japan is unlocked"), 1) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Pagoda"));
  EXPECT_EQ(Lines(log, "AutoPlay: Area Japan finished"), 1) << log.Dump();
  // The way out comes first; the spring is the second visit's.
  EXPECT_LT(FirstLine(log, "The area Japan is unlocked"),
            FirstLine(log, "Cross-scene event sent: CUT_DOL_Pagoda"));
  EXPECT_LT(FirstLine(log, "AutoPlay: Area Japan finished"),
            FirstLine(log, "Checkpoint reached: JPN_FinalItemCollected"));
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
  // The pagoda's stand hears each part as it lands on its receiver: the camera goes to the
  // stand's face while the part settles, and the portal's and the roof's slot logs come once
  // each, in the order the parts are placed.
  const std::vector<engine::LogEntry>& lines = log.Entries();
  auto first_from = [&](int from, const std::string& text) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
      if (lines[i].message.find(text) != std::string::npos) return i;
    return -1;
  };
  for (const char* part : {"DropPagodaBase", "DropPagodaPortal", "DropPagodaRoof"}) {
    const int drop = first_from(0, std::string("Action AutoPlay/") + part);
    ASSERT_GE(drop, 0) << part;
    const int focus = first_from(drop, std::string("Face: ") + levels::pagoda::kFaceC);
    const int next_action = first_from(drop + 1, "AutoPlay: Action ");
    EXPECT_GT(focus, drop) << part << log.Dump();
    EXPECT_TRUE(next_action < 0 || focus < next_action) << part << log.Dump();
  }
  EXPECT_EQ(Lines(log, "Pagoda with portal placed"), 1) << log.Dump();
  EXPECT_EQ(Lines(log, "Pagoda with roof placed"), 1) << log.Dump();
  EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_PagodaPart1Placed"),
            FirstLine(log, "Pagoda with portal placed"));
  EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_PagodaPart2Placed"),
            FirstLine(log, "Pagoda with roof placed"));
}

// The pagoda's three parts placed as soon as the first box piece opens their face, before the
// dragon is woken (the area's script JapanPagodaFirst, which a road plays in place of the area's
// own): the pagoda's finale locks its faces and wakes the box's switches, and the rest of the
// area still plays to its end, the switches reached again by their link on the first face. A
// stuck player asking after every checkpoint is shown only what holds then: once the pagoda
// stands whole, none of its hint's sets that ask for a piece.
TEST_F(JapanScriptTest, ThePagodaBuiltBeforeTheDragonLeavesTheAreaToPlayToItsEnd) {
  hint_asks_ = true;
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Japan", log, &report, 1200.0f, "JapanPagodaFirst"));
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Japan", 2));
  // Every checkpoint of the area once, the pagoda's three before the dragon's first.
  EXPECT_TRUE(ReachesCheckpoints(log, kAreaCheckpoints, Reach::kOnceEach));
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"JPN_PagodaBoxFirstPiece", "JPN_PagodaPart1Placed", "JPN_PagodaPart2Placed",
            "JPN_PagodaFinale", "PagodaBoxPickupB", "DragonCheckpointD", "DragonCheckpointA",
            "JPN_PagodaBoxFinalItem", "JPN_FinalItemCollected"},
      Reach::kOnceEachInOrder));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Pagoda"));
  EXPECT_EQ(Lines(log, "AutoPlay: Area Japan finished"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
  const std::vector<HintAsk> asks = HintAsks(log);
  const int whole = AskAfter(asks, "JPN_PagodaFinale");
  ASSERT_GE(whole, 0) << log.Dump();
  int pagoda_shown = 0;
  for (size_t i = static_cast<size_t>(whole); i < asks.size(); ++i) {
    if (asks[i].hint != "Japan::DragonHintTargetB") continue;
    ++pagoda_shown;
    for (const char* asks_for_a_piece : {"JPN_HINT_PAGODA_S0_", "JPN_HINT_PAGODA_S1_",
                                         "JPN_HINT_PAGODA_S2_"})
      EXPECT_NE(asks[i].stage.rfind(asks_for_a_piece, 0), 0u)
          << asks[i].stage << " after " << asks[i].checkpoint;
  }
  EXPECT_GT(pagoda_shown, 0) << log.Dump();
}

// Holding the three parts of the pagoda, as the road does, the player drops them where they do
// not belong or before their turn (content/game/wrongdrops.json): the portal and the roof on the
// base's receiver, the portal, the roof and the base on receivers still asleep, and once the
// base is placed the roof on the portal's receiver and on its own, still asleep. Each is
// refused as the player sees it (the drag icon refuses as the finger lifts), the part stays
// held and no puzzle state changes; then the parts placed in turn each reach their checkpoint,
// the stand hears each once, and the finale comes only after the third.
TEST_F(JapanScriptTest, APagodaPartOutOfPlaceOrTurnIsRefusedAndTheThreeGoOnInTurn) {
  engine::LogCapture log;
  const int code = PlayFile(content_ / "wrongdrops.json", 600.0f, {"JapanPagodaOutOfTurn"});
  ASSERT_EQ(code, 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Wrong drop of 'JPN_Pagoda"), 7) << log.Dump();
  for (const char* drop : {"'JPN_PagodaPortal' on 'PagodaPartReceiver1' in Japan refused",
                           "'JPN_PagodaRoof' on 'PagodaPartReceiver1' in Japan refused",
                           "'JPN_PagodaRoof' on 'PagodaPartReceiver2' in Japan refused"})
    EXPECT_EQ(Lines(log, drop), 1) << drop << log.Dump();
  // The asleep receivers take no drop at all.
  EXPECT_EQ(Lines(log, "refused (no receiver took the drop)"), 4) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"JPN_PagodaPart1Placed", "JPN_PagodaPart2Placed", "JPN_PagodaFinale"},
      Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "Pagoda with portal placed"), 1) << log.Dump();
  EXPECT_EQ(Lines(log, "Pagoda with roof placed"), 1) << log.Dump();
  EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_PagodaPart1Placed"),
            FirstLine(log, "Pagoda with portal placed"));
  EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_PagodaPart2Placed"),
            FirstLine(log, "Pagoda with roof placed"));
  EXPECT_EQ(Lines(log, "AutoPlay: Area Japan finished"), 1) << log.Dump();
}

// The dragon's two mouths played by touch on DragonFaceF (content/game/dragonmouths.json): each
// lever dragged onto its cage tower or its tower and its lock slid home clamps it there, which
// wakes that slot's item (tapped); the lock slid back releases it and the lever takes a drag
// again. Mouth A on its tower puts touch pad C to sleep and its release wakes the pad again, so
// that every tap and drag of the script is taken, none refused.
TEST_F(JapanScriptTest, EachDragonMouthClampsWhereItIsDraggedOnceItsLockIsSlidHome) {
  engine::LogCapture log;
  const int code = PlayFile(content_ / "dragonmouths.json", 600.0f, {"DragonMouths"});
  ASSERT_EQ(code, 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused"), 0) << log.Dump();
  for (const char* slot : {"DragonSelectorASlot0", "DragonSelectorASlot1", "DragonSelectorBSlot0",
                           "DragonSelectorBSlot1"})
    EXPECT_EQ(Lines(log, std::string("Action AutoPlay/Tap on ") + slot), 1) << slot;
  EXPECT_EQ(Lines(log, "Action AutoPlay/Tap on DragonTouchPadC"), 2) << log.Dump();
}

// The pagoda box's faces open with its pieces (content/game/pagodabox.json): holding the first
// piece, a double tap on face C's link (the slider stage and the pagoda's three parts) and on
// face E's (the parts swap) leaves the camera on the first face; the piece on receiver A ends
// its cutscene on C, where a part is taken. Once the area is left and entered again, C's saved
// lock lets a double tap in, and a second part is taken there; E still waits for the second
// piece.
TEST_F(JapanScriptTest, ThePagodaBoxFacesOpenOnlyWithTheirPieces) {
  engine::LogCapture log;
  const int code =
      PlayFile(content_ / "pagodabox.json", 600.0f, {"PagodaBoxFacesOpenWithThePieces"});
  ASSERT_EQ(code, 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused"), 0) << log.Dump();
  const std::string face_c = std::string("Face: ") + levels::pagoda::kFaceC;
  const int drop = FirstLine(log, "Action AutoPlay/DropBoxPieceOne");
  ASSERT_GE(drop, 0) << log.Dump();
  EXPECT_GT(FirstLine(log, face_c), drop) << log.Dump();
  EXPECT_EQ(Lines(log, std::string("Face: ") + levels::pagoda::kFaceE), 0) << log.Dump();
  // Once as the first piece's cutscene ends, once by the double tap after coming back.
  EXPECT_EQ(Lines(log, face_c), 2) << log.Dump();
  const std::vector<engine::LogEntry>& lines = log.Entries();
  int back_in = -1, tapped_in = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].message.find("The area Japan is ready") != std::string::npos) back_in = i;
    if (lines[i].message.find(face_c) != std::string::npos) tapped_in = i;
  }
  EXPECT_GT(tapped_in, back_in) << log.Dump();
  EXPECT_EQ(Lines(log, "Held at the section's end: JPN_PagodaBase, JPN_PagodaPortal,"), 1)
      << log.Dump();
}

// The pagoda's finale locks the pagoda's faces C and E, but not the box's stages around it
// (content/game/pagodabox.json): with the three parts placed before the slider stage's puzzle,
// that puzzle is still reached by touch on PagodaBoxFaceA and opens the compartment, whose
// pickup gives the pearl; placed after the second piece but before the parts swap, the swap is
// still reached on PagodaBoxFaceD and its pickup gives the jade scale.
TEST_F(JapanScriptTest, ThePagodasFinaleLeavesTheBoxsStagesReachableInEitherOrder) {
  for (const char* script : {"PagodaFinaleBeforeTheSliderStage", "PagodaFinaleBeforeThePartsSwap"}) {
    SCOPED_TRACE(script);
    engine::LogCapture log;
    const int code = PlayFile(content_ / "pagodabox.json", 600.0f, {script});
    ASSERT_EQ(code, 0) << log.Dump();
    EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
    EXPECT_EQ(Lines(log, "the game refused"), 0) << log.Dump();
    const std::string pickup = std::string(script) == "PagodaFinaleBeforeTheSliderStage"
                                   ? levels::pagoda_box::kPickupB
                                   : levels::pagoda_box::kPickupA;
    EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_PagodaFinale"),
              FirstLine(log, "Checkpoint reached: " + pickup))
        << log.Dump();
  }
}

// The dragon's pull sliders stay awake once solved (content/game/dragonmouths.json): slider B
// dragged back to its start un-solves it, which puts pickup C (the pagoda box's second piece)
// to sleep, so its tap is refused; slider A dragged back too, then both pulled home again, and
// the pickup, woken by slider B's solve, is taken.
TEST_F(JapanScriptTest, TheDragonsPullSlidersMoveBackAndSolveAgain) {
  engine::LogCapture log;
  const int code = PlayFile(content_ / "dragonmouths.json", 600.0f, {"DragonSlidersBack"});
  ASSERT_EQ(code, 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused"), 1) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused the automated tap on DragonPickupC: 'DragonPickupC' is "
                       "asleep"),
            1)
      << log.Dump();
  EXPECT_LT(FirstLine(log, "Action AutoPlay/SliderB/Back"),
            FirstLine(log, "the game refused the automated tap on DragonPickupC"));
  EXPECT_TRUE(ReachesCheckpoints(log, {"DragonCheckpointC", "DragonCheckpointB"},
                                 Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "Held at the section's end: JPN_PagodaBase, JPN_PagodaBoxPieceTwo,"), 1)
      << log.Dump();
}

// Both pull sliders at their ends (content/game/dragonmouths.json), the camera back on DragonFaceF
// from face E: a double tap on DragonFaceM's point reaches that face, as it does every other
// child face, and its pickup is taken there. Slider A at its end once stood in front of it.
TEST_F(JapanScriptTest, WithBothSlidersAtTheirEndsADoubleTapReachesDragonFaceM) {
  engine::LogCapture log;
  const int code = PlayFile(content_ / "dragonmouths.json", 600.0f, {"DragonFaceMByADoubleTap"});
  ASSERT_EQ(code, 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused"), 0) << log.Dump();
  const int double_tap = FirstLine(log, "Action AutoPlay/DoubleTapFace on DragonFaceM");
  ASSERT_GE(double_tap, 0) << log.Dump();
  EXPECT_GT(FirstLine(log, "Face: DragonFaceM"), double_tap) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(log, {"DragonCheckpointF"}, Reach::kOnceEach));
}

// A stuck player asking after every checkpoint is shown the open puzzle's hint, and a hint
// whose puzzle is done is not offered again: the sliding panel's once it is touched (which
// offers watched item 15's, shown until that item is pressed), the slider's second hint leaves
// once the slider
// is at its end, the dragon's face E's once the camera reaches it, its button's once pressed,
// the jade scale's once the shelves' receiver 4 takes it (the receiver retires), face object
// 4's once the camera reaches it, the silk scroll's once it is taken, and the watched items'
// once pressed (the seventh is pressed before its hint comes, so it never shows).
TEST_F(JapanScriptTest, AStuckPlayerIsShownTheOpenPuzzlesHintNotOneAlreadyDone) {
  hint_asks_ = true;
  engine::LogCapture log;
  // Each ask waits for its stage and reads its text: the play takes longer than without.
  ASSERT_TRUE(PlaysWithoutErrors("Japan", log, nullptr, 1200.0f));
  const std::vector<HintAsk> asks = HintAsks(log);
  struct Case {
    const char* object;       // the object the hint is keyed by
    const char* shown_after;  // the ask that shows it; null: none needs to
    const char* gone_from;    // from this ask on it is never shown
  };
  const Case cases[] = {
      {"ShelvesCollidingSliderB", nullptr, "JPN_CicadaEmerged"},
      {"ShelvesWatchedItem15", "JPN_CicadaEmerged", "ShelvesCheckpoint12"},
      {"ShelvesWatchedItem05", "ShelvesObject01", "ShelvesCheckpoint16"},
      {"ShelvesObject40", "ShelvesCheckpoint16", "ShelvesCheckpoint13"},
      {"ShelvesSlider", "JPN_InroOpened", "ShelvesCheckpoint13"},
      {"ShelvesWatchedItem01", nullptr, "ShelvesCheckpoint13"},
      {"ShelvesWatchedItem07", nullptr, "ShelvesPickup2"},
      {"ShelvesReceiver2", "ShelvesPickup2", "ShelvesReceiver2"},
      {"PagodaBoxPuzzleA", nullptr, "PagodaBoxPickupB"},
      {"DragonFaceE", "DragonCheckpointE", "DragonCheckpointI"},
      {"DragonWatchedPuzzleB", nullptr, "DragonCheckpointI"},
      {levels::pagoda_box::kSharedHintTarget, "PagodaBoxPickupA", "ShelvesCheckpoint04"},
      {"ShelvesObject41", "ShelvesCheckpoint22", "ShelvesCheckpoint05"},
      {"ShelvesFaceObject4", "ShelvesCheckpoint05", "ShelvesCheckpoint24"},
  };
  for (const Case& c : cases) {
    const std::string key = std::string("Japan::") + c.object;
    if (c.shown_after != nullptr) {
      const int at = AskAfter(asks, c.shown_after);
      ASSERT_GE(at, 0) << "no ask after " << c.shown_after << log.Dump();
      EXPECT_EQ(asks[at].hint, key) << "after " << c.shown_after;
    }
    const int from = AskAfter(asks, c.gone_from);
    ASSERT_GE(from, 0) << "no ask after " << c.gone_from << log.Dump();
    for (size_t i = static_cast<size_t>(from); i < asks.size(); ++i)
      EXPECT_NE(asks[i].hint, key) << "after " << asks[i].checkpoint;
  }
}

// The Japanese frame as written (null when it cannot be read).
nlohmann::json JapanFrame() {
  std::ifstream in(testing::GameContent() / "frames" / "Japan.frame.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// The item each pickup of the Japanese frame gives, by the pickup's object name.
std::map<std::string, std::string> PickupItems() {
  const nlohmann::json frame = JapanFrame();
  std::map<std::string, std::string> items;
  if (!frame.is_object()) return items;
  for (const nlohmann::json& object : frame.value("objects", nlohmann::json::array()))
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "InventoryItemPickup")
        items[object.value("name", "")] =
            component.value("fields", nlohmann::json::object()).value("ItemName", "");
  return items;
}

// What the area hands over and takes in by its own pickups, under the names the other side
// asks for, each an item the inventory defines.
TEST(JapanFrameTest, ThePickupsGiveTheItemsTheirTakersAsk) {
  struct Case {
    const char* pickup;
    std::string item;
  };
  const Case cases[] = {
      {"FinalItemPickup", levels::kEighthAreaHouseItem},            // the doll's house's
      {"PagodaBoxFinalPickup", levels::JPN_FinalItem::kSpentItem},  // taken back with it
      // The shelves' own carrier takes it; their receiver 3 takes the maritime medallion.
      {levels::kShelvesWatchedPickup, "JPN_ShelvesNetsuke"},
      {"ShelvesPickup1", "MAR_SeaChart"},  // the maritime chart receiver
      // The pagoda box's two receivers.
      {"DragonPickupC", levels::pagoda_box::kBoxPieceTwo},
      // The shelves' receiver 4, and back from it the dragon's receiver B.
      {"PagodaBoxPickupA", levels::dragon::kReceiverBItem},
      {"ShelvesPickup6", levels::dragon::kReceiverBItem},
  };
  const std::map<std::string, std::string> items = PickupItems();
  for (const Case& c : cases) {
    ASSERT_TRUE(items.count(c.pickup)) << c.pickup;
    EXPECT_EQ(items.at(c.pickup), c.item) << c.pickup;
    EXPECT_TRUE(std::filesystem::exists(testing::GameContent() / "resources" / "Inventory" /
                                        (c.item + ".json")))
        << c.item;
  }
}

// The shelves' carrier holds what its slot takes, and its slot takes the shelves' watched
// pickup's item: the lacquered piece found while it holds it saves its own checkpoint.
TEST(JapanFrameTest, TheShelvesCarrierTakesTheWatchedPickupsItemOnItsSlot) {
  const nlohmann::json frame = JapanFrame();
  ASSERT_TRUE(frame.is_object());
  std::map<std::string, nlohmann::json> fields;  // "object#component" -> its fields
  for (const nlohmann::json& object : frame.value("objects", nlohmann::json::array()))
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      fields["/" + object.value("name", "") + "#" + component.value("type", "")] =
          component.value("fields", nlohmann::json::object());
  const nlohmann::json& carrier = fields["/ShelvesObject47#ReceiverSlotsController"];
  const std::string slot =
      carrier.value("Slot1", nlohmann::json::object()).value("Receiver", std::string());
  ASSERT_TRUE(fields.count(slot)) << "the carrier's first slot names '" << slot << "'";
  const std::vector<std::string> expected =
      fields[slot].value("ExpectedItems", std::vector<std::string>());
  const std::string item = PickupItems()[levels::kShelvesWatchedPickup];
  EXPECT_NE(std::find(expected.begin(), expected.end(), item), expected.end()) << item;
}

// Hinted puzzle objects the player must find: each stands where a face shows it, with a collider
// and a touch, and its face is reached from its parent's view by a link the parent enables.
TEST(JapanFrameTest, HintedShelvesObjectsStandOnFacesReachedByTouch) {
  const nlohmann::json frame = JapanFrame();
  ASSERT_TRUE(frame.is_object());
  const testing::FrameObjects objects(frame);
  auto lists = [](const nlohmann::json& fields, const char* key, const std::string& path) {
    const auto entries = fields.value(key, std::vector<std::string>());
    return std::find(entries.begin(), entries.end(), path) != entries.end();
  };
  struct Case {
    const char* object;
    const char* face;
  };
  const Case cases[] = {
      {levels::kShelvesInsertReceiver, "ShelvesObject08"},  // woken when that face is focused
      {levels::kShelvesInsertRelay, "ShelvesObject08"},     // beside the receiver
      {"ShelvesWatchedItem12", "ShelvesFaceObject1"},       // each matching item on its view
      {"ShelvesWatchedItem13", "ShelvesFaceObject2"},
      {"ShelvesWatchedItem14", "ShelvesFaceObject3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    ASSERT_TRUE(objects.Has(c.object));
    EXPECT_TRUE(objects.Object(c.object).contains("transform"));
    EXPECT_FALSE(objects.Component(c.object, "BoxCollider").is_null());
    EXPECT_FALSE(objects.Component(c.object, "TouchInterface").is_null());
    EXPECT_FALSE(objects.Component(c.object, "HintLink").is_null());
    const nlohmann::json face = objects.Component(c.face, "Face");
    ASSERT_FALSE(face.is_null()) << c.face;
    EXPECT_TRUE(lists(face, "PuzzleObjects", std::string("/") + c.object)) << c.face;
    // The face's link: a child with a collider and a FaceLink, enabled by the parent face.
    bool linked = false;
    for (const nlohmann::json& child :
         objects.Object(c.face).value("children", nlohmann::json::array())) {
      bool link = false, collider = false;
      for (const nlohmann::json& cc : child.value("components", nlohmann::json::array())) {
        link |= cc.value("type", "") == "FaceLink";
        collider |= cc.value("type", "") == "BoxCollider";
      }
      linked |= link && collider;
    }
    EXPECT_TRUE(linked) << c.face;
    const std::string parent = face.value("ParentFace", "");
    ASSERT_EQ(parent.rfind("#Face"), parent.size() - 5) << parent;
    const std::string parent_name = parent.substr(1, parent.size() - 6);
    const nlohmann::json parent_face = objects.Component(parent_name, "Face");
    ASSERT_FALSE(parent_face.is_null()) << parent_name;
    EXPECT_TRUE(parent_face.value("CollectFacesOnLayer", false) ||
                lists(parent_face, "ChildFaces", std::string("/") + c.face))
        << parent_name << " does not enable the link of " << c.face;
  }
  // The solved-watch item 11's relay: the shelves put the segments back through it.
  EXPECT_FALSE(objects.Component(levels::kShelvesInsertRelay, "SegmentSelectorRelay").is_null());
}

// The shelves' sliding panel (colliding slider 2, whose touch the shelves hear) stands on the
// area's first face with a collider, a touch and its track: the end the script drags it to lies
// along its axis, at its length.
TEST(JapanFrameTest, TheSlidingPanelStandsOnTheFirstFaceAlongItsTrack) {
  const nlohmann::json frame = JapanFrame();
  ASSERT_TRUE(frame.is_object());
  const testing::FrameObjects objects(frame);
  const std::string panel = "ShelvesCollidingSliderB";
  ASSERT_TRUE(objects.Has(panel));
  EXPECT_FALSE(objects.Component(panel, "BoxCollider").is_null());
  EXPECT_FALSE(objects.Component(panel, "TouchInterface").is_null());
  EXPECT_FALSE(objects.Component(panel, "HintLink").is_null());
  const nlohmann::json slider = objects.Component(panel, "PuzzleItemCollidingSlider");
  ASSERT_FALSE(slider.is_null());
  const auto face =
      objects.Component("JapanFace", "Face").value("PuzzleObjects", std::vector<std::string>());
  EXPECT_NE(std::find(face.begin(), face.end(), "/" + panel), face.end());
  const auto start = objects.Object(panel)["transform"].value("position", std::vector<float>());
  const auto end =
      objects.Object(panel + "End")["transform"].value("position", std::vector<float>());
  const auto axis = slider.value("Axis", std::vector<float>());
  const float length = slider.value("Length", 0.0f);
  ASSERT_EQ(start.size(), 3u);
  ASSERT_EQ(end.size(), 3u);
  ASSERT_EQ(axis.size(), 3u);
  EXPECT_GT(length, 0.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(end[i], start[i] + axis[i] * length) << i;
}

// A colliding slider without travel stands at its solution (its fraction of no length) and locks
// itself in its first frame, for good: each one a player drags in the area has a length along an
// axis, the first shelves slider too, which the shelves lengthen further after item 15's cutscene.
TEST(JapanFrameTest, EachDraggedCollidingSliderHasTravelAlongAnAxis) {
  const nlohmann::json frame = JapanFrame();
  ASSERT_TRUE(frame.is_object());
  const testing::FrameObjects objects(frame);
  for (const char* name : {"ShelvesCollidingSliderA", "ShelvesCollidingSliderB", "InroSlider1",
                           "InroSlider2", "InroSlider3"}) {
    SCOPED_TRACE(name);
    const nlohmann::json slider = objects.Component(name, "PuzzleItemCollidingSlider");
    ASSERT_FALSE(slider.is_null());
    const auto axis = slider.value("Axis", std::vector<float>());
    ASSERT_EQ(axis.size(), 3u);
    EXPECT_GT(std::fabs(axis[0]) + std::fabs(axis[1]) + std::fabs(axis[2]), 0.0f);
    EXPECT_GT(slider.value("Length", 0.0f), 0.0f);
  }
}

// Items start in the states their graphs give them next: the inro's six inner pieces asleep
// until its first stage wakes them, the dragon's state target, which a graph only puts to sleep,
// awake.
TEST(JapanFrameTest, ItemsStartInTheStatesTheirGraphsChangeThemFrom) {
  struct Case {
    const char* object;
    int state;
  };
  const Case cases[] = {
      {"InroSlider1", PuzzleItem::kDisabled}, {"InroSlider2", PuzzleItem::kDisabled},
      {"InroSlider3", PuzzleItem::kDisabled}, {"InroPiece4", PuzzleItem::kDisabled},
      {"InroPiece5", PuzzleItem::kDisabled},  {"InroPiece6", PuzzleItem::kDisabled},
      {"DragonPuzzleStateTarget", PuzzleItem::kActive},
  };
  for (const Case& c : cases) {
    std::ifstream in(testing::GameContent() / "resources" / "PuzzleStates" /
                     (std::string("Japan_") + c.object + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json definition = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(definition.is_object()) << c.object;
    EXPECT_EQ(definition.value("fields", nlohmann::json::object()).value("DefaultState", -1),
              c.state)
        << c.object;
  }
}

// The dragon's receiver B asks its item in a state no graph gives it on the way: the item is
// defined in that state.
TEST(JapanFrameTest, TheJadeScaleStartsInTheStateTheDragonsReceiverBAsks) {
  std::ifstream in(testing::GameContent() / "resources" / "Inventory" /
                   (std::string(levels::dragon::kReceiverBItem) + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json item = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(item.is_object()) << text.str();
  EXPECT_EQ(item.value("fields", nlohmann::json::object()).value("InitialState", ""),
            levels::dragon::kReceiverBState);
}

}  // namespace
}  // namespace cindral::app
