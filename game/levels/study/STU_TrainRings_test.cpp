// The train's segment rings at rest: the face is locked, then unlocked only when the ring's
// two markers are under 1 apart; under 0.15 the ring goes off, a clip plays and the next item
// comes on.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainRingsTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    Define(Name(69), PuzzleItem::kActive);
    Define(Name(27), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainGraphTest::Prepare();
    GiveClip(Find(kAnimated), AnimName(21), kClipSeconds);
    if (auto* ring = Of<PuzzleItem>(69)) ring->SetStateDefinition(Definition(kGameScene, Name(69)));
  }
};

TEST_F(TrainRingsTest, ARingAtRestUnlocksItsFaceUnderOneAndActivatesTheNextItemUnderAFifteenth) {
  struct Case {
    float apart;
    bool unlocked;
    bool next_on;
  };
  const Case cases[] = {{2.0f, false, false},
                        {1.0f, false, false},
                        {0.5f, true, false},
                        {0.15f, true, false},
                        {0.1f, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    Build();
    Find(28)->GetTransform()->SetPosition({0, 0, 0});
    Find(29)->GetTransform()->SetPosition({c.apart, 0, 0});
    Of<Face>(26)->Unlock();
    auto* ring = Of<PuzzleItemRotateSegments>(69);
    ASSERT_NE(ring, nullptr);
    ring->FinishedMoving.Invoke(ring);
    EXPECT_EQ(!Of<Face>(26)->IsLocked(), c.unlocked);
    EXPECT_EQ(State(69), c.next_on ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    Step(60);
    EXPECT_EQ(State(27), c.next_on ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    Again({});
  }
}

// Kept as designed: a missing marker reads as distance 0, so the ring's gate passes.
TEST_F(TrainRingsTest, AMissingMarkerReadsAsNoDistanceAndTheGatePasses) {
  left_out_.push_back(Name(29));
  Build();
  auto* ring = Of<PuzzleItemRotateSegments>(69);
  ring->FinishedMoving.Invoke(ring);
  EXPECT_FALSE(Of<Face>(26)->IsLocked());
  EXPECT_EQ(State(69), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral::levels
