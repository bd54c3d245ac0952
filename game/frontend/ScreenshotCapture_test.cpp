/*
 * Runs real captures against a 4 by 3 screen and a temporary data folder, then inspects the files
 * and the log. The cases separate two kinds of failure: refused paths, which must leave the log
 * empty, and file-system errors, which must be logged without stopping later captures. A last
 * plain test checks the two path predicates without a scene.
 */
#include "game/frontend/ScreenshotCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

namespace fs = std::filesystem;

class ScreenshotCaptureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    // The host only lends its StartCoroutine; Capture itself is static.
    host_ = engine::GameObject::Create("AutoPlay")->AddComponent<ScreenshotCapture>();
    engine::Screen::SetResolution(4, 3);
  }

  // Runs one capture to its end.
  void CaptureAndFinish(const std::string& file_name, const std::string& folder) {
    engine::CoroutineRef run = host_->StartCoroutine(ScreenshotCapture::Capture(file_name, folder));
    // One step is enough because Capture waits once, for the end of a single frame.
    Step();
    EXPECT_TRUE(run.IsDone());
  }

  // A path under the data folder of exactly `length` characters, in segments short enough for
  // any file system.
  std::string FolderOfLength(size_t length) const {
    std::string path = DataFolder().string();
    while (path.size() < length) {
      // With 62 characters left, a 60-letter segment plus its separator would leave 1, too few for
      // a separator and a letter, and the path would overshoot. The segment drops to 59, which
      // leaves 2, and the next round adds "/d" to land exactly on the length. The data folder's
      // own path must be equal to the requested length or at least 2 shorter.
      size_t left = length - path.size();
      size_t segment = std::min<size_t>(left - 1, 60);
      if (left - 1 - segment == 1) --segment;  // never leave room for only a lone separator
      path += "/" + std::string(std::max<size_t>(segment, 1), 'd');
    }
    EXPECT_EQ(path.size(), length);
    return path;
  }

  ScreenshotCapture* host_ = nullptr;
};

TEST_F(ScreenshotCaptureTest, TheScreenIsWrittenAtTheEndOfTheFrameAsAPngThatReadsBack) {
  // Twelve pixels fill the 4 by 3 screen row by row from the bottom, so index 11 is row 2, column
  // 3. Marking two opposite corners in different colours exposes a picture that is flipped or
  // mirrored.
  std::vector<engine::Color> pixels(12, engine::Color(0.0f, 0.0f, 1.0f));
  pixels[0] = engine::Color(1.0f, 0.0f, 0.0f);   // bottom left
  pixels[11] = engine::Color(0.0f, 1.0f, 0.0f);  // top right
  engine::RenderTexture::WriteScreen(pixels, 4, 3);
  std::string folder = (DataFolder() / "shots").string();
  std::string path = folder + "/first" + ScreenshotCapture::kExtension;

  engine::CoroutineRef run = host_->StartCoroutine(ScreenshotCapture::Capture("first", folder));
  EXPECT_FALSE(fs::exists(path));  // waits for the end of the frame
  Step();
  ASSERT_TRUE(run.IsDone());

  std::string bytes;
  ASSERT_TRUE(engine::FileUtil::ReadFile(path, bytes));
  // An RGB24 texture stays RGB24 only for a picture without alpha.
  engine::Texture2D read_back(1, 1, engine::TextureFormat::kRGB24, false);
  // The texture starts as 1 by 1, so the size checked below can only come from the file.
  ASSERT_TRUE(read_back.LoadImage(bytes));
  EXPECT_EQ(read_back.Width(), 4);
  EXPECT_EQ(read_back.Height(), 3);
  EXPECT_EQ(read_back.Format(), engine::TextureFormat::kRGB24);
  EXPECT_EQ(read_back.GetPixels32()[0], engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(read_back.GetPixels32()[11], engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(read_back.GetPixels32()[5], engine::Color32(0, 0, 255, 255));

  // The same name again replaces the file.
  engine::RenderTexture::WriteScreen(std::vector<engine::Color>(12, engine::Color::White()), 4, 3);
  CaptureAndFinish("first", folder);
  ASSERT_TRUE(engine::FileUtil::ReadFile(path, bytes));
  ASSERT_TRUE(read_back.LoadImage(bytes));
  EXPECT_EQ(read_back.GetPixels32()[0], engine::Color32(255, 255, 255, 255));
  // A count of one shows that the second capture left neither a second picture nor a temporary
  // file beside the first.
  EXPECT_EQ(engine::FileUtil::ListFiles(folder).size(), 1u);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(ScreenshotCaptureTest, TheFolderMustBeShorterThan260CharactersAndSoMustTheWholePath) {
  struct Case {
    size_t folder_length;
    bool folder_made;
  };
  // The two lengths sit on either side of the limit: 259 is the longest folder accepted and 260
  // the first refused.
  for (const Case& c : {Case{259, true}, Case{260, false}}) {
    std::string folder = FolderOfLength(c.folder_length);
    CaptureAndFinish("shot", folder);
    EXPECT_EQ(fs::is_directory(folder), c.folder_made) << c.folder_length;
    // Even the accepted folder leaves no room for the file.
    EXPECT_FALSE(fs::exists(folder + "/shot.png")) << c.folder_length;
  }
  // A path one short of the limit is written.
  std::string folder = FolderOfLength(259 - std::string("/x.png").size());
  // "/x.png" is 6 characters, so the folder has 253 and the whole path 259, the longest that is
  // written.
  CaptureAndFinish("x", folder);
  EXPECT_TRUE(fs::exists(folder + "/x.png"));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(ScreenshotCaptureTest, RefusedNamesWriteNothingWithoutAMessageButTheFolderIsMade) {
  const std::string names[] = {"", "bad|name", "tab\there", "quote\"d", "a<b>"};
  for (const std::string& name : names) {
    // The pointer difference is the index of the name, giving folders f0 to f4. A folder for each
    // name keeps one case from hiding what another wrote or failed to make.
    std::string folder = (DataFolder() / ("f" + std::to_string(&name - names))).string();
    CaptureAndFinish(name, folder);
    EXPECT_TRUE(fs::is_directory(folder)) << name;
    EXPECT_TRUE(engine::FileUtil::ListFiles(folder).empty()) << name;
  }
  CaptureAndFinish("shot", "");  // no folder: nothing made, nothing said
  // Counts entries of every level, so even a warning about a refused path would fail the test.
  EXPECT_EQ(Logged().Entries().size(), 0u) << Logged().Dump();
}

TEST_F(ScreenshotCaptureTest, FileSystemFailuresAreLoggedAndTheFrameGoesOn) {
  std::string blocked = (DataFolder() / "blocked").string();
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the captures run into it.
  std::ofstream(blocked) << "a file where the folder should be";
  std::string folder = (DataFolder() / "shots").string();
  struct Case {
    std::string file_name, folder;
  };
  const Case cases[] = {
      {"shot", blocked},             // the folder is a file
      {"missing/shot", folder},      // the name reaches into a folder that is not there
      {"shot", blocked + "/inner"},  // a folder under a file
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an error logged by an earlier one cannot satisfy the check below.
    Logged().Clear();
    CaptureAndFinish(c.file_name, c.folder);
    EXPECT_GE(Logged().Count(engine::LogLevel::kError), 1) << c.file_name << " in " << c.folder;
  }
  std::string text;
  // The failed captures must not have replaced or truncated the file that stood in their way.
  ASSERT_TRUE(engine::FileUtil::ReadFile(blocked, text));
  EXPECT_EQ(text, "a file where the folder should be");
  CaptureAndFinish("after", folder);  // later captures still work
  EXPECT_TRUE(fs::exists(folder + "/after.png"));
}

TEST(ScreenshotCapturePaths, ValidityAndLengthChecks) {
  struct Case {
    std::string path;
    bool valid, length_valid;
  };
  // The two checks are independent: 260 letters are valid but too long, while "pipe|" is short
  // enough but invalid. The explicit length 8 keeps the embedded NUL and the text after it; built
  // from the bare literal, the string would end after "nul" and pass as valid.
  const Case cases[] = {
      {"", false, false},
      {"shot 2026-12-28 07.10.00", true, true},
      {std::string(259, 'a'), true, true},
      {std::string(260, 'a'), true, false},
      {std::string("nul\0here", 8), false, true},
      {"line\nbreak", false, true},
      {"pipe|", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenshotCapture::IsValidPath(c.path), c.valid) << c.path;
    EXPECT_EQ(ScreenshotCapture::IsPathLengthValid(c.path), c.length_valid) << c.path.size();
  }
}

}  // namespace
}  // namespace cindral
