// The playback saver's turn offset: whole turns of its driving item set aside by the rule of
// even turns, and a saver without a driving item that warns and keeps nothing.
#include "game/save/AnimationPlaybackSaver.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class AnimationPlaybackSaverTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(AnimationPlaybackSaverTest, TheOffsetSetsAsideEvenTurnsByTheTotalAngle) {
  struct Case {
    float total;
    float offset;
  };
  const Case cases[] = {
      {0, 0},          {359, 0},       {719, 0},        // n under 2: none
      {720, -720},     {1440, -720},   {1441, -1440},   // i + 2 reaches n
      {2880, -2160},   {2881, -2880},                   // n = 8: i = 6; just over: i = 8
      {-1, 720},       {-720, 720},    {-721, 1440},    // i reaches n
      {-1440, 1440},   {-1441, 2160},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AnimationPlaybackSaver::TurnOffsetFor(c.total), c.offset) << c.total;
}

TEST_F(AnimationPlaybackSaverTest, RebasingReadsTheDrivingItemAndMarksTheOffsetPending) {
  engine::GameObject* crank = engine::GameObject::CreateIn(scene_, "Crank");
  auto* item = crank->AddComponent<PuzzleItemRotatable>();
  auto* saver = crank->AddComponent<AnimationPlaybackSaver>();
  saver->SetDrivingItem(item);
  item->SetAngle(3.5f * 360.0f);
  saver->RebaseTurnOffset();
  EXPECT_FLOAT_EQ(saver->TurnOffset(), -720.0f);
  EXPECT_TRUE(saver->IsOffsetPending());
  saver->ClearPendingOffset();
  EXPECT_FALSE(saver->IsOffsetPending());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Without a driving item the call warns, stores nothing and marks nothing.
TEST_F(AnimationPlaybackSaverTest, WithoutADrivingItemItWarnsAndKeepsNoOffset) {
  engine::GameObject* crank = engine::GameObject::CreateIn(scene_, "Crank");
  auto* saver = crank->AddComponent<AnimationPlaybackSaver>();
  saver->RebaseTurnOffset();
  EXPECT_FLOAT_EQ(saver->TurnOffset(), 0.0f);
  EXPECT_FALSE(saver->IsOffsetPending());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no driving item")) << Logged().Dump();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
