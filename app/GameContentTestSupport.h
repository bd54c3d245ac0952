#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameScenes.h"
#include "app/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/core/CindralController.h"
#include "game/save/SaveManager.h"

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

  // The persistent saves, as the startup scene leaves them, and the bundles with their manifest.
  void OpenBundles() {
    engine::GameObject::CreateIn(MakeScene("Persistent"), "Saves")->AddComponent<SaveManager>();
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }

  // The game scene streamed from its bundle and started, as a direct start does: `controller_`
  // is its controller, in play.
  void StartGame() {
    ASSERT_NO_FATAL_FAILURE(OpenBundles());
    ASSERT_NE(Stream(*GameScenes::Find(GameScenes::kGameScene)), nullptr) << Logged().Dump();
    controller_ = CindralController::Instance();
    ASSERT_NE(controller_, nullptr);
    ASSERT_TRUE(StepUntil([&] { return controller_->State() == 3; }, 600)) << Logged().Dump();
  }

  // The scene streamed from its bundle as the game streams it (additively), or null.
  engine::Scene* Stream(const GameScenePlan& plan) {
    auto load = BundleManager::LoadLevelAsync(GameScenes::BundleOf(plan), plan.scene, true);
    if (load == nullptr || !StepUntil([&] { return load->IsDone(); }, 300) || load->Failed())
      return nullptr;
    return engine::SceneManager::GetSceneByName(plan.scene);
  }

  CindralController* controller_ = nullptr;
};

// A frame's top-level objects by name, and the fields of their components.
class FrameObjects {
 public:
  explicit FrameObjects(const nlohmann::json& frame) {
    for (const nlohmann::json& object : frame.value("objects", nlohmann::json::array()))
      objects_[object.value("name", "")] = object;
  }
  bool Has(const std::string& name) const { return objects_.count(name) != 0; }
  // A copy of the object; null when the frame holds none of that name.
  nlohmann::json Object(const std::string& name) const {
    auto found = objects_.find(name);
    return found == objects_.end() ? nlohmann::json() : found->second;
  }
  // The fields of the object's first component of the type (an empty object when the entry
  // gives none); null when it has no such component.
  nlohmann::json Component(const std::string& name, const char* type) const {
    for (const nlohmann::json& c : Object(name).value("components", nlohmann::json::array()))
      if (c.value("type", "") == type) return c.value("fields", nlohmann::json::object());
    return nullptr;
  }

 private:
  std::map<std::string, nlohmann::json> objects_;
};

// A copy of the game's content in a fresh folder, removed with the object: a level designer's
// edit tried on it leaves the source tree alone.
class ContentCopy {
 public:
  ContentCopy() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "cindral-content-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    std::error_code error;
    std::filesystem::copy(GameContent(), root_, std::filesystem::copy_options::recursive, error);
    if (error) root_.clear();
  }
  ~ContentCopy() {
    std::error_code error;
    if (!root_.empty()) std::filesystem::remove_all(root_, error);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  // Empty when the copy could not be made.
  const std::filesystem::path& Root() const { return root_; }
  std::string Read(const std::string& file) const {
    std::ifstream in(root_ / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  // Every `from` in the file replaced by `to`; the count replaced.
  int Edit(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = Read(file);
    int count = 0;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
      ++count;
    }
    Write(file, text);
    return count;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace cindral::app::testing
