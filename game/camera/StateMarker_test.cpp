/*
 * Checks link selection, the minimum amount and the pull-in table on freshly made markers. The
 * fixture registers the game types and then makes the scene before a test adds its first marker
 * component.
 */
#include "game/camera/StateMarker.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::GameObject;

class StateMarkerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }
  StateMarker* Make(const char* name) {
    return GameObject::Create(name)->AddComponent<StateMarker>();
  }
};

TEST_F(StateMarkerTest, SelectingAnIndexTakesItsLinksAndClearsThePrevious) {
  StateMarker* marker = Make("Marker");
  StateMarker* a = Make("A");
  StateMarker* b = Make("B");
  // Two previous candidates but one next, so index 1 has a link on one side only.
  marker->SetCandidates({a, b}, {b});
  marker->SelectIndex(0);
  EXPECT_EQ(marker->PreviousLink(), a);
  EXPECT_EQ(marker->NextLink(), b);
  marker->SelectIndex(1);
  EXPECT_EQ(marker->PreviousLink(), b);
  EXPECT_EQ(marker->NextLink(), nullptr);  // no next candidate for 1; the old one cleared
  // Index 5 is outside both arrays: the previous link b is cleared, nothing replaces it, and the
  // index is stored all the same.
  marker->SelectIndex(5);
  EXPECT_EQ(marker->PreviousLink(), nullptr);
  EXPECT_EQ(marker->NextLink(), nullptr);
  EXPECT_EQ(marker->SelectedIndex(), 5);
}

TEST_F(StateMarkerTest, ADestroyedCandidateCountsAsMissing) {
  StateMarker* marker = Make("Marker");
  StateMarker* a = Make("A");
  marker->SetCandidates({a}, {a});
  // Destroyed after the arrays took it, so index 0 is still in range and only the check on the
  // marker itself can reject it.
  engine::DestroyImmediate(a->GetGameObject());
  marker->SelectIndex(0);
  EXPECT_EQ(marker->NextLink(), nullptr);
}

TEST_F(StateMarkerTest, TheAmountIsAtLeastOne) {
  StateMarker* marker = Make("Marker");
  marker->SetAmount(0.2f);
  EXPECT_FLOAT_EQ(marker->Amount(), 1.0f);
  marker->SetAmount(4.0f);
  EXPECT_FLOAT_EQ(marker->Amount(), 4.0f);
}

TEST_F(StateMarkerTest, ThePullInTableIsBlendedPerFortyFiveDegreesAndWrapsPastTheLast) {
  StateMarker* marker = Make("Marker");
  EXPECT_EQ(marker->PullInFactor(100.0f), 1.0f);  // no table
  marker->SetPullIn({0, 1, 2, 3, 4, 5, 6, 7});
  struct Case {
    float angle;
    float factor;
  };
  // 337.5 lies halfway between entry 7 and entry 0, hence 3.5; -45 becomes 315 and reads entry 7;
  // 405 wraps to 45 and reads entry 1.
  const Case cases[] = {{0.0f, 0.0f},   {90.0f, 2.0f},   {100.0f, 2.0f + 10.0f / 45.0f},
                        {337.5f, 3.5f}, {360.0f, 0.0f},  {-45.0f, 7.0f},
                        {405.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(marker->PullInFactor(c.angle), c.factor, 1e-4f);
  }
}

TEST_F(StateMarkerTest, APullInTableShorterThanEightCountsAsNoneAndIsWarnedOnce) {
  StateMarker* marker = Make("Marker");
  marker->SetPullIn({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(marker->PullInFactor(300.0f), 1.0f);
  // A second read, so that the count below shows the warning is not repeated.
  EXPECT_EQ(marker->PullInFactor(10.0f), 1.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
