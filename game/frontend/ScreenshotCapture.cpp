/*
 * Turns the rendered screen into a PNG file in three stages: Capture waits for the end of the
 * frame, CaptureScreenPng reads and encodes the pixels, and Write checks the paths and stores the
 * bytes. Refused paths return quietly from Write, while exceptions from it are caught in Capture
 * and logged.
 */
#include "game/frontend/ScreenshotCapture.h"

#include <exception>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace cindral {

const char* const ScreenshotCapture::kSeparator = "/";
const char* const ScreenshotCapture::kExtension = ".png";

// The strings are taken by value because the coroutine outlives the call that starts it;
// references to a caller's temporaries would dangle after the wait.
engine::Coroutine ScreenshotCapture::Capture(std::string file_name, std::string folder) {
  co_await engine::WaitForEndOfFrame{};
  std::vector<uint8_t> bytes = CaptureScreenPng();
  // The file system may throw where the checks let a path through (a name that names a
  // missing subfolder, a folder that is a file); that must not end the caller's frame.
  try {
    Write(file_name, folder, bytes);
  } catch (const std::exception& error) {
    engine::Log::Error(engine::Str("ScreenshotCapture: could not write '", file_name, "' into '",
                                   folder, "': ", error.what()));
  }
}

void ScreenshotCapture::Write(const std::string& file_name, const std::string& folder,
                              const std::vector<uint8_t>& bytes) {
  // The folder is made before the file name is checked, so a refused name still leaves the folder
  // behind.
  if (!IsPathLengthValid(folder)) return;
  if (!engine::FileUtil::CreateDirectories(folder)) return;  // logged there
  if (!IsValidPath(file_name)) return;
  std::string path = folder + kSeparator + file_name + kExtension;
  // A folder of 259 characters passes alone, but "/shot.png" brings the path to 268 and it is
  // refused here.
  if (!IsPathLengthValid(path)) return;
  engine::FileUtil::WriteFileAtomic(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> ScreenshotCapture::CaptureScreenPng() {
  int width = engine::Screen::Width(), height = engine::Screen::Height();
  auto texture =
      std::make_unique<engine::Texture2D>(width, height, engine::TextureFormat::kRGB24, false);
  texture->ReadPixels(
      engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  texture->Apply();
  return texture->EncodeToPNG();
}

bool ScreenshotCapture::IsValidPath(const std::string& path) {
  if (path.empty()) return false;
  for (char c : path) {
    // Where char is signed, bytes from 128 up, as in UTF-8 names, would be negative and wrongly
    // count as control characters.
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || c == '"' || c == '<' || c == '>' || c == '|') return false;
  }
  return true;
}

bool ScreenshotCapture::IsPathLengthValid(const std::string& path) {
  return !path.empty() && path.size() < kMaxPathLength;
}

void ScreenshotCapture::RegisterType(engine::TypeBuilder<ScreenshotCapture>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
