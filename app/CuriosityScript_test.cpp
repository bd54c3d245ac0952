// The curiosity area's development script: from the game scene into the area with the four
// items its receivers take, then the area's main thread by touches as far as the game scene
// lets it go today: the cabinet's lock tapped, the cabinet opened and the bird cage shown.
//
// Next, once the game scene's HUD has an inventory bar and a found-item prompt (played so with
// one): CUR_BrassBird dragged onto CUR_BirdCageReceiver; CUR_FeatherPickup tapped and its prompt
// closed by a tap on CUR_Backdrop; CUR_ShelfFigure onto CUR_ShelfReceiver; CUR_OrreryDial
// tapped; CUR_DrawerKey onto CUR_DrawerReceiver; CUR_CompassPickup and the prompt; CUR_PedestalGem
// onto CUR_PedestalReceiver; CUR_RingGrip0 dragged to CUR_RingGrip144 (the ring two segments
// on); CUR_RingLever, CUR_StarChart, CUR_SpyglassPickup tapped; the prompt closed, until the
// event CUR_AreaLeft (the area unlocked, back at the hub).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class CuriosityScriptTest : public testing::AreaScriptLogTest {};

TEST_F(CuriosityScriptTest, TheAreaWakesWithoutErrorsAndItsCabinetOpensByATap) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Curiosity"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Curiosity"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Curiosity is ready"), 1);
  EXPECT_EQ(Lines(log, "Checkpoint reached: CUR_CabinetOpened"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
