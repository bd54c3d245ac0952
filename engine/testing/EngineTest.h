#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/input/QueuedInputBackend.h"
#include "engine/scene/World.h"

namespace engine::testing {

// Registers every engine type once (idempotent).
void RegisterAllEngineTypes();

// A fresh World with a fixed-step clock, a temporary data folder, queued input and a log
// capture. Each test gets its own.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Hook for fixtures that change the settings before the World is made.
  virtual void ConfigureWorld(WorldSettings& settings) {}

  World& GetWorld() { return *world_; }
  QueuedInputBackend& Touches() { return *input_; }
  LogCapture& Logged() { return *log_; }
  // The errors logged, but a graph's word at its start on the objects it binds that the test's
  // scene leaves out: a test builds what it plays, and the level check holds the written scenes
  // to every binding.
  int ErrorsButUnfoundAtStart() {
    int n = 0;
    for (const std::string& line : log_->Messages(LogLevel::kError))
      if (line.find(" finds no object '") == std::string::npos) ++n;
    return n;
  }
  const std::filesystem::path& DataFolder() const { return data_folder_; }

  // Steps n frames of dt seconds each.
  void Step(int frames = 1, float dt = kFrameTime);
  // Steps until the predicate holds or max_frames pass; true when it held.
  template <class P>
  bool StepUntil(P predicate, int max_frames = 1000, float dt = kFrameTime) {
    for (int i = 0; i < max_frames; ++i) {
      if (predicate()) return true;
      Step(1, dt);
    }
    return predicate();
  }

  // For work outside the frame (web requests): steps frames a few milliseconds of real time
  // apart until the predicate holds; false after five seconds of real time.
  template <class P>
  bool StepUntilReal(P done) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // A scene made active at once, to put test objects in.
  Scene* MakeScene(const std::string& name = "Test");
  // Loads scene-file text as the scene `name`, the way a scene from a file loads.
  Scene* LoadSceneText(const std::string& name, const std::string& text);

  static constexpr float kFrameTime = 1.0f / 60.0f;

  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<World> world_;
  QueuedInputBackend* input_ = nullptr;
  std::filesystem::path data_folder_;
};

}  // namespace engine::testing
