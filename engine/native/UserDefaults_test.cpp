/*
 * Checks that defaults outlive a restart once synchronized, that a damaged file is preserved, and
 * that the URL opener follows its script. A restart is played by replacing the World while keeping
 * its folders, so whatever survives must have come from the file.
 */
#include "engine/native/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/native/NativeApplication.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class UserDefaultsTest : public testing::EngineTest {
 protected:
  std::string FilePath() const {
    return (std::filesystem::path(world_->Settings().persistent_data_path) /
            UserDefaults::kFileName)
        .string();
  }
  // A new World over the same folders: the app started again.
  void Restart() {
    // A copy, because the settings belong to the World destroyed on the next line.
    WorldSettings settings = world_->Settings();
    // Destroyed before the new one is built, so the two do not exist together.
    world_.reset();
    world_ = std::make_unique<World>(settings);
  }
};

TEST_F(UserDefaultsTest, AFlagSurvivesARestartOnceSynchronized) {
  EXPECT_FALSE(UserDefaults::GetBool("kHasRatedApp"));
  EXPECT_FALSE(UserDefaults::HasKey("kHasRatedApp"));
  UserDefaults::SetBool("kHasRatedApp", true);
  UserDefaults::SetInt("launches", 3);
  UserDefaults::SetString("name", "slot");
  Restart();
  EXPECT_FALSE(UserDefaults::GetBool("kHasRatedApp")) << "not synchronised: not kept";
  // Set again because the restart dropped the first values; "name" is left out.
  UserDefaults::SetBool("kHasRatedApp", true);
  UserDefaults::SetInt("launches", 3);
  ASSERT_TRUE(UserDefaults::Synchronize());
  Restart();
  EXPECT_TRUE(UserDefaults::GetBool("kHasRatedApp"));
  EXPECT_EQ(UserDefaults::GetInt("launches"), 3);
  // The key holds the number 3, which GetString does not convert.
  EXPECT_EQ(UserDefaults::GetString("launches"), "") << "another kind reads as the default";
  UserDefaults::RemoveObject("launches");
  EXPECT_FALSE(UserDefaults::HasKey("launches"));
}

TEST_F(UserDefaultsTest, ADamagedFileIsSetAsideNotLost) {
  // Written before the first read, since a World loads the file just once.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(FilePath(), "{ not json"));
  // This read triggers the load, which logs the damage.
  EXPECT_FALSE(UserDefaults::GetBool("kHasRatedApp"));
  EXPECT_NE(Logged().Dump().find("is damaged"), std::string::npos);
  UserDefaults::SetBool("kHasRatedApp", true);
  // Moves the damaged file aside, then writes the new one in its place.
  ASSERT_TRUE(UserDefaults::Synchronize());
  std::string kept;
  ASSERT_TRUE(FileUtil::ReadFile(FilePath() + ".damaged", kept));
  EXPECT_EQ(kept, "{ not json");
  Restart();
  EXPECT_TRUE(UserDefaults::GetBool("kHasRatedApp"));
}

TEST_F(UserDefaultsTest, TheUrlOpenerAnswersAsScripted) {
  EXPECT_TRUE(NativeApplication::OpenURL("itms-apps://store/app/id42"));
  NativeApplication::ScriptOpenURLResult(false);
  EXPECT_FALSE(NativeApplication::OpenURL("itms-apps://store/app/id43"));
  // Both addresses are recorded, including the one whose opening was refused.
  EXPECT_EQ(Application::OpenedUrls(),
            (std::vector<std::string>{"itms-apps://store/app/id42", "itms-apps://store/app/id43"}));
}

}  // namespace
}  // namespace engine
