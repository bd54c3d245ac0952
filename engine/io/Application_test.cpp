/*
 * Checks the static application queries against the World the fixture supplies, and once with no
 * World at all. The tests change either the World's settings or the state behind the setters, then
 * read back through the getters and the captured log. Counting warnings matters as much as the
 * values, since a bad settings text must be reported once. The last test covers the SystemInfo
 * queries in the same way.
 */
#include "engine/io/Application.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/SystemInfo.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ApplicationTest : public testing::EngineTest {};

TEST_F(ApplicationTest, PathsComeFromTheSettings) {
  const WorldSettings& s = GetWorld().Settings();
  EXPECT_EQ(Application::PersistentDataPath(), s.persistent_data_path);
  EXPECT_EQ(Application::StreamingAssetsPath(), s.streaming_assets_path);
  EXPECT_EQ(Application::DataPath(), DataFolder().string());  // holds the Resources folder
  Application::SetDataPath("/game/Data");
  EXPECT_EQ(Application::DataPath(), "/game/Data");

  // This call has to come before the directory check below, because asking for the path is what
  // creates the folder.
  std::string cache = Application::TemporaryCachePath();
  EXPECT_EQ(cache, (std::filesystem::path(s.persistent_data_path) / "cache").string());
  EXPECT_TRUE(std::filesystem::is_directory(cache));
}

TEST_F(ApplicationTest, PlatformIsParsedFromTheSettings) {
  struct Case {
    const char* text;
    RuntimePlatform platform;
    bool mobile;
    bool editor;
  };
  // The spellings vary on purpose: "android" is in lower case and "kWindowsEditor" carries the
  // enumerator's prefix, and both must parse without a warning.
  const Case cases[] = {
      {"IPhonePlayer", RuntimePlatform::kIPhonePlayer, true, false},
      {"android", RuntimePlatform::kAndroid, true, false},
      {"OSXEditor", RuntimePlatform::kOSXEditor, false, true},
      {"kWindowsEditor", RuntimePlatform::kWindowsEditor, false, true},
      {"LinuxEditor", RuntimePlatform::kLinuxEditor, false, true},
      {"WindowsPlayer", RuntimePlatform::kWindowsPlayer, false, false},
  };
  for (const Case& c : cases) {
    // All rows run in one World, so each one also proves that changed text replaces the remembered
    // platform.
    GetWorld().MutableSettings().platform = c.text;
    EXPECT_EQ(Application::Platform(), c.platform) << c.text;
    EXPECT_EQ(Application::IsMobilePlatform(), c.mobile) << c.text;
    EXPECT_EQ(Application::IsEditor(), c.editor) << c.text;
  }
  EXPECT_EQ(static_cast<int>(RuntimePlatform::kLinuxEditor), 16);
  // Checked before the bad text is set, so the single warning counted further down can only come
  // from "Dreamcast".
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);

  GetWorld().MutableSettings().platform = "Dreamcast";
  EXPECT_EQ(Application::Platform(), RuntimePlatform::kLinuxPlayer);
  EXPECT_EQ(Application::Platform(), RuntimePlatform::kLinuxPlayer);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1);  // once, not on every call
}

TEST_F(ApplicationTest, SystemLanguageIsParsedFromTheSettings) {
  // Nothing has been set yet, so this is the language of the fixture's own settings.
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::kEnglish);
  GetWorld().MutableSettings().system_language = "ChineseSimplified";
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::kChineseSimplified);
  EXPECT_EQ(static_cast<int>(Application::SystemLanguage()), 40);
  GetWorld().MutableSettings().system_language = "french";
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::kFrench);
  // The previous result was kFrench, so getting kUnknown shows that a failed parse replaces the
  // old language instead of keeping it.
  GetWorld().MutableSettings().system_language = "Klingon";
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::kUnknown);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Klingon"));
}

// Gives the first World values that differ from the defaults, then replaces that World and expects
// the defaults back.
TEST_F(ApplicationTest, StateIsPerWorld) {
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  // Coming after 60, this tells a reset to -1 apart from a call that is merely ignored, which
  // would leave 60.
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  Application::SetRunInBackground(true);
  Application::SetVersion("2.1");
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::kNotReachable);
  Application::SetInternetReachability(NetworkReachability::kReachableViaLocalAreaNetwork);
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  Application::OpenURL("https://example.com/support");
  EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://example.com/support"});
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "https://example.com/support"));
  EXPECT_TRUE(Application::RunInBackground());
  EXPECT_EQ(Application::Version(), "2.1");

  // Copied by value, because a reference into the old World's settings would dangle after the
  // reset.
  WorldSettings settings = GetWorld().Settings();
  // Needed as a step of its own: the assignment alone would construct the new World while the old
  // one still existed.
  world_.reset();
  world_ = std::make_unique<World>(settings);
  // Quit, the URL list, reachability and version were all changed above, so these checks fail if
  // any state carries over.
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(Application::OpenedUrls().empty());
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::kNotReachable);
  EXPECT_EQ(Application::Version(), "1.0");
}

// A plain TEST, so the fixture does not create a World; the log is therefore captured by hand.
TEST(ApplicationWithoutWorld, GivesDefaults) {
  LogCapture log;
  EXPECT_FALSE(Application::IsPlaying());
  EXPECT_EQ(Application::PersistentDataPath(), "");
  EXPECT_EQ(Application::TemporaryCachePath(), "");
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  // The request is dropped with a warning, not held for a World created later.
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "no World exists"));
  EXPECT_FALSE(Application::EngineVersion().empty());
}

TEST_F(ApplicationTest, SystemInfoDefaultsToAnIPadAndCanBeSet) {
  EXPECT_EQ(SystemInfo::OperatingSystem(), "iOS 10.3");
  EXPECT_EQ(SystemInfo::DeviceModel(), "iPad");
  EXPECT_EQ(SystemInfo::DeviceType(), DeviceType::kHandheld);
  EXPECT_FALSE(SystemInfo::DeviceUniqueIdentifier().empty());
  EXPECT_GT(SystemInfo::ProcessorCount(), 0);
  EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
  EXPECT_FALSE(SystemInfo::GraphicsDeviceName().empty());
  EXPECT_GT(SystemInfo::GraphicsMemorySize(), 0);
  EXPECT_GT(SystemInfo::GraphicsShaderLevel(), 0);

  // The model is read from the settings, while the values below have setters of their own.
  GetWorld().MutableSettings().device_model = "iPad5,3";
  SystemInfo::SetDeviceType(DeviceType::kDesktop);
  SystemInfo::SetProcessorCount(8);
  // The refused zero must leave the 8 from the line before in place, which the later count
  // confirms, and must log an error.
  SystemInfo::SetProcessorCount(0);  // refused
  SystemInfo::SetGraphicsDeviceName("Test GPU");
  EXPECT_EQ(SystemInfo::DeviceModel(), "iPad5,3");
  EXPECT_EQ(SystemInfo::DeviceType(), DeviceType::kDesktop);
  EXPECT_EQ(SystemInfo::ProcessorCount(), 8);
  EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "Test GPU");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetProcessorCount"));
}

}  // namespace
}  // namespace engine
