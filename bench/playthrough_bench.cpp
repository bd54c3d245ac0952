// The whole playthrough, content/game/playthrough.json, as `./run playthrough` plays it: each
// script in a run of its own, in the file's order, on one fresh data folder, at the fixed frame
// time. Beside it its floor: as many frames of an empty World. The counters give the frames
// played, the frames per second of wall time and the program's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/AutoPlayCommand.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"
#include "game/frontend/MainMenu.h"
#include "game/platform/autoplay/AutoPlayScriptFile.h"

namespace {

namespace fs = std::filesystem;
using cindral::app::AutoPlayCommand;
using cindral::app::AutoPlayOptions;
using cindral::app::AutoPlayReport;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_Playthrough(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  fs::path game = fs::path(CINDRAL_SOURCE_DIR) / "content" / "game";
  fs::path script = game / "playthrough.json";
  fs::path data = fs::temp_directory_path() / engine::Str("cindral-playthrough-bench-", ::getpid());
  std::string why;
  std::optional<cindral::AutoPlayScriptFile> file =
      cindral::AutoPlayScriptFile::Load(script.string(), &why);
  if (!file || file->scripts.empty()) cindral_bench::Fail("the play script cannot be read");

  const float dt = AutoPlayOptions{}.dt;
  long long frames = 0;
  double seconds = 0.0;
  auto play = [&] {
    // The run's error lines are judged by the playthrough command and its test; here only
    // its time counts.
    cindral_bench::ExpectedErrors judged_elsewhere;
    fs::remove_all(data);
    frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (const cindral::AutoPlayScript& each : file->scripts) {
      cindral::MainMenu::SetIntroPlayed(false);
      AutoPlayOptions options;
      options.script_file = script.string();
      options.startup_scene = (game / "startup.scene.json").string();
      options.data_dir = data.string();
      options.script_names = {each.name};
      options.max_seconds = cindral::app::kPlaythroughMaxSeconds;
      options.allow_errors = true;
      AutoPlayReport report;
      int code = AutoPlayCommand::Run(options, &report);
      frames += report.frames;
      if (code != AutoPlayCommand::kAllRan)
        cindral_bench::Fail("a script of the playthrough failed");
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  auto empty_frames = [&] {
    engine::WorldSettings settings;
    settings.persistent_data_path = data.string();
    engine::World world(settings);
    for (long long i = 0; i < frames; ++i) world.Step(dt);
  };
  cindral_bench::RunBesideFloor(state, play, empty_frames);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames) / std::max(seconds, 1e-9));
  state.counters["peak_mb"] = benchmark::Counter(PeakResidentMegabytes());
  fs::remove_all(data);
}
// One run is the measure: the whole game is long.
BENCHMARK(BM_Playthrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
