// Stopping every audio event source on the targets.
#include "game/scenefx/nodes/StopAudioEventSourceNode.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Gives each test a game scene, made in SetUp before objects are created in it.
class StopAudioEventSourceNodeTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
  }
};

TEST_F(StopAudioEventSourceNodeTest, StopsEverySourceOnEachPresentTarget) {
  AudioEventReference hum = MakeSound("Hum");
  engine::GameObject* radio = engine::GameObject::CreateIn(game_scene_, "Radio");
  engine::GameObject* bell = engine::GameObject::CreateIn(game_scene_, "Bell");
  auto* first = radio->AddComponent<AudioEventSource>();
  // The second source on the same object shows that In does not stop at the first it finds.
  auto* second = radio->AddComponent<AudioEventSource>();
  auto* ring = bell->AddComponent<AudioEventSource>();
  for (AudioEventSource* source : {first, second, ring}) source->SetReference(hum);
  Step();
  for (AudioEventSource* source : {first, second, ring}) source->Play();

  StopAudioEventSourceNode node;
  // An empty target list must leave the sources playing.
  node.In({});
  EXPECT_TRUE(node.Out());
  EXPECT_TRUE(first->IsPlaying());
  // The null comes first to show that a missing target is skipped and the radio after it is still
  // handled.
  node.In({nullptr, radio});
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_TRUE(ring->IsPlaying()) << "not a target";
  EXPECT_TRUE(node.Out());
}

}  // namespace
}  // namespace cindral
