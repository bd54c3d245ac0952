/*
 * Gives each test its own World, log capture and temporary folder, and takes them down again.
 * SetUp registers types, starts the log capture and only then makes the World, so messages from
 * its construction are captured; TearDown goes in reverse. The scene helpers and Step work on that
 * World, so they need SetUp to have run.
 */
#include "engine/testing/EngineTest.h"

#include <atomic>
#include <random>

#include "engine/RegisterEngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

// Every engine library registers through engine::RegisterEngineTypes; add new ones there.
void RegisterAllEngineTypes() { RegisterEngineTypes(TypeRegistry::Global()); }

void EngineTest::SetUp() {
  RegisterAllEngineTypes();
  log_ = std::make_unique<LogCapture>();
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The random number separates processes running at once, the counter tests within one process.
  data_folder_ = std::filesystem::temp_directory_path() /
                 ("cindral-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(data_folder_);
  WorldSettings settings;
  settings.persistent_data_path = (data_folder_ / "persistent").string();
  settings.streaming_assets_path = (data_folder_ / "streaming").string();
  settings.resources_path = (data_folder_ / "resources").string();
  std::filesystem::create_directories(settings.persistent_data_path);
  ConfigureWorld(settings);
  world_ = std::make_unique<World>(settings);
  auto input = std::make_unique<QueuedInputBackend>();
  // Kept before the move: the World owns the backend, so this pointer is valid only until TearDown
  // resets it.
  input_ = input.get();
  world_->SetInputBackend(std::move(input));
}

void EngineTest::TearDown() {
  world_.reset();
  log_.reset();
  std::error_code ec;
  // The error_code overload reports failure without throwing.
  std::filesystem::remove_all(data_folder_, ec);
}

void EngineTest::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world_->Step(dt);
}

Scene* EngineTest::MakeScene(const std::string& name) {
  Scene* scene = world_->Scenes().CreateScene(name);
  if (scene != nullptr) world_->Scenes().SetActiveScene(scene);
  return scene;
}

Scene* EngineTest::LoadSceneText(const std::string& name, const std::string& text) {
  world_->Scenes().RegisterBuilder(
      name, [text, name](Scene& scene) { return SceneFile::BuildFromText(scene, text, name); });
  return world_->Scenes().LoadSceneNow(name);
}

}  // namespace engine::testing
