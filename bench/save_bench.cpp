// Saving a scene of 2,000 saved components: what the main thread pays (the capture) and what
// the background writer pays (merge, XML, LZF, the file), measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/save/Lzf.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/scenefx/AreaSceneMarker.h"

namespace {

// A typical puzzle item's saved state: flags, a position, an angle and a reference.
class BenchItem : public cindral::SaveableBehaviour {
 public:
  bool solved_ = false;
  int state_ = 2;
  float angle_ = 0.0f;
  engine::Vector3 offset_;
  std::string label_ = "drawer";
  engine::Ref<engine::GameObject> target_;
  static void RegisterType(engine::TypeBuilder<BenchItem>& t) {
    t.Base<cindral::SaveableBehaviour>()
        .SaveField("solved", &BenchItem::solved_)
        .SaveField("state", &BenchItem::state_)
        .SaveField("angle", &BenchItem::angle_)
        .SaveField("offset", &BenchItem::offset_)
        .SaveField("label", &BenchItem::label_)
        .SaveField("target", &BenchItem::target_);
  }
};

constexpr int kItems = 2000;

struct SaveBench {
  std::filesystem::path folder;
  std::unique_ptr<engine::World> world;
  cindral::SaveManager* manager = nullptr;

  SaveBench() {
    engine::Log::SetEchoEnabled(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<BenchItem>("BenchItem");
    folder = std::filesystem::temp_directory_path() / "cindral-save-bench";
    std::filesystem::create_directories(folder);
    engine::WorldSettings settings;
    settings.persistent_data_path = folder.string();
    world = std::make_unique<engine::World>(settings);
    engine::GameObject* persistent = engine::GameObject::Create("Persistent");
    manager = persistent->AddComponent<cindral::SaveManager>();
    auto* slots = persistent->AddComponent<cindral::SaveSlotManager>();
    persistent->AddComponent<cindral::SceneLoader>();
    engine::Scene* scene = world->Scenes().CreateScene("Game");
    world->Scenes().SetActiveScene(scene);
    engine::GameObject* holder = engine::GameObject::CreateIn(scene, "Registration");
    holder->AddComponent<cindral::CindralController>();
    holder->AddComponent<cindral::AreaSceneMarker>();
    holder->AddComponent<cindral::SceneSaveRegistration>();
    for (int i = 0; i < kItems / 20; ++i) {
      engine::GameObject* group = engine::GameObject::CreateIn(scene, "Group" + std::to_string(i));
      for (int j = 0; j < 20; ++j) {
        // Names are unique in the scene: the save key is the object name and the type.
        std::string name = "Item" + std::to_string(i * 20 + j);
        auto* item =
            engine::GameObject::Create(name, group->GetTransform())->AddComponent<BenchItem>();
        item->angle_ = 0.5f * static_cast<float>(j);
        item->offset_ = {1.0f * j, 2.0f, -0.25f * i};
        item->target_ = group;
      }
    }
    world->Step(1.0f / 60.0f);
    slots->PollCloudRefresh();
    slots->CreateSlot("Bench");
    slots->SelectSlot("Bench");
    manager->FlushPending();
    if (manager->CaptureAllScenes()[0]->states.size() != kItems) std::abort();
  }

  ~SaveBench() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

void BM_MainThreadCapture(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) {
    auto scenes = bench.manager->CaptureAllScenes();
    benchmark::DoNotOptimize(scenes.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_MainThreadCapture)->Unit(benchmark::kMillisecond);

// The writer's pass: merge (scene XML), then the file (slot XML, LZF, write, fsync, rename).
void BM_WriterPass(benchmark::State& state) {
  SaveBench bench;
  auto scenes = bench.manager->CaptureAllScenes();
  cindral::SaveSlotInfo record(*cindral::SaveSlotManager::Instance()->GetSlot("Bench"));
  std::string path = cindral::SaveManager::SaveFilePath("Bench");
  std::vector<cindral::SceneSaveEntry> entries;
  for (auto _ : state) {
    cindral::SaveDataStore::MergeScenes(entries, scenes);
    cindral::SaveManager::WriteSaveAndSync(path, record, entries, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_WriterPass)->Unit(benchmark::kMillisecond);

// The parts of the writer's pass: the scene document alone, and its compression.
void BM_WriterSceneXml(benchmark::State& state) {
  SaveBench bench;
  auto scenes = bench.manager->CaptureAllScenes();
  for (auto _ : state) benchmark::DoNotOptimize(scenes[0]->ToXml());
  state.counters["xml_bytes"] = static_cast<double>(scenes[0]->ToXml().size());
}
BENCHMARK(BM_WriterSceneXml)->Unit(benchmark::kMillisecond);

void BM_WriterLzf(benchmark::State& state) {
  SaveBench bench;
  std::string xml = bench.manager->CaptureAllScenes()[0]->ToXml();
  for (auto _ : state) benchmark::DoNotOptimize(cindral::Lzf::Compress(xml));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_WriterLzf)->Unit(benchmark::kMicrosecond);

// What a checkpoint costs the frame: capture and hand-over, with the writer running behind.
void BM_SaveAsyncMainThread(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) {
    bench.manager->SaveAsync("Bench");
    state.PauseTiming();
    bench.manager->WaitForWriter();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveAsyncMainThread)->Unit(benchmark::kMillisecond);

}  // namespace
