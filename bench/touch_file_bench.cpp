// Reading a touch file and replaying it into the frame's input state: a million events at one
// time stamp, and the same events spread over frames, beside copying the file's text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/InputEventQueue.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"

namespace {

constexpr int kEvents = 1000000;
constexpr int kPerFrame = 100;  // spread: this many events a frame

// Taps of eight fingers, a down and an up a line; `spread` gives every kPerFrame lines a frame.
std::string TouchFile(bool spread) {
  std::string text;
  text.reserve(static_cast<size_t>(kEvents) * 24);
  for (int i = 0; i < kEvents; ++i) {
    std::string key = spread ? engine::Str("f", i / kPerFrame) : std::string("1.0");
    int finger = (i / 2) % 8;
    if (i % 2 == 0) {
      text += engine::Str(key, " down ", finger, " ", 100 + i % 500, " 200\n");
    } else {
      text += engine::Str(key, " up ", finger, "\n");
    }
  }
  return text;
}

void Replay(const std::string& text, bool spread) {
  engine::ScriptedInputBackend script;
  script.LoadString(text, "bench.touches");
  engine::InputState state;
  engine::InputEventQueue queue;
  int frames = spread ? kEvents / kPerFrame + 1 : 1;
  for (int frame = 0; frame < frames; ++frame) {
    script.Poll(1.0, frame, queue);
    state.BeginFrame(queue, 1.0f / 60.0f);
    benchmark::DoNotOptimize(state.TouchCount());
  }
}

void BM_TouchFileAtOneTimeStamp(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  std::string text = TouchFile(false);
  for (auto _ : state) Replay(text, false);
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_TouchFileAtOneTimeStamp)->Unit(benchmark::kMillisecond);

void BM_TouchFileSpreadOverFrames(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  std::string text = TouchFile(true);
  for (auto _ : state) Replay(text, true);
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_TouchFileSpreadOverFrames)->Unit(benchmark::kMillisecond);

// The floor: copying the file's text once.
void BM_TouchFileCopyFloor(benchmark::State& state) {
  std::string text = TouchFile(false);
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_TouchFileCopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace
