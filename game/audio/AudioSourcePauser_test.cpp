/*
 * Runs the pauser against a real PauseManager, once with the manager present before the pauser
 * starts and once with it created afterwards. The first case follows a playing and an idle source
 * through pause, resume and destruction.
 */
#include "game/audio/AudioSourcePauser.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioTestSupport.h"
#include "game/frontend/PauseManager.h"

namespace cindral {
namespace {

using engine::GameObject;

class AudioSourcePauserTest : public testing::AudioTest {
 protected:
  engine::AudioSource* MakeSource(GameObject* object) {
    auto* source = object->AddComponent<engine::AudioSource>();
    // Keeps the source silent until a test plays it, so that one of them can serve as the idle
    // source.
    source->SetPlayOnAwake(false);
    source->SetClip(Clip("clip", 2.0f));
    return source;
  }
};

TEST_F(AudioSourcePauserTest, PausesPlayingSourcesAndResumesThemWhereTheyWere) {
  auto* pause = GameObject::CreateIn(scene_, "Pause")->AddComponent<PauseManager>();
  GameObject* root = GameObject::CreateIn(scene_, "Gramophone");
  engine::AudioSource* playing = MakeSource(root);
  engine::AudioSource* idle = MakeSource(GameObject::Create("Horn", root->GetTransform()));
  auto* pauser = root->AddComponent<AudioSourcePauser>();
  // This frame runs the pauser's Start, which has to come after both sources and the manager
  // exist.
  Frames(1);
  EXPECT_EQ(pauser->Sources().size(), 2u);
  playing->Play();
  Frames(3);
  pause->Pause();
  ASSERT_EQ(pauser->PausedClips().size(), 1u);
  // Three frames of 0.1 s have played.
  EXPECT_NEAR(pauser->PausedClips()[0].time, 0.3f, 1e-4f);
  EXPECT_FALSE(playing->IsPlaying());
  // Time passes during the pause, yet the position checked after the resume must still be 0.3.
  Frames(5);
  pause->Resume();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(idle->IsPlaying());
  EXPECT_NEAR(playing->Time(), 0.3f, 1e-4f);
  EXPECT_TRUE(pauser->PausedClips().empty());
  // Compared as a difference, because the manager may have listeners other than the pauser.
  int listeners = pause->Paused.Count();
  engine::Destroy(root);
  Frames(1);
  EXPECT_EQ(pause->Paused.Count(), listeners - 1);
}

TEST_F(AudioSourcePauserTest, WithoutAPauseManagerNothingPauses) {
  GameObject* root = GameObject::CreateIn(scene_, "Gramophone");
  engine::AudioSource* source = MakeSource(root);
  root->AddComponent<AudioSourcePauser>();
  Frames(1);
  source->Play();
  // The manager appears only after Start has looked for one, so the pauser never subscribed and
  // its source plays on.
  GameObject::CreateIn(scene_, "Pause")->AddComponent<PauseManager>()->Pause();
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace cindral
