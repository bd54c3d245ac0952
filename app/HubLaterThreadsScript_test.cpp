// The hub's later threads, each played alone as a development script (content/game/hub/
// <Thread>.json): from a game-scene load the new game's two opening messages are closed, what
// an earlier area hands over is given (an item, its state, or the event the area sends), the
// doll's house's thread is played by touches to the opening of its area, and the area is
// entered through the hub's entrance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using testing::HubThread;

class HubLaterThreadsScriptTest : public testing::HubThreadTest {};

TEST_P(HubLaterThreadsScriptTest, TheThreadOpensItsAreaByTouchesAndTheHubsEntranceLeadsIn) {
  const HubThread& thread = GetParam();
  engine::LogCapture log;
  ASSERT_EQ(PlayThread(thread), 0) << log.Dump();
  ExpectTheThreadPlayed(log, thread);
}

// The seventh area after the dial brings out the weather vane, whose four switches, each woken
// by a quarter turn of the vane, solve it; the fifth after the polished medallion; the sixth
// after the weight; the first again after the spring on its own receiver; the eighth on the
// event the house hears on its controller, whose item the flash's receiver then takes (the
// checkpoint after the flash's message).
INSTANTIATE_TEST_SUITE_P(
    Threads, HubLaterThreadsScriptTest,
    ::testing::Values(HubThread{"OpenMaritime", {"DOL_BulbPlaced", "DOL_KeyPlaced"}, "Maritime"},
                      HubThread{"OpenArtRoom", {"DOL_CrankPlaced"}, "ArtRoom"},
                      HubThread{"OpenCuriosity", {"DOL_AtticReady"}, "Curiosity"},
                      HubThread{"OpenFoyer", {"DOL_VanePlaced"}, "Foyer"},
                      HubThread{"OpenJapan", {"DOL_FirstEvent"}, "Japan"}),
    [](const ::testing::TestParamInfo<HubThread>& info) {
      return std::string(info.param.script);
    });

// The event that opens the eighth area is the only thing given: the item the flash's receiver
// then takes (its thread's checkpoint above) comes from the house.
TEST_F(HubLaterThreadsScriptTest, TheEventThatOpensTheEighthAreaGivesTheFlashReceiversItem) {
  engine::LogCapture log;
  ASSERT_EQ(PlayThread({"OpenJapan", {"DOL_FirstEvent"}, "Japan"}), 0) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "DOL_O224Event"));
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item"), 0);
}

}  // namespace
}  // namespace cindral::app
