/*
 * Checks that audio clips load from JSON files, that bad values are replaced with a warning, and
 * that a scene file can refer to a clip by its path. Each test writes its asset under the data
 * folder's resources directory first and then loads it through the engine.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class AudioClipTest : public testing::EngineTest {
 protected:
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = DataFolder() / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // test goes on to load it.
    std::ofstream(file) << text;
  }
};

TEST_F(AudioClipTest, LoadsAsADataAsset) {
  Write("Sounds/bell.json", R"({"type": "AudioClip", "fields":
      {"name": "Bell", "length": 1.5, "frequency": 22050, "channels": 2}})");
  // The resource path leaves out both the resources folder and the .json extension.
  AudioClip* clip = Resources::Load<AudioClip>("Sounds/bell");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Bell");
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  // 1.5 seconds x 22050 frames per second = 33075; the two channels do not double it, as Samples()
  // counts frames.
  EXPECT_EQ(clip->Samples(), 33075);
}

TEST_F(AudioClipTest, BadValuesFallBackToDefaultsWithAWarning) {
  Write("Sounds/broken.json", R"({"type": "AudioClip", "fields":
      {"length": -2, "frequency": 0, "channels": 0}})");
  AudioClip* clip = Resources::Load<AudioClip>("Sounds/broken");
  ASSERT_NE(clip, nullptr);
  // The JSON gives no name, so the clip takes the last part of its path.
  EXPECT_EQ(clip->Name(), "broken");
  EXPECT_FLOAT_EQ(clip->Length(), 0.0f);
  EXPECT_EQ(clip->Frequency(), AudioClip::kDefaultFrequency);
  EXPECT_EQ(clip->Channels(), 1);
  // One warning for each of the three bad fields, which shows that loading goes through the
  // setters.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 3);
}

TEST_F(AudioClipTest, SceneFilesNameClipsByResourcePath) {
  Write("Sounds/hum.json", R"({"type": "AudioClip", "fields": {"length": 4}})");
  Scene* scene = MakeScene("Room");
  // The clip field holds only a path string, and building the scene has to turn it into the loaded
  // asset. The other fields differ in kind (bool, number, enum name) to cover each conversion.
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [{"name": "Radio", "components": [
      {"type": "AudioSource", "fields": {"clip": "Sounds/hum", "loop": true, "volume": 0.5,
       "rolloffMode": "Linear", "playOnAwake": false}}]}]})",
                                       "test"));
  GameObject* radio = scene->FindByPath("/Radio");
  ASSERT_NE(radio, nullptr);
  auto* source = radio->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // Stops the test here if the path was not resolved, since the next line dereferences the clip.
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_FLOAT_EQ(source->Clip()->Length(), 4.0f);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_EQ(source->RolloffMode(), AudioRolloffMode::kLinear);
}

}  // namespace
}  // namespace engine
