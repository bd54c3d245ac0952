/*
 * Tests that banks can be resolved exactly while their loader is enabled, that registering again
 * reopens the play gates, and that a loader started without a manager recovers. Each test makes
 * its own loader for a shared bank "Area" holding one event, "Chime".
 */
#include "game/audio/AudioBankLoader.h"

#include <gtest/gtest.h>

#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

class AudioBankLoaderTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    chime_ = Event("Chime", {Clip("chime", 1.0f)});
    bank_ = Bank("Area", {chime_}, false);
  }

  AudioBankLoader* MakeLoader(engine::Scene* scene) {
    GameObject* object = GameObject::CreateIn(scene, "Banks");
    // Inactive until the banks are set: a loader that woke with an empty list would mark itself
    // registered and skip the real banks.
    object->SetActive(false);
    auto* loader = object->AddComponent<AudioBankLoader>();
    // The null entry checks that registering and unregistering both skip it.
    loader->SetBanks({engine::Ref<AudioBank>(bank_), nullptr});
    object->SetActive(true);
    return loader;
  }
  bool Resolves() const { return audio_->FindEventData({"Area", "Chime"}).has_value(); }

  AudioEventData_SelectRandom* chime_ = nullptr;
  AudioBank* bank_ = nullptr;
};

TEST_F(AudioBankLoaderTest, BanksAreRegisteredWhileTheLoaderIsEnabled) {
  AudioBankLoader* loader = MakeLoader(scene_);
  EXPECT_TRUE(loader->IsRegistered());
  EXPECT_TRUE(Resolves());
  EXPECT_EQ(audio_->Banks().at("Area").size(), 1u);
  loader->SetEnabled(false);
  EXPECT_FALSE(loader->IsRegistered());
  EXPECT_FALSE(Resolves());
  loader->SetEnabled(true);
  EXPECT_TRUE(Resolves());
}

TEST_F(AudioBankLoaderTest, EachRegistrationRestartsThePlayGates) {
  chime_->SetPlayOnce(true);
  AudioBankLoader* loader = MakeLoader(scene_);
  // Moves the clock past 0, since a play-once stamp of 0 counts as not yet played.
  Frames(2);
  EXPECT_TRUE(chime_->TryStartPlay());
  EXPECT_FALSE(chime_->TryStartPlay());
  loader->SetEnabled(false);
  loader->SetEnabled(true);
  EXPECT_TRUE(chime_->TryStartPlay());
}

TEST_F(AudioBankLoaderTest, AreaEventsSoundOnlyWhileTheAreaIsLoaded) {
  engine::Scene* area = MakeScene("Area");
  MakeLoader(area);
  EXPECT_TRUE(Resolves());
  // Destroying the object disables the loader, which takes its bank out of the manager.
  engine::Destroy(area->GetRootGameObjects()[0]);
  Frames(1);
  EXPECT_FALSE(Resolves());
}

TEST_F(AudioBankLoaderTest, WithoutAManagerItTriesAgainAtTheNextEnable) {
  engine::Destroy(audio_->GetGameObject());
  Frames(1);
  AudioBankLoader* loader = MakeLoader(scene_);
  EXPECT_FALSE(loader->IsRegistered());
  audio_ = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  // The loader is still enabled though unregistered, so it must go off before an enable can run
  // OnEnable again.
  loader->SetEnabled(false);
  loader->SetEnabled(true);
  EXPECT_TRUE(loader->IsRegistered());
  EXPECT_TRUE(Resolves());

  auto* empty = GameObject::Create("Empty")->AddComponent<AudioBankLoader>();
  EXPECT_TRUE(empty->IsRegistered());
}

}  // namespace
}  // namespace cindral
