// One frame of the demo's game scene once it runs at the hub: the controller, the camera
// driver at its face, the puzzle box's items, the area list and the save registration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/DemoTools.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/save/SaveManager.h"

namespace {

namespace fs = std::filesystem;

void BM_DemoGameSceneFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  cindral::app::RegisterDemoTools(engine::TypeRegistry::Global());
  fs::path content = fs::path(CINDRAL_SOURCE_DIR) / "content" / "demo";
  fs::path data = fs::temp_directory_path() / "cindral-demo-bench";
  fs::create_directories(data);
  engine::WorldSettings settings;
  settings.persistent_data_path = data.string();
  settings.resources_path = (content / "resources").string();
  settings.streaming_assets_path = (content / "streaming").string();
  engine::World world(settings);
  fs::path scene =
      content / "streaming" / "AssetBundles" / "iOS" / "game_scene" / "Game.scene.json";
  // The run-wide services the start scene sets up before the game scene: its saves.
  engine::GameObject* services = engine::GameObject::Create("Services");
  services->AddComponent<cindral::SaveManager>();
  engine::DontDestroyOnLoad(services);
  world.Scenes().RegisterBuilder("Game", engine::SceneFile::FileBuilder(scene.string()));
  if (world.Scenes().LoadSceneNow("Game", engine::LoadSceneMode::kSingle) == nullptr) {
    state.SkipWithError("the demo's game scene did not load");
    return;
  }
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  cindral::CindralController* controller = cindral::CindralController::Instance();
  if (controller == nullptr || controller->State() != cindral::CindralController::kRunning) {
    state.SkipWithError("the demo's game did not start");
    return;
  }
  for (auto _ : state) world.Step(1.0f / 60.0f);
  fs::remove_all(data);
}
BENCHMARK(BM_DemoGameSceneFrame);

}  // namespace
