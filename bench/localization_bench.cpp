// Looking texts up in a string table of 5,000 entries and parsing that table: a plain lookup
// (which must not allocate), a lookup filling two placeholders through format methods, and the
// parse, each beside the plain container work it stands on.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/FormatArguments.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationFormatMethods.h"
#include "game/frontend/StringTable.h"
#include "game/platform/StringBuilderPool.h"

// Every allocation of the program is counted, so the plain lookup can be shown to make none.
// (The replaced pair below is malloc and free; the compiler cannot see that they match.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }  // NOLINT: pairs with the new above
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kLines = 5000;

class Player : public engine::Object, public cindral::LocalizationFormatSource {
 public:
  std::string Name() const { return "Ada"; }
  std::string Item(int index) const { return index == 3 ? "lamp" : "key"; }
};

std::string Key(int i) { return "MENU_ITEM_" + std::to_string(i); }

std::string TableText() {
  std::string text = "# bench table\r\n";
  for (int i = 0; i < kLines; ++i) {
    text += Key(i) + "=The text of menu item number " + std::to_string(i) + ", long enough\r\n";
  }
  text += "SCORE=Well done {p.Name}, you found the {p.Item[3]} at last!\r\n";
  return text;
}

struct LocalizationBench {
  std::filesystem::path folder;
  std::unique_ptr<engine::World> world;
  std::string text = TableText();
  std::unique_ptr<Player> player = engine::MakeObject<Player>();
  cindral::FormatArguments arguments;

  LocalizationBench() {
    engine::Log::SetEchoEnabled(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    auto& methods = cindral::LocalizationFormatMethods::Global();
    methods.Add<Player>("Name", &Player::Name);
    methods.Add<Player>("Item", &Player::Item);
    folder = std::filesystem::temp_directory_path() / "cindral-localization-bench";
    std::filesystem::create_directories(folder / "resources" / cindral::Localization::kTableFolder);
    std::ofstream(folder / "resources" / cindral::Localization::kTableFolder / "en.txt",
                  std::ios::binary)
        << text;
    engine::WorldSettings settings;
    settings.persistent_data_path = (folder / "persistent").string();
    settings.resources_path = (folder / "resources").string();
    world = std::make_unique<engine::World>(settings);
    arguments.Set("p", player.get());
    if (cindral::Localization::Get(Key(1234)) != "The text of menu item number 1234, long enough")
      cindral_bench::Fail("the table did not load");
    if (cindral::Localization::Get("SCORE", arguments) !=
        "Well done Ada, you found the lamp at last!")
      cindral_bench::Fail("the placeholders were not filled");
  }
  ~LocalizationBench() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

LocalizationBench& Bench() {
  static LocalizationBench bench;
  return bench;
}

// A lookup into a reused buffer, beside a find in a plain map of the same texts and a copy.
void BM_LookupPlain(benchmark::State& state) {
  Bench();
  std::unordered_map<std::string, std::string> plain;
  for (int i = 0; i < kLines; ++i) plain[Key(i)] = cindral::Localization::Get(Key(i));
  const std::string key = Key(2500);
  std::string out(256, ' '), floor_out(256, ' ');
  long allocations = 0;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        long before = g_allocations.load(std::memory_order_relaxed);
        cindral::Localization::GetInto(key, out);
        benchmark::DoNotOptimize(out.data());
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
      },
      [&] {
        floor_out.assign(plain.find(key)->second);
        benchmark::DoNotOptimize(floor_out.data());
      });
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
  if (allocations != 0) cindral_bench::Fail("a plain lookup allocated");
}
BENCHMARK(BM_LookupPlain)->UseManualTime();

// A lookup that calls two format methods, beside building the same text by hand.
void BM_LookupTwoPlaceholders(benchmark::State& state) {
  LocalizationBench& bench = Bench();
  std::string out(256, ' '), floor_out(256, ' ');
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        cindral::Localization::GetInto("SCORE", out, &bench.arguments);
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        floor_out.assign("Well done ");
        floor_out.append(bench.player->Name());
        floor_out.append(", you found the ");
        floor_out.append(bench.player->Item(3));
        floor_out.append(" at last!");
        benchmark::DoNotOptimize(floor_out.data());
      });
}
BENCHMARK(BM_LookupTwoPlaceholders)->UseManualTime();

// Parsing the 5,000-line table, beside splitting the same lines into a plain map.
void BM_ParseTable5000(benchmark::State& state) {
  LocalizationBench& bench = Bench();
  cindral::StringBuilderPool pool(500, 3);
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        cindral::StringTable table = cindral::StringTable::Parse(bench.text, pool);
        benchmark::DoNotOptimize(table.Size());
      },
      [&] {
        std::unordered_map<std::string, std::string> plain;
        std::string_view text = bench.text;
        size_t start = 0;
        while (start < text.size()) {
          size_t end = text.find('\n', start);
          if (end == std::string_view::npos) end = text.size();
          std::string_view line = text.substr(start, end - start);
          start = end + 1;
          size_t equals = line.find('=');
          if (equals != std::string_view::npos)
            plain.emplace(std::string(line.substr(0, equals)),
                          std::string(line.substr(equals + 1)));
        }
        benchmark::DoNotOptimize(plain.size());
      });
}
BENCHMARK(BM_ParseTable5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
