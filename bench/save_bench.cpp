// Saving a scene of 2,000 saved components: what the main thread pays (the capture) and what
// the background writer pays (merge, XML, LZF, the file), measured apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/save/Lzf.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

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
    holder->AddComponent<cindral::LevelSceneInfo>();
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
    // The controller's start-up registers savers of its own, and the scene order of a capture
    // is not fixed: count the bench items in the game scene's capture.
    int captured_items = 0;
    for (const auto& captured : manager->CaptureAllScenes()) {
      if (captured->scene_name != "Game") continue;
      for (const auto& saved : captured->states) captured_items += saved->type_name == "BenchItem";
    }
    if (captured_items != kItems)
      cindral_bench::Fail("the game scene's capture does not hold the 2,000 items");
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

// The writer's pass (merge into scene XML, then the file: the entries and slot XML, LZF, the
// header, write, fsync, rename) beside its steps measured alone: all the XML, all the LZF, and
// writing the finished bytes. x_floor at most 1.5.
void BM_WriterPass(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  SaveBench bench;
  auto scenes = bench.manager->CaptureAllScenes();
  cindral::SaveSlotInfo record(*cindral::SaveSlotManager::Instance()->GetSlot("Bench"));
  std::string path = cindral::SaveManager::SaveFilePath("Bench");
  std::vector<cindral::SceneSaveEntry> entries;
  std::vector<cindral::SceneSaveEntry> step_entries;
  cindral::SaveDataStore::MergeScenes(step_entries, scenes);
  const std::string bytes = cindral::SaveFile::Build(record, &step_entries);
  double xml_seconds = 0.0;
  double lzf_seconds = 0.0;
  double write_seconds = 0.0;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        cindral::SaveDataStore::MergeScenes(entries, scenes);
        if (!cindral::SaveManager::WriteSaveAndSync(path, record, entries, nullptr).written)
          cindral_bench::Fail("the writer's pass did not write the file");
      },
      [&] {
        auto t0 = Clock::now();
        cindral::SaveDataStore::MergeScenes(step_entries, scenes);
        std::string entries_xml = cindral::SaveFile::EntriesToXml(step_entries);
        std::string slot_xml = record.ToXml();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(cindral::Lzf::Compress(slot_xml));
        benchmark::DoNotOptimize(cindral::Lzf::Compress(entries_xml));
        auto t2 = Clock::now();
        engine::FileUtil::WriteFileAtomic(path, bytes);
        auto t3 = Clock::now();
        xml_seconds += std::chrono::duration<double>(t1 - t0).count();
        lzf_seconds += std::chrono::duration<double>(t2 - t1).count();
        write_seconds += std::chrono::duration<double>(t3 - t2).count();
      });
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["xml_us"] = xml_seconds / n * 1e6;
  state.counters["lzf_us"] = lzf_seconds / n * 1e6;
  state.counters["write_us"] = write_seconds / n * 1e6;
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_WriterPass)->UseManualTime()->Unit(benchmark::kMillisecond);

// One scene's document alone.
void BM_WriterSceneXml(benchmark::State& state) {
  SaveBench bench;
  auto scenes = bench.manager->CaptureAllScenes();
  const cindral::SceneSaveState* game = nullptr;
  for (const auto& scene : scenes)
    if (scene->scene_name == "Game") game = scene.get();
  for (auto _ : state) benchmark::DoNotOptimize(game->ToXml());
  state.counters["xml_bytes"] = static_cast<double>(game->ToXml().size());
}
BENCHMARK(BM_WriterSceneXml)->Unit(benchmark::kMillisecond);

// The compression of the scene entries the writer compresses, beside a memcpy of the same bytes.
void BM_WriterLzf(benchmark::State& state) {
  SaveBench bench;
  std::vector<cindral::SceneSaveEntry> entries;
  cindral::SaveDataStore::MergeScenes(entries, bench.manager->CaptureAllScenes());
  const std::string xml = cindral::SaveFile::EntriesToXml(entries);
  std::string copy(xml.size(), '\0');
  cindral_bench::RunBesideFloor(
      state, [&] { benchmark::DoNotOptimize(cindral::Lzf::Compress(xml)); },
      [&] {
        std::memcpy(copy.data(), xml.data(), xml.size());
        benchmark::ClobberMemory();
      });
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_WriterLzf)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
