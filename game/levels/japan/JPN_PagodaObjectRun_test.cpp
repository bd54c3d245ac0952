// The pagoda object on its skeleton scene, played by a finger: the three parts dropped and
// placed, the finale, the slots controller's events and the pickups choosing hints, a save
// restored in a fresh World, and what a missing piece or a wrong drop leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/japan/JPN_PagodaObject.h"
#include "game/levels/japan/JPN_PagodaObjectData.h"
#include "game/levels/japan/JPN_PagodaTestSupport.h"

namespace cindral::levels {
namespace {

using namespace pagoda;
using namespace pagoda_object;

class PagodaObjectTest : public testing::PagodaTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    component_ = BuildPagoda<JPN_PagodaObject_Component, JPN_PagodaObject>(saved);
    ASSERT_NE(component_, nullptr);
    ASSERT_NE(component_->Graph(), nullptr);
  }
  JPN_PagodaObject_Component* component_ = nullptr;
};

TEST_F(PagodaObjectTest, PartOneIsPlacedAnimatedReportedAndCheckpointed) {
  Build();
  Logged().Clear();
  DropPart(0);
  EXPECT_TRUE(component_->PartOnePlaced()) << "as soon as the part is accepted";
  EXPECT_FALSE(inventory_->IsHeld(kPartItems[0]));
  EXPECT_TRUE(Shown(kPartReceivers[0]));
  EXPECT_FALSE(StopSolved(0)) << "reported only after the clip";
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart1 1"}));
  EXPECT_TRUE(StopSolved(0));
  EXPECT_EQ(HintSet(kDragonHintTargetB), 2);
  EXPECT_TRUE(Checkpointed(kCheckpoints[0]));
  EXPECT_GE(most_blocks_, 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
