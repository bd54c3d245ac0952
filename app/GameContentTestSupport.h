#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Player.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace cindral::app::testing {

// The game's content folder of the source tree.
inline std::filesystem::path GameContent() {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "content" / "game";
}

// A World that streams and reads the game's content, with the player's types registered.
class GameContentTest : public engine::testing::EngineTest {
 protected:
  void ConfigureWorld(engine::WorldSettings& settings) override {
    settings.streaming_assets_path = (GameContent() / "streaming").string();
    settings.resources_path = (GameContent() / "resources").string();
  }
  void SetUp() override {
    ASSERT_NE(std::getenv("CINDRAL_SOURCE_DIR"), nullptr);
    Player::RegisterTypes();
    EngineTest::SetUp();
  }
};

}  // namespace cindral::app::testing
