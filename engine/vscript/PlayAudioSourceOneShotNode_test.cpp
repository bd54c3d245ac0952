/*
 * Checks the one-shot node through its adapter on two targets, one with an audio source and one
 * without. Two calls, the first with a clip and the second without, leave their traces in the
 * source's one-shot list and in the log, and the expectations read both.
 */
#include "engine/vscript/PlayAudioSourceOneShotNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class PlayAudioSourceOneShotNodeTest : public testing::EngineTest {};

TEST_F(PlayAudioSourceOneShotNodeTest, PlaysTheClipOrTheSourcesOwnAndSkipsTargetsWithoutOne) {
  MakeScene();
  AudioClip bell("Bell", 1.0f);
  AudioClip chime("Chime", 1.0f);
  GameObject* speaker = GameObject::Create("Speaker");
  auto* source = speaker->AddComponent<AudioSource>();
  source->SetClip(&chime);
  GameObject* mute = GameObject::Create("Mute");
  const NodeAdapterBase& a = AdapterFor<PlayAudioSourceOneShotNode>();
  PlayAudioSourceOneShotNode node;
  VariantList targets{Variant(speaker), Variant(mute)};
  // Mute comes second in the list and is passed in both calls, which gives one error per call, two
  // in all.
  ASSERT_TRUE(a.Call(node, "In", {{"Target", targets}, {"Audio Clip", Variant(&bell)}}));
  ASSERT_TRUE(a.Call(node, "In", {{"Target", targets}}));
  // This is an ASSERT because the next lines index entries 0 and 1.
  ASSERT_EQ(source->OneShots().size(), 2u);
  EXPECT_EQ(source->OneShots()[0].clip.Get(), &bell);
  // The second call left Audio Clip unset, so the source's own clip, chime, was played.
  EXPECT_EQ(source->OneShots()[1].clip.Get(), &chime);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << "one per call for the target without";
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Mute' has no AudioSource"));
}

}  // namespace
}  // namespace engine
