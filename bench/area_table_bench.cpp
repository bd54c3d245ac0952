// The automated play's area table read back from the file a playthrough's earlier process left,
// summed up and written again, as each later process does: linear in the places (100,000 used to
// take 41 s), beside its floor, parsing the same text and writing it out again.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"

namespace {

// A table of `count` places, each entered and finished.
std::string TableOf(int count) {
  nlohmann::json places = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    places.push_back({{"name", engine::Str("Place", i)},
                      {"outcome", "finished"},
                      {"seconds", 1.5 * i},
                      {"checkpoints", i % 7}});
  }
  nlohmann::json table = {{"places", places}, {"seconds", 1.5 * count}};
  return table.dump(1) + "\n";
}

// Work per iteration, x_floor flat from 10,000 to 100,000 places: read, tabled and written
// linearly, where a quadratic table grew with the places.
void BM_AreaTableReadBack(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  const int count = static_cast<int>(state.range(0));
  const std::string text = TableOf(count);
  auto world = std::make_unique<engine::World>();
  std::string why;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        auto* areas =
            engine::GameObject::Create("Areas")->AddComponent<cindral::AutoPlayAreaLog>();
        if (!areas->ReadTable(text, &why)) cindral_bench::Fail("the table is not read back");
        // The hub, the finale and every place read.
        if (areas->Table().size() != static_cast<size_t>(count) + 2)
          cindral_bench::Fail("the table does not list every place once");
        benchmark::DoNotOptimize(areas->TableText());
        engine::DestroyImmediate(areas->GetGameObject());
      },
      [&] {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed.dump(1));
      });
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AreaTableReadBack)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
