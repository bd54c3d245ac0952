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
  marker->SetCandidates({a, b}, {b});
  marker->SelectIndex(0);
  EXPECT_EQ(marker->PreviousLink(), a);
  EXPECT_EQ(marker->NextLink(), b);
  marker->SelectIndex(1);
  EXPECT_EQ(marker->PreviousLink(), b);
  EXPECT_EQ(marker->NextLink(), nullptr);  // no next candidate for 1; the old one cleared
  marker->SelectIndex(5);
  EXPECT_EQ(marker->PreviousLink(), nullptr);
  EXPECT_EQ(marker->NextLink(), nullptr);
  EXPECT_EQ(marker->SelectedIndex(), 5);
}

TEST_F(StateMarkerTest, ADestroyedCandidateCountsAsMissing) {
  StateMarker* marker = Make("Marker");
  StateMarker* a = Make("A");
  marker->SetCandidates({a}, {a});
  engine::DestroyImmediate(a->GetGameObject());
  marker->SelectIndex(0);
  EXPECT_EQ(marker->NextLink(), nullptr);
}

TEST_F(StateMarkerTest, ViewDistanceIsAtLeastOne) {
  StateMarker* marker = Make("Marker");
  marker->SetViewDistance(0.2f);
  EXPECT_FLOAT_EQ(marker->ViewDistance(), 1.0f);
  marker->SetViewDistance(4.0f);
  EXPECT_FLOAT_EQ(marker->ViewDistance(), 4.0f);
}

}  // namespace
}  // namespace cindral
