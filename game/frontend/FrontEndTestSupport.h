#pragma once

// Shared by the front end's tests: the demo's front-end scene, loaded with the slots a test
// asks for, and touches on its buttons through the interface's event system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/MainMenu.h"
#include "game/save/SaveTestSupport.h"

namespace cindral::testing {

class FrontEndTest : public SaveTest {
 protected:
  static constexpr float kScreenWidth = 1024.0f;
  static constexpr float kScreenHeight = 768.0f;

  void ConfigureWorld(engine::WorldSettings& settings) override {
    settings.screen_width = static_cast<int>(kScreenWidth);
    settings.screen_height = static_cast<int>(kScreenHeight);
  }
  void SetUp() override {
    SaveTest::SetUp();
    MainMenu::SetIntroPlayed(false);
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = std::filesystem::path(source) / "content" / "demo";
    std::filesystem::create_directories(DataFolder() / "resources");
    std::filesystem::copy(content_ / "resources" / "FrontEnd",
                          DataFolder() / "resources" / "FrontEnd",
                          std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    MainMenu::SetIntroPlayed(false);
    SaveTest::TearDown();
  }

  // Slot files of these names beside those there are, then the list rebuilt from them all.
  void MakeSaves(const std::vector<std::string>& names) {
    StartSlots();
    Rebuild();
    for (const std::string& name : names) MakeCurrentSlot(name);
    Rebuild();
  }
  void Rebuild() {
    slots_->RefreshFromCloud();
    slots_->PollCloudRefresh();
  }

  // The demo's front-end scene (its demo-only tracer left out), entered for the reason given,
  // stepped until its first panel is chosen.
  // edit may change the scene's text first.
  void OpenFrontEnd(int entry_reason, std::function<void(nlohmann::json&)> edit = nullptr) {
    loader_->SetEntryReason(entry_reason);
    std::ifstream in(content_ / "FrontEnd.scene.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (auto& object : scene["objects"]) {
      auto& components = object["components"];
      for (auto it = components.begin(); it != components.end();) {
        it = (*it)["type"] == "MenuTracer" ? components.erase(it) : it + 1;
      }
    }
    if (edit) edit(scene);
    scene_ = LoadSceneText("FrontEnd", scene.dump());
    ASSERT_NE(scene_, nullptr);
    engine::GameObject* menu = scene_->FindByPath("/Menu");
    ASSERT_NE(menu, nullptr);
    menu_ = menu->GetComponent<MainMenu>();
    ASSERT_NE(menu_, nullptr);
    Step();
    ASSERT_TRUE(menu_->Started());
  }

  // In the front-end scene, inactive objects included.
  engine::GameObject* Object(const std::string& path) {
    engine::GameObject* object = scene_ != nullptr ? scene_->FindByPath(path) : nullptr;
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  // A tap at the centre of an element, through the event system.
  void Tap(const std::string& path) {
    engine::GameObject* object = Object(path);
    if (object == nullptr) return;
    auto corners = engine::RectTransform::Require(object)->GetWorldCorners();
    float x = (corners[0].x + corners[2].x) * 0.5f;
    float y = (corners[0].y + corners[2].y) * 0.5f;
    Touches().TouchDown(0, x, y);
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // The back key held for a frame.
  void Back() {
    Touches().KeyDown(static_cast<int>(engine::KeyCode::kEscape));
    Step();
    Touches().KeyUp(static_cast<int>(engine::KeyCode::kEscape));
    Step();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
  // Until no panel fade runs (the title's wait included).
  bool Settle() {
    return StepUntil([this] { return menu_->FadePhase() == 0; }, 600);
  }
  static std::string Panel(const std::string& name) { return "/Canvas/Panels/" + name; }

  std::filesystem::path content_;
  engine::Scene* scene_ = nullptr;
  MainMenu* menu_ = nullptr;
};

}  // namespace cindral::testing
