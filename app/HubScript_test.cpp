// The hub's development scripts (content/game/hub/<Thread>.json): each starts from a game-scene
// load, closes the new game's two opening messages, is given what an earlier area hands over
// (items, their states, or the event the area sends), plays one doll's-house thread by touches
// to the opening of its area and enters that area through the hub's entrance, a peek tap and a
// double tap as a player does. An entrance is offered only once the house has opened its area.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/dollshouse/DOL_LensBox.h"

namespace cindral::app {
namespace {

using engine::Str;
using levels::kArtRoomLinkedPuzzle;
using levels::kArtRoomLinkObject;
using levels::kArtRoomLinkVariable;
using levels::kVaneBoard;
using testing::HubThread;

using HubScriptTest = testing::HubThreadTest;
using nlohmann::json;

// A hub thread's file as a careless player plays it: `early` right after the new game's two
// opening messages, before anything the thread gives or opens, and `late` after its end;
// without the steps `dropped` names by their actions.
std::filesystem::path WithEarlySteps(const std::filesystem::path& content,
                                     const std::filesystem::path& folder, const std::string& thread,
                                     const json& early, const std::string& dropped = "",
                                     const json& late = json::array()) {
  std::ifstream in(content / "hub" / (thread + ".json"));
  json file = json::parse(in, nullptr, false);
  EXPECT_FALSE(file.is_discarded()) << thread;
  json& steps = file["scripts"][0]["sections"][0]["steps"];
  json played = json::array();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i == 2)
      for (const json& step : early) played.push_back(step);
    if (dropped.empty() || steps[i].value("action", "") != dropped) played.push_back(steps[i]);
  }
  for (const json& step : late) played.push_back(step);
  steps = played;
  const std::filesystem::path path = folder / (thread + "-early.json");
  std::ofstream(path) << file.dump();
  return path;
}

// Kept short: the thread's own steps must still come before the tutorial's timed reminder.
json DoubleTapOn(const std::string& entrance) {
  return json::array(
      {{{"kind", "Action"}, {"action", "AutoPlay/DoubleTapItem"}, {"target", entrance}, {"wait", 0}}});
}

struct Entrance {
  const char* thread;
  const char* entrance;
  const char* area;
};

class EntranceTest : public testing::AreaScriptTest,
                     public ::testing::WithParamInterface<Entrance> {};

// Each of the hub's eight entrances, tapped and double-tapped before the house's thread has
// opened its area, is not offered (the touch never reaches it, nothing is entered); the same
// thread played on opens the area and the same entrance then leads in, once.
TEST_P(EntranceTest, AnEntranceLeadsInOnlyOnceTheHouseHasOpenedItsArea) {
  const Entrance& row = GetParam();
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(WithEarlySteps(content_, folder_, row.thread, DoubleTapOn(row.entrance)), 300.0f),
            0)
      << log.Dump();
  const std::string area = row.area;
  const int refused =
      FirstLine(log, Str("the game refused the automated double tap on ", row.entrance));
  ASSERT_GE(refused, 0) << "the early double tap was taken\n" << log.Dump();
  EXPECT_EQ(Lines(log, "Entrance to " + area + " opened"), 1) << log.Dump();
  EXPECT_GT(FirstLine(log, "Entrance to " + area + " opened"), refused) << log.Dump();
  EXPECT_EQ(Lines(log, "Entering the area " + area), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "The area " + area + " is ready"))
      << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Hub, EntranceTest,
    ::testing::Values(Entrance{"OpenGarden", "DOL_GardenEntrance", "Garden"},
                      Entrance{"OpenKitchen", "DOL_KitchenEntrance", "Kitchen"},
                      Entrance{"OpenStudy", "DOL_StudyEntrance", "Study"},
                      Entrance{"OpenCuriosity", "DOL_CuriosityEntrance", "Curiosity"},
                      Entrance{"OpenJapan", "DOL_JapanEntrance", "Japan"},
                      Entrance{"OpenMaritime", "DOL_MaritimeEntrance", "Maritime"},
                      Entrance{"OpenArtRoom", "DOL_ArtRoomEntrance", "ArtRoom"},
                      Entrance{"OpenAttic", "DOL_AtticEntrance", "Attic"}),
    [](const ::testing::TestParamInfo<Entrance>& info) { return std::string(info.param.area); });

// Right after taking the hub's first key a careless double tap on the garden's entrance finds
// nothing to enter: the house's thread still takes the bulb and that key, opens the garden with
// its cutscene, and only then does the entrance lead in, with nothing left in hand.
using CarelessPlayerTest = testing::AreaScriptTest;

TEST_F(CarelessPlayerTest, ADoubleTapRightAfterTheHubsFirstKeyDoesNotEnterTheGarden) {
  json early = json::array(
      {{{"kind", "Action"}, {"action", "AutoPlay/Tap"}, {"target", "DOL_Pickup166"}, {"wait", 2}},
       {{"kind", "Action"}, {"action", "AutoPlay/Dismiss"}, {"wait", 2}},
       {{"kind", "Action"},
        {"action", "AutoPlay/DoubleTapItem"},
        {"target", "DOL_GardenEntrance"},
        {"wait", 5}}});
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(WithEarlySteps(content_, folder_, "OpenGarden", early, "AutoPlay/GiveKey"),
                     300.0f),
            0)
      << log.Dump();
  EXPECT_EQ(CheckpointsInOrder(log), (std::vector<std::string>{"DOL_KeyTaken", "DOL_BulbPlaced",
                                                               "DOL_KeyPlaced", "DOL_GardenOpened"}))
      << log.Dump();
  const int opened = FirstLine(log, "Checkpoint reached: DOL_GardenOpened");
  EXPECT_EQ(Lines(log, "Entering the area Garden"), 1) << log.Dump();
  EXPECT_GT(FirstLine(log, "Entering the area Garden"), opened) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item DOL_Key"), 0);
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: nothing"), 1) << log.Dump();
}

TEST_P(HubScriptTest, TheThreadOpensItsAreaByTouchesAndTheHubsEntranceLeadsIn) {
  const HubThread& thread = GetParam();
  engine::LogCapture log;
  ASSERT_EQ(PlayThread(thread), 0) << log.Dump();
  ExpectTheThreadPlayed(log, thread);
}

// Area 2 after the bulb on the first receiver and the key on the second, the nine items woken
// and the last of them solved; area 4, the kitchen, after the crank and the item it wakes; area
// 3, the study, after the vane, the free-rotate item it brings out turned by a drag and the item
// that wakes solved.
INSTANTIATE_TEST_SUITE_P(
    Threads, HubScriptTest,
    ::testing::Values(
        HubThread{"OpenGarden", {"DOL_BulbPlaced", "DOL_KeyPlaced", "DOL_GardenOpened"}, "Garden"},
        HubThread{"OpenKitchen", {"DOL_CrankPlaced", "DOL_KitchenOpened"}, "Kitchen"},
        HubThread{"OpenStudy", {"DOL_VanePlaced", "DOL_StudyOpened"}, "Study"}),
    [](const ::testing::TestParamInfo<HubThread>& info) { return std::string(info.param.script); });

// The lens on receiver #59 sends the kitchen's water-pit event, takes the camera to face #13,
// plays the door's clip and then its loop, and the cutscene that follows ends on face #26 with
// the kitchen's pantry bolt woken across scenes and the checkpoint saved.
TEST_F(HubScriptTest, TheLensOnReceiverFiftyNineStartsTheKitchensWater) {
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(content_ / "hub" / "KitchenWater.json", 120.0f), 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(CheckpointsInOrder(log), std::vector<std::string>{"DOL_LensPlaced"}) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "KIT_WaterPitOpened"));
  const int to_face13 = FirstLine(log, "Face: DOL_Face013");
  const int to_face26 = FirstLine(log, "Face: DOL_Face026");
  EXPECT_GE(to_face13, 0) << log.Dump();
  EXPECT_GT(to_face26, to_face13) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// The seventh area after the dial brings out the weather vane, whose four switches, each woken
// by a quarter turn of the vane, solve it (the gazebo its strongbox takes is picked up and rung
// by the bell on the way in); the fifth after the polished medallion; the sixth
// after the weight; the first again after the spring on its own receiver; the eighth on the
// event the house hears on its controller, whose item the flash's receiver then takes (the
// checkpoint after the flash's message); the finale, the attic, by its own entrance with the art
// room's palette for its offering.
INSTANTIATE_TEST_SUITE_P(
    LaterThreads, HubScriptTest,
    ::testing::Values(HubThread{"OpenMaritime",
                                {"DOL_DialPlaced", "DOL_MaritimeOpened", "DOL_GazeboUnfolded",
                                 "DOL_GazeboLidOpened", "DOL_BellDrawerOpened"},
                                "Maritime"},
                      HubThread{"OpenArtRoom", {"DOL_ArtRoomOpened"}, "ArtRoom"},
                      HubThread{"OpenCuriosity", {"DOL_CuriosityOpened"}, "Curiosity"},
                      HubThread{"OpenFoyer", {"DOL_SpringPlaced"}, "Foyer"},
                      HubThread{"OpenJapan", {"DOL_FlashDone"}, "Japan"},
                      HubThread{"OpenAttic", {}, "Attic"}),
    [](const ::testing::TestParamInfo<HubThread>& info) { return std::string(info.param.script); });

// The gazebo comes from the hub's pickup and takes its state from the bell, which must ring
// before its drawer wakes: the maritime area is entered holding it rung, and nothing else given
// but the dial.
TEST_F(HubScriptTest, TheMaritimeThreadRingsTheBellOverTheGazeboPickedUpAtTheHub) {
  engine::LogCapture log;
  ASSERT_EQ(PlayThread({"OpenMaritime", {}, "Maritime"}), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item"), 1) << log.Dump();
  const int rung = FirstLine(log, "Checkpoint reached: DOL_BellDrawerOpened");
  EXPECT_GT(rung, FirstLine(log, "Checkpoint reached: DOL_MaritimeOpened")) << log.Dump();
  EXPECT_LT(rung, FirstLine(log, "Entering the area Maritime")) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: DOL_Gazebo (BellRung)"), 1)
      << log.Dump();
}

// The record of `object` in a section end's state text; empty when it has none.
std::string RecordOf(const std::string& state, const std::string& object) {
  const size_t from = state.find("<State object=\"" + object + "\"");
  if (from == std::string::npos) return std::string();
  const size_t to = state.find("</State>", from);
  return state.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

constexpr const char* kSolved = R"(<Data name="solved"><bool v="true"></bool></Data>)";

// The maritime strongbox's gear on receiver #14 (woken by cutscene #71) takes the camera to face
// #165 and reveals the plate's pickup; the plate, once its message is read, goes on receiver
// #110, whose cutscene ends on its own face with ring #92 and the ring linked to the art room
// woken. Ring #92, turned a quarter onto its solution, writes the link where the art room reads
// it and its segment under the vane board; the linked ring is then pressed. Every touch is
// taken and nothing is left in hand.
TEST_F(HubScriptTest, TheGearRevealsThePlateWhichReceiverOneHundredTenTakes) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_EQ(PlayFile(content_ / "hub" / "GearAndPlate.json", 120.0f, {}, &report), 0)
      << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kWarning, "the game refused")) << log.Dump();
  EXPECT_EQ(CheckpointsInOrder(log), (std::vector<std::string>{"DOL_GearPlaced", "DOL_PlateTaken"}))
      << log.Dump();
  const int to_face165 = FirstLine(log, "Face: DOL_Face165");
  const int plate_taken = FirstLine(log, "Checkpoint reached: DOL_PlateTaken");
  EXPECT_GE(to_face165, 0) << log.Dump();
  EXPECT_GT(plate_taken, to_face165) << log.Dump();
  const int to_face090 = FirstLine(log, "Face: DOL_Face090");
  EXPECT_GT(to_face090, plate_taken) << log.Dump();
  EXPECT_GT(FirstLine(log, "AutoPlay: Action AutoPlay/TurnRing on DOL_Ring092"), to_face090)
      << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: nothing"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));

  ASSERT_EQ(report.section_states.size(), 1u);
  const std::string& state = report.section_states[0];
  EXPECT_NE(RecordOf(state, "DOL_Ring092").find(kSolved), std::string::npos)
      << RecordOf(state, "DOL_Ring092");
  EXPECT_NE(RecordOf(state, kArtRoomLinkedPuzzle).find(kSolved), std::string::npos)
      << RecordOf(state, kArtRoomLinkedPuzzle);
  EXPECT_NE(state.find(Str(R"(<entry name=")", kArtRoomLinkObject, R"("><map><entry name=")",
                           kArtRoomLinkVariable, R"("><bool v="true">)")),
            std::string::npos);
  EXPECT_NE(state.find(Str(R"(<entry name=")", kVaneBoard, R"("><map><entry name=")",
                           kArtRoomLinkObject, R"("><int v="1">)")),
            std::string::npos);
}

// The house's lens box, played from a new game: its release and its pickup sleep until the
// three switches, each turned on by a drag, wake the release and the release, pressed, wakes
// the pickup. The pickup gives the box; its message closed hands the eyepiece over, takes the box
// back and tells the tutorial that its eyepiece lesson is done, which takes the lesson's steps
// as played (and so hands the eyepiece over no second time). Tapped before, the release and the
// pickup refuse the touch; the pickup once taken is gone, and a tap on it again is refused.
TEST_F(HubScriptTest, TheLensBoxHandsTheEyepieceOverOnceFromItsSwitchesToItsMessage) {
  using levels::DOL_LensBox;
  auto tap = [](const char* target) {
    return json{{"kind", "Action"}, {"action", "AutoPlay/Tap"}, {"target", target}, {"wait", 0}};
  };
  const json early = json::array({tap(DOL_LensBox::kRelease), tap(DOL_LensBox::kPickup)});
  const json late = json::array({tap(DOL_LensBox::kPickup)});
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_EQ(PlayFile(WithEarlySteps(content_, folder_, "LensBox", early, "", late), 120.0f, {},
                     &report),
            0)
      << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  for (const char* asleep : {DOL_LensBox::kRelease, DOL_LensBox::kPickup})
    EXPECT_GE(FirstLine(log, Str("the game refused the automated tap on ", asleep, ": '", asleep,
                                 "' is asleep")),
              0)
        << asleep << "\n"
        << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, DOL_LensBox::kEvent));
  const int sent = FirstLine(log, Str("Cross-scene event sent: ", DOL_LensBox::kEvent));
  const std::string taken_again = Str("refused the automated tap on ", DOL_LensBox::kPickup);
  EXPECT_EQ(Lines(log, taken_again), 2) << log.Dump();
  int last_refusal = -1;
  for (size_t i = 0; i < log.Entries().size(); ++i)
    if (log.Entries()[i].message.find(taken_again) != std::string::npos)
      last_refusal = static_cast<int>(i);
  EXPECT_GT(last_refusal, sent) << "the pickup refuses again once taken";
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: nothing"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));

  ASSERT_EQ(report.section_states.size(), 1u);
  const std::string& state = report.section_states[0];
  EXPECT_NE(state.find(R"(<Data name="hasGoggles"><bool v="true">)"), std::string::npos);
  for (const char* solved : {DOL_LensBox::kSwitchA, DOL_LensBox::kSwitchB, DOL_LensBox::kSwitchC,
                             DOL_LensBox::kRelease, DOL_LensBox::kPickup})
    EXPECT_NE(RecordOf(state, solved).find(kSolved), std::string::npos) << RecordOf(state, solved);
}

// The kitchen's lantern, lit on its stairs, on receiver #108: the receiver's cutscene plays and
// leaves the camera on its end face, with nothing left in hand and input free.
TEST_F(HubScriptTest, TheLitLanternOnReceiverOneHundredEightPlaysItsCutscene) {
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(content_ / "hub" / "KitchenLantern.json", 120.0f), 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  const int dropped = FirstLine(log, "AutoPlay: Action AutoPlay/DragLantern on DOL_Receiver108");
  ASSERT_GE(dropped, 0) << log.Dump();
  EXPECT_GT(FirstLine(log, "Face: DOL_Face072"), dropped) << "the cutscene's end face\n"
                                                          << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: nothing"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// The event that opens the eighth area is the only thing given: the item the flash's receiver
// then takes (its thread's checkpoint above) comes from the house.
TEST_F(HubScriptTest, TheEventThatOpensTheEighthAreaGivesTheFlashReceiversItem) {
  engine::LogCapture log;
  ASSERT_EQ(PlayThread({"OpenJapan", {"DOL_FlashDone"}, "Japan"}), 0) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "DOL_O224Event"));
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item"), 0);
}

// The attic's entrance sleeps until the art room's cutscene at the house wakes it: the attic's
// thread without its development step that wakes it taps it in vain, and the attic is not
// entered.
TEST_F(HubScriptTest, TheAtticsEntranceRefusesTouchesUntilTheHouseWakesIt) {
  std::ifstream in(content_ / "hub" / "OpenAttic.json");
  nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(file.is_discarded());
  nlohmann::json& steps = file["scripts"][0]["sections"][0]["steps"];
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& step : steps)
    if (step.value("action", "") != "AutoPlay/WakeAtticEntrance") kept.push_back(step);
  ASSERT_EQ(kept.size() + 1, steps.size());
  steps = kept;
  const std::filesystem::path script = folder_ / "asleep.json";
  std::ofstream(script) << file.dump();

  engine::LogCapture log;
  PlayFile(script, 60.0f);
  EXPECT_GE(FirstLine(log, "AutoPlay: Action AutoPlay/DoubleTapItem on DOL_AtticEntrance"), 0)
      << log.Dump();
  EXPECT_EQ(Lines(log, "Entering the area Attic"), 0) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
