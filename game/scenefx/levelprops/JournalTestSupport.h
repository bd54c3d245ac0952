#pragma once

// Shared by the tests that work a journal: its page images written into the test's Resources
// folder, and fingers carried round the cover's and the page's hinges.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/math/Vector3.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral::testing {

class JournalTouchTest : public PuzzleTest {
 protected:
  // The image and its alternative of each page, "p<i>" and "p<i>_fr".
  void WriteJournalImages(int pages) {
    std::string folder = GetWorld().Settings().resources_path + "/Journal";
    std::filesystem::create_directories(folder);
    for (const char* suffix : {"", "_fr"}) {
      for (int i = 0; i < pages; ++i) {
        ASSERT_TRUE(
            engine::FileUtil::WriteFileAtomic(folder + "/p" + std::to_string(i) + suffix + ".json",
                                              R"({"type": "Texture2D", "fields": {}})"));
      }
    }
  }

  // A finger along the circle about the centre from one angle to another in 40 frames, then
  // lifted, and 30 frames for the hinge to settle.
  void Drag(const engine::Vector3& centre, float from, float to) {
    auto at = [&](float degrees) {
      float a = degrees * 3.14159265f / 180.0f;
      return ScreenOf(centre + engine::Vector3(std::cos(a), std::sin(a), 0) * 0.4f);
    };
    Touches().TouchDown(0, at(from));
    Step();
    for (int i = 1; i <= 40; ++i) {
      Touches().TouchMove(0, at(from + (to - from) * static_cast<float>(i) / 40.0f));
      Step();
    }
    Touches().TouchUp(0);
    Step(30);
  }
};

}  // namespace cindral::testing
