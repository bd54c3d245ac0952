// The study's development script: past the tutorial's two opening messages at the hub (which a
// development entry meets; the whole game's run has closed them by then), into the study past its
// gate, then the train and the steam machine's start, then the desk, whose last stage opens the
// face that holds the area's end.
//
// The train: its wheel taken from its pickup on StudyFace and its prompt closed, a double tap onto
// the train's first face STU_TrainObject05, the wheel onto its first receiver, the puzzle that
// placement wakes, the next one and the pickup its chain wakes (the step before that pickup waits
// out the chain's pauses, which hold input but not the runner), the chimney onto the second
// receiver and the pickup that placement wakes, the track onto the third and the pickup after it
// (both receivers on STU_TrainObject23, reached by a double tap from each pickup's face, which
// its pickup locks), a double tap on to the rings' face STU_TrainObject42, its two segment rings
// turned to rest, a double tap on to the face their alignment opens, its button and the next two
// puzzles and the coal's pickup (the camera then at STU_TrainObject34); a double tap on to
// STU_TrainObject62, the coal (burning from its pickup, the state its definition starts it in)
// onto STU_TrainObject41 there, the ticket's pickup that wakes, its prompt closed, a double tap
// back to STU_TrainObject62, the ticket onto STU_TrainObject44 and the message after it closed
// (its step waits out the eyepiece prompt that follows). Then a double tap into the train's miniature (STU_TrainObject75, the face that
// the zoom view STU_TrainObject89 moves), its first button, the signal onto STU_TrainObject65, the
// next two buttons and the departure's button (its step waits out the departure and the zoom back
// out), the train's last stations: STU_TrainObject51, 53 and 54, the lamp's pickup
// STU_TrainObject55 and its prompt closed, the lamp onto STU_TrainObject63 (the camera then at
// STU_TrainObject64, the glow dial STU_TrainObject80 there let solve), the dial turned slowly once
// round, which lights its four zones in their order and solves it, and a pinch back to StudyFace.
//
// The player leaves there (a pinch out of StudyFace: the leave question, then the hub) and comes
// back by the study's entrance at the hub (a tap and a double tap): the study is as it was left,
// nothing of the train plays again.
//
// The steam machine: a double tap onto the valve's face STU_ValveFace,
// the steam valve's slider dragged open (the machine ready by the study's own level data), which
// starts the steam and moves on to STU_AeolipileFace, a pinch back; the drive's switch on
// StudyFace turned on, which runs the drive (its three dials stand at their first notch in the
// level data) to its top speed and its cutscene into STU_DriveFace; there the handle that the top
// speed frees to a whole turn, turned by four quarter turns (the camera on to STU_HandleFace), the
// latch it reveals (the camera on to STU_LatchFace), the drive cog's pickup that wakes and its
// prompt closed, a pinch back; on StudyFace the cog greased by its puzzle, the switch turned off
// (which frees the cog's receiver), the cog onto that receiver (the drive done, the camera on to
// STU_PistonFace); there the piston's spring slider dragged open (the rumble not yet starting, so
// the piston waits), a pinch back, the switch turned on again, which now powers the piston and
// plays its cutscene into STU_PistonEndFace; there its first two valve handles turned open (the
// valves' sequence, which wakes the third beside them), a pinch back.
//
// The desk: a double tap on the slider's face STU_DeskObject080 (its link in StudyFace's view),
// the path slider's body dragged over the order's three points (its last frees the body and wakes
// the eyepiece hand-over STU_DeskObject002 on that face), the hand-over (the camera on to
// STU_DeskObject083, which wakes the first puzzle there), the first puzzle and its cutscene, the
// second and the camera's move, the key's pickup and its drop onto the gated receiver, the cog's
// pickup, a pinch back to STU_DeskObject083, the cog's drop (the camera on to the slider's other
// face), the body dragged on to its hand-off point, the pickup STU_DeskObject205 beside the
// puzzle the hand-off woke (its prompt closed; it hands out the cowcatcher's item) and that puzzle,
// STU_DeskObject004, one of the combo's three parts, the central group's three puzzles (the last
// on the side face STU_DeskObject042, a double tap away from the central face the group's
// opening locks) and the three stages after it, the weight's pickup and its drop, STU_DeskObject107 that the drop woke
// (the camera on to STU_DeskObject110, whose clip wakes the combo's second part STU_DeskObject109,
// tapped there), the lens's pickup STU_DeskObject194 there and its prompt closed, the lens onto
// STU_DeskObject112 (the camera on to STU_DeskObject230), the two follow-on items there and the
// second's cutscene into STU_DeskObject214, whose puzzle STU_DeskObject128 opens STU_DeskObject121
// (no going back by gesture from it until its pickup's prompt is closed). There the combo's last
// part STU_DeskObject129 (the combo's solve swaps in STU_DeskObject135), the pickup
// STU_DeskObject213 and its prompt, then STU_DeskObject135: the camera on to STU_DeskObject292, the
// super-zoom effect and the message after it closed; a double tap into the miniature
// STU_DeskObject142 (the zoom view's face), whose rotor's wheel turned a quarter solves it (the
// zoom back out and the cutscene into STU_DeskObject138), the pickup there and its prompt (the
// cutscene into STU_DeskObject083), STU_DeskObject167 there (the reveal and its cutscene into
// STU_DeskObject168), whose return wakes the final item's lock and the study's pickup on that face.
// There the cowcatcher is fitted (its item from STU_DeskObject205 takes the fitted state), the
// final item's pickup is touched while locked (its reveal), taken and its prompt closed, its lock
// tapped (the examine view, left by its back button), and the study's pickup taken: its prompt
// closed plays the closing cutscene, sends "CUT_DOL_Study" and leaves for the hub, whose
// area-complete screen is left by Continue.
//
// Not played yet: the desk's selector STU_DeskObject096, its interlock and its notched slider.
// STU_ValveHandleFace is never saved: nothing starts the steam machine's chain that saves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "app/GameContentTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphTable.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/StudyData.h"

namespace cindral::app {
namespace {

class StudyScriptTest : public testing::AreaScriptTest {};

TEST_F(StudyScriptTest, TheStudyPlaysByTouchesToItsEndAndTheHub) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Study", log, &report));
  // Once at the entry and once on the return after the train.
  EXPECT_EQ(Lines(log, "The area Study is ready"), 2);
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Study"));
  // The train's glow dial is solved by the time the player first leaves.
  auto left = std::find_if(report.area_states.begin(), report.area_states.end(),
                           [](const AutoPlayReport::AreaState& state) {
                             return state.area == "Study" && !state.entered;
                           });
  ASSERT_NE(left, report.area_states.end());
  bool dial_solved = false;
  for (const std::string& line : engine::Split(left->text, '\n'))
    dial_solved = dial_solved || (line.rfind("puzzle STU_TrainObject80 ", 0) == 0 &&
                                  line.find(" solved true ") != std::string::npos);
  EXPECT_TRUE(dial_solved) << left->text;
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"STU_TrainCheckpoint02", "STU_TrainObject12",     "STU_TrainCheckpoint03",
            "STU_TrainCheckpoint04", "STU_TrainCheckpoint11", "STU_TrainCheckpoint14",
            "STU_TrainCheckpoint13", "STU_TrainCheckpoint05", "STU_TrainCheckpoint10",
            "STU_TrainCheckpoint12", "STU_TrainCheckpoint15", "STU_TrainCheckpoint06",
            "STU_TrainCheckpoint07", "STU_TrainCheckpoint08", "STU_TrainCheckpoint09",
            "STU_SteamStarted",      "STU_DriveTopSpeed",     "STU_DrivePickupTaken",
            "STU_DriveCogPlaced",    "STU_PistonRunning",     "STU_ValvesOpened",
            "STU_DeskCheckpoint128", "STU_DeskObject002",     "STU_DeskCheckpoint079",
            "STU_DeskCheckpoint176", "STU_DeskCheckpoint080", "STU_DeskCheckpoint081",
            "STU_DeskCheckpoint082", "STU_DeskObject010",     "STU_DeskCheckpoint189",
            "STU_DeskCheckpoint171", "STU_DeskCheckpoint172", "STU_DeskCheckpoint084",
            "STU_DeskCheckpoint085", "STU_DeskCheckpoint086", "STU_DeskCheckpoint173",
            "STU_DeskCheckpoint129", "STU_DeskCheckpoint130", "STU_DeskCheckpoint264",
            "STU_DeskObject114",     "STU_DeskCheckpoint263", "STU_DeskCheckpoint132",
            "STU_DeskCheckpoint187", "STU_DeskCheckpoint250", "STU_DeskObject223",
            "STU_DeskCheckpoint136", "STU_DeskCheckpoint252", "STU_CowcatcherFitted",
            "STU_FinalItemCollected"},
      Reach::kOnceEachInOrder));

  // The study's pickup ends the area: unlocked, the closing event once, then the hub.
  EXPECT_TRUE(log.Contains("The area Study is unlocked")) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Study"));
  EXPECT_EQ(Lines(log, "AutoPlay: Area Study finished"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// The face the desk's closing reveal ends on holds the final item's lock and the study's pickup,
// which gives again the item the rotor's pickup gave and the lock's solve takes back. Tapped
// while that item is still held (right after the reveal, or once the final item is taken), the
// pickup answers nothing; the lock, then the pickup, still end the study.
TEST_F(StudyScriptTest, TheStudysPickupTappedBeforeTheLockStillEndsTheStudyAfterIt) {
  std::ifstream in(content_ / "areas" / "Study.json");
  const nlohmann::json road = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(road.is_object());
  for (const char* before : {"STU_Cowcatcher", "STU_FinalItemLock"}) {
    SCOPED_TRACE(before);
    nlohmann::json script = road;
    nlohmann::json& steps = script["scripts"][0]["sections"][0]["steps"];
    auto at = std::find_if(steps.begin(), steps.end(), [&](const nlohmann::json& step) {
      return step.value("target", "") == before;
    });
    ASSERT_NE(at, steps.end());
    steps.insert(at, nlohmann::json{{"kind", "Action"},
                                    {"target", levels::kStudyPickup},
                                    {"action", "AutoPlay/Tap"},
                                    {"wait", 2}});
    const std::filesystem::path path = folder_ / "early-pickup.json";
    std::ofstream(path) << script.dump();
    engine::LogCapture log;
    EXPECT_EQ(PlayFile(path, 600.0f), 0) << log.Dump();
    EXPECT_TRUE(ErrorsOfTheArea(log).empty()) << log.Dump();
    EXPECT_EQ(Lines(log, "is already in the inventory"), 0);
    EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Study"));
    EXPECT_EQ(Lines(log, "AutoPlay: Area Study finished"), 1) << log.Dump();
    std::filesystem::remove_all(folder_ / "data");
  }
}

// The ticket waits under its flap until the coal is in: a player who goes to its face before
// (from StudyFace by the train's line STU_TrainObject49) and taps it touches the flap, the ticket
// stays, and once the coal's drop has opened the flap it is taken and its checkpoint follows the
// coal's, as on the road.
TEST_F(StudyScriptTest, TheTicketWaitsUnderItsFlapUntilTheCoalIsIn) {
  std::ifstream in(content_ / "areas" / "Study.json");
  nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(script.is_object());
  nlohmann::json& steps = script["scripts"][0]["sections"][0]["steps"];
  // In place of the double tap from the coal's face on to the face of its pickup.
  auto at = std::find_if(steps.begin(), steps.end(), [](const nlohmann::json& step) {
    return step.value("target", "") == "STU_TrainObject62Link34";
  });
  ASSERT_NE(at, steps.end());
  auto step = [](const char* target, const char* action, int wait) {
    return nlohmann::json{{"kind", "Action"}, {"target", target}, {"action", action}, {"wait", wait}};
  };
  at = steps.erase(at);
  steps.insert(at, {step("STU_TrainObject34", "AutoPlay/PinchBack", 2),
                    step("STU_TrainObject49Link", "AutoPlay/DoubleTapItem", 3),
                    step("STU_TrainObject46Link", "AutoPlay/DoubleTapItem", 3),
                    step("STU_TrainObject45", "AutoPlay/Tap", 2),
                    step("STU_TrainObject62Link46", "AutoPlay/DoubleTapItem", 3)});
  const std::filesystem::path path = folder_ / "early-ticket.json";
  std::ofstream(path) << script.dump();
  engine::LogCapture log;
  EXPECT_EQ(PlayFile(path, 600.0f), 0) << log.Dump();
  EXPECT_TRUE(ErrorsOfTheArea(log).empty()) << log.Dump();
  EXPECT_EQ(Lines(log, "the game refused the automated tap on STU_TrainObject45: the touch did "
                       "not reach 'STU_TrainObject45'"),
            1)
      << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(log,
                                 {"STU_TrainCheckpoint13", "STU_TrainCheckpoint05",
                                  "STU_TrainCheckpoint10", "STU_TrainCheckpoint12",
                                  "STU_TrainCheckpoint09", "STU_FinalItemCollected"},
                                 Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "AutoPlay: Area Study finished"), 1) << log.Dump();
}

// A stuck player's asks, once after every checkpoint of the study:
// - in the train's miniature, its first button is offered while it waits; tapped, it is done,
//   and the asks go on to its second button, which is done in turn once tapped;
// - the lamp's pickup offers the lamp's receiver's hint, which its placing takes away;
// - on the desk, the hand-over offers its first stage's hints (its puzzle's and the eyepiece
//   face's) and one of them is shown; once that puzzle is solved neither is shown again;
// - the desk's later steps offer the hints of the lens's receiver, of the follow-on item, of the
//   miniature's rotor and of the closing reveal's button, the cowcatcher's fitting the final
//   item's lock's, each shown at the next ask and gone once the road has done it.
// None is offered again, though the study's later puzzles have no hint of their own at some of
// the asks.
TEST_F(StudyScriptTest, DonePuzzlesLeaveTheHintsToTheOpenOnes) {
  hint_asks_ = true;
  engine::LogCapture log;
  // An ask after each of the study's fifty checkpoints lengthens the play well past the study's
  // own time.
  ASSERT_TRUE(PlaysWithoutErrors("Study", log, nullptr, 900.0f));
  const std::vector<HintAsk> asks = HintAsks(log);
  struct Case {
    std::vector<std::string> hints;  // the hints of the puzzle
    const char* shown_after;         // the ask that shows one of them
    const char* gone_from;           // from this ask on none of them is shown
  };
  const Case cases[] = {
      {{"Study::STU_TrainObject68"}, "STU_TrainCheckpoint12", "STU_TrainCheckpoint15"},
      {{"Study::STU_TrainObject76"}, "STU_TrainCheckpoint15", "STU_TrainCheckpoint06"},
      {{"Study::STU_TrainObject63"}, "STU_TrainCheckpoint08", "STU_TrainCheckpoint09"},
      // The glow dial, let solve with the lamp's checkpoint, is solved before the next one.
      {{"Study::STU_TrainObject80"}, "STU_TrainCheckpoint09", "STU_SteamStarted"},
      {{"Study::STU_DeskObject015", "Study::STU_DeskObject145"},
       "STU_DeskObject002",
       "STU_DeskCheckpoint079"},
      {{"Study::STU_DeskObject112"}, "STU_DeskCheckpoint264", "STU_DeskObject114"},
      {{"Study::STU_DeskObject128"}, "STU_DeskCheckpoint132", "STU_DeskCheckpoint187"},
      {{"Study::STU_DeskObject137"}, "STU_DeskCheckpoint250", "STU_DeskObject223"},
      {{"Study::STU_DeskObject167"}, "STU_DeskCheckpoint136", "STU_DeskCheckpoint252"},
      {{"Study::STU_FinalItemLock"}, "STU_CowcatcherFitted", "STU_FinalItemCollected"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ShownThenGone(asks, c.hints, c.shown_after, c.gone_from)) << c.hints.front();
}

// The desk's two eyepiece views: the eyepiece switched on at the face where a stage opens takes
// the camera into a view that holds the group that stage switches on (the hand-over's at the
// face it moves to, the central group's at the side face its stage unlocks: the central face is
// locked while the group is open), each item standing in the view
// with a collider, a touch and a state that starts switched off, as the group waits for its
// stage.
TEST(StudyFrameTest, EachEyepieceViewHoldsTheGroupItsStageSwitchesOn) {
  std::ifstream in(testing::GameContent() / "frames" / "Study.frame.json");
  const nlohmann::json frame = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(frame.is_object());
  const testing::FrameObjects objects(frame);
  struct Case {
    const char* view;
    const char* normal_face;
    std::vector<std::string> group;
  };
  const Case cases[] = {
      {"STU_DeskObject145",
       "STU_DeskObject083",
       {"STU_DeskObject001", "STU_DeskObject003", "STU_DeskObject006", "STU_DeskObject011",
        "STU_DeskObject016"}},
      {"STU_DeskObject147",
       "STU_DeskObject042",
       {"STU_DeskObject023", "STU_DeskObject024", "STU_DeskObject025", "STU_DeskObject026",
        "STU_DeskObject027", "STU_DeskObject028", "STU_DeskObject029"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const nlohmann::json eyepiece = objects.Component(c.view, "GogglesReactiveBase");
    ASSERT_FALSE(eyepiece.is_null());
    EXPECT_EQ(eyepiece.value("normalFace", ""), std::string("/") + c.normal_face + "#Face");
    const auto listed =
        objects.Component(c.view, "Face").value("PuzzleObjects", std::vector<std::string>());
    const auto view_at =
        objects.Object(c.view)["transform"].value("position", std::vector<float>());
    ASSERT_EQ(view_at.size(), 3u);
    for (const std::string& item : c.group) {
      SCOPED_TRACE(item);
      EXPECT_NE(std::find(listed.begin(), listed.end(), "/" + item), listed.end());
      ASSERT_TRUE(objects.Has(item));
      const auto at = objects.Object(item)["transform"].value("position", std::vector<float>());
      ASSERT_EQ(at.size(), 3u);
      EXPECT_LE(std::abs(at[0] - view_at[0]), 2.0f) << "in the view";
      EXPECT_LE(std::abs(at[1] - view_at[1]), 2.0f) << "in the view";
      EXPECT_FALSE(objects.Component(item, "BoxCollider").is_null());
      EXPECT_FALSE(objects.Component(item, "TouchInterface").is_null());
      const nlohmann::json button = objects.Component(item, "PuzzleItemButton");
      ASSERT_FALSE(button.is_null());
      std::ifstream definition(testing::GameContent() / "resources" /
                               (button.value("StateDefinition", std::string()) + ".json"));
      const nlohmann::json state = nlohmann::json::parse(definition, nullptr, false);
      ASSERT_TRUE(state.is_object());
      EXPECT_EQ(state["fields"].value("DefaultState", -1), 0);
    }
  }
}


// The faces the study's graphs lock and unlock (with those of the graphs they nest), by the
// names their steps' targets are looked up by.
struct FaceSteps {
  std::set<std::string> locked, unlocked;
};
void ReadFaceSteps(engine::ScriptGraph& graph, FaceSteps& out) {
  engine::GraphTable* table = graph.Table();
  if (table == nullptr) return;
  for (const engine::GraphTable::Node& node : table->Nodes()) {
    const std::string& kind = node.adapter->ClassName();
    if (kind != "LockFaceNode" && kind != "UnlockFaceNode") continue;
    for (const engine::GraphTable::Feed& feed : node.feeds)
      if (feed.source.kind == engine::GraphTable::ValueRef::kBinding)
        (kind == "LockFaceNode" ? out.locked : out.unlocked)
            .insert(table->Bindings()[static_cast<size_t>(feed.source.index)]
                        .object->BindingName());
  }
  for (const engine::GraphTable::Nested& nested : table->NestedGraphs())
    ReadFaceSteps(*nested.graph, out);
}

class StudyFaceLocksTest : public engine::testing::EngineTest {};

// A face's lock is saved, so after a continue the locks the graphs left decide which stage a
// touch opens. Each face a graph unlocks at its stage starts locked: open, it would let a player
// into a stage whose items still sleep. A face a graph only locks starts open, or no touch would
// ever pick it and its lock would mean nothing. The desk's slider face is the one face a graph
// unlocks that starts open: the slider's first run is played there, and the run's end unlocks it
// only as it moves the camera in to the hand-over it wakes.
TEST_F(StudyFaceLocksTest, AFaceAGraphUnlocksStartsLockedAndOneItOnlyLocksStartsOpen) {
  RegisterGameTypes(engine::TypeRegistry::Global());
  levels::RegisterStudyTypes(engine::TypeRegistry::Global());
  levels::Study study;
  study.OnAwake();
  FaceSteps steps;
  ReadFaceSteps(study, steps);
  study.OnDestroy();
  ASSERT_FALSE(steps.unlocked.empty());
  std::ifstream in(testing::GameContent() / "frames" / "Study.frame.json");
  const nlohmann::json frame = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(frame.is_object());
  const testing::FrameObjects objects(frame);
  const std::set<std::string> open_at_start = {"STU_DeskObject080"};
  auto starts_locked = [&](const std::string& face) {
    const nlohmann::json fields = objects.Component(face, "Face");
    EXPECT_FALSE(fields.is_null()) << face << " is no face of the frame";
    return fields.is_object() && fields.value("Locked", true);
  };
  for (const std::string& face : steps.unlocked) {
    SCOPED_TRACE(face);
    EXPECT_EQ(starts_locked(face), open_at_start.count(face) == 0);
  }
  for (const std::string& face : steps.locked) {
    if (steps.unlocked.count(face) != 0) continue;
    SCOPED_TRACE(face);
    EXPECT_FALSE(starts_locked(face));
  }
}

}  // namespace
}  // namespace cindral::app
