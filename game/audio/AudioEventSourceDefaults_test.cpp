/*
 * Checks that flagged defaults reach the source at start and outlast its first play, and that a
 * missing source is reported.
 */
#include "game/audio/AudioEventSourceDefaults.h"

#include <gtest/gtest.h>

#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using AudioEventSourceDefaultsTest = testing::AudioTest;

// The defaults are given at start, before the source's first play sets it up; the set-up keeps
// them.
TEST_F(AudioEventSourceDefaultsTest, FlaggedValuesSurviveTheFirstPlay) {
  Bank("Room", {Event("Tick", {Clip("tick", 1.0f)})});
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Clock");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference({"Room", "Tick"});
  auto* defaults = object->AddComponent<AudioEventSourceDefaults>();
  defaults->SetVolumeDefault(0.5f);
  defaults->SetSpatialDefault(0.0f);
  // This frame runs Start on the defaults while the source has no players yet, as nothing has
  // played it.
  Frames(1);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  // The pitch was given no default, so it keeps its initial 1.
  EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
  source->Play();
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  engine::AudioSource* player = SourcesOf(source)[0];
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  // The spatial default has to reach the player made by the first play, and not just the source.
  EXPECT_FLOAT_EQ(player->SpatialBlend(), 0.0f);
}

TEST_F(AudioEventSourceDefaultsTest, MissingSourceIsLogged) {
  engine::GameObject::CreateIn(scene_, "Empty")->AddComponent<AudioEventSourceDefaults>();
  Frames(1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no audio event source"));
}

}  // namespace
}  // namespace cindral
