// Building scenes from scene files: a chain nested to the depth limit, a file nested far past
// it (refused), and an ordinary flat scene of as many objects, beside parsing and copying the
// text; and a scene of many top-level objects beside the same objects under one parent.
#include <benchmark/benchmark.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

std::string NestedText(size_t depth) {
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < depth; ++i) text += R"({"name": "C", "children": [)";
  text += "{}";
  for (size_t i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

std::string FlatText(size_t count) {
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < count; ++i) text += i == 0 ? R"({"name": "C"})" : R"(, {"name": "C"})";
  return text + "]}";
}

void BuildScene(benchmark::State& state, const std::string& text) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().RegisterBuilder(
      "Bench", [&text](engine::Scene& scene) {
        engine::SceneFile::BuildFromText(scene, text, "bench.scene.json");
        return true;
      });
  for (auto _ : state) {
    engine::Scene* scene = world.Scenes().LoadSceneNow("Bench", engine::LoadSceneMode::kSingle);
    benchmark::DoNotOptimize(scene->RootCount());
    world.Step(1.0f / 60.0f);  // the previous copy goes
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_SceneNestedToTheLimit(benchmark::State& state) {
  BuildScene(state, NestedText(engine::SceneFile::kMaxDepth - 1));
}
BENCHMARK(BM_SceneNestedToTheLimit)->Unit(benchmark::kMillisecond);

void BM_SceneNestedFarPastTheLimit(benchmark::State& state) {
  cindral_bench::ExpectedErrors refused;  // each build logs the refusal, as it should
  BuildScene(state, NestedText(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_SceneNestedFarPastTheLimit)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_SceneFlat(benchmark::State& state) {
  BuildScene(state, FlatText(engine::SceneFile::kMaxDepth));
}
BENCHMARK(BM_SceneFlat)->Unit(benchmark::kMillisecond);

// The same objects as roots, or as the children of one root.
std::string RootsText(size_t count, bool under_one_parent) {
  std::string text = under_one_parent ? R"({"objects": [{"name": "P", "children": [)"
                                      : R"({"objects": [)";
  for (size_t i = 0; i < count; ++i) text += i == 0 ? R"({"name": "C"})" : R"(, {"name": "C"})";
  return text + (under_one_parent ? "]}]}" : "]}");
}

// A scene of N top-level objects loaded and unloaded, beside its floor: the same N objects
// under one parent. Both grow linearly, so x_floor stays near 1 at every size, and the time per
// object (items_per_second) with it.
void BM_SceneRootObjects(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  const size_t count = static_cast<size_t>(state.range(0));
  const std::string roots = RootsText(count, false);
  const std::string parented = RootsText(count, true);
  engine::World world;
  for (const auto& [name, text] : {std::pair{"Roots", &roots}, std::pair{"Parented", &parented}}) {
    world.Scenes().RegisterBuilder(name, [text](engine::Scene& scene) {
      return engine::SceneFile::BuildFromText(scene, *text, "bench.scene.json");
    });
  }
  // Loaded beside an empty scene (the last scene cannot be unloaded) and unloaded again; the
  // step frees its objects.
  world.Scenes().CreateScene("Stage");
  auto load_and_unload = [&world, count](const char* name, int expected_roots) {
    engine::Scene* scene = world.Scenes().LoadSceneNow(name, engine::LoadSceneMode::kAdditive);
    if (scene == nullptr || scene->RootCount() != expected_roots)
      cindral_bench::Fail("the scene does not hold the objects it should");
    world.Scenes().UnloadSceneAsync(scene);
    world.Step(1.0f / 60.0f);
    if (world.Scenes().GetSceneByName(name) != nullptr) cindral_bench::Fail("the scene stays");
    benchmark::DoNotOptimize(count);
  };
  cindral_bench::RunBesideFloor(
      state, [&] { load_and_unload("Roots", static_cast<int>(count)); },
      [&] { load_and_unload("Parented", 1); });
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_SceneRootObjects)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Floors: parsing the text alone, and copying it.
void BM_SceneNestedParseFloor(benchmark::State& state) {
  std::string text = NestedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(j.is_discarded());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SceneNestedParseFloor)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_SceneNestedCopyFloor(benchmark::State& state) {
  std::string text = NestedText(static_cast<size_t>(state.range(0)));
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SceneNestedCopyFloor)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
