#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

// Grabs the rendered screen at the end of a frame and writes it as a PNG file. A static utility:
// the caller starts Capture on a component of its own. It is also a component type, without
// state of its own.
class ScreenshotCapture : public engine::Behaviour {
 public:
  // Put between the folder and the file name.
  static const char* const kSeparator;
  // Appended to every file name; callers that record the names they wrote use it too.
  static const char* const kExtension;
  // Paths of this many characters or more are refused.
  static constexpr size_t kMaxPathLength = 260;

  // Waits for the end of the frame, takes the screen, creates the folder and writes
  // folder/fileName.png. A refused folder, file name or full path discards the capture without
  // a message; file-system errors are logged.
  static engine::Coroutine Capture(std::string file_name, std::string folder);
  // The screen as PNG bytes (RGB, no alpha).
  static std::vector<uint8_t> CaptureScreenPng();
  // False for empty text or text holding a character no path may hold (NUL, control
  // characters, quote, angle brackets, bar).
  static bool IsValidPath(const std::string& path);
  // True for non-empty text shorter than kMaxPathLength.
  static bool IsPathLengthValid(const std::string& path);

  static void RegisterType(engine::TypeBuilder<ScreenshotCapture>& t);

 private:
  static void Write(const std::string& file_name, const std::string& folder,
                    const std::vector<uint8_t>& bytes);
};

}  // namespace cindral
