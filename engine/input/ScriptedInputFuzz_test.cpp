// Generated and mutated touch files against the reader and the frame's input state: every line
// is taken or skipped with a warning, and replaying gives each touch one entry a frame, without
// a crash or a sanitizer report. Deterministic seeds and a fixed number of rounds.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/InputEventQueue.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"

namespace engine {
namespace {

std::string RandomToken(std::mt19937& rng) {
  static const char* const kTokens[] = {
      "down", "move", "up", "cancel", "mouse_move", "mouse_down", "mouse_up", "orientation",
      "acceleration", "DOWN", "face_up", "landscape_left", "0", "1", "7", "-1", "2147483647",
      "2147483648", "-2147483648", "1e9", "1e10", "nan", "inf", "-0", "0.5", "1e-320", "f",
      "f0", "f-1", "f99999999999", "+1", "0x10", "#", "", "\t", "\r"};
  if (rng() % 5 == 0) return Str(static_cast<double>(rng()) / 997.0);
  return kTokens[rng() % std::size(kTokens)];
}

std::string RandomScript(std::mt19937& rng) {
  std::string text;
  double time = 0.0;
  for (int line = static_cast<int>(rng() % 200); line > 0; --line) {
    if (rng() % 4 == 0) {
      for (int t = static_cast<int>(rng() % 6); t > 0; --t) text += RandomToken(rng) + " ";
    } else {
      // A line of the right shape with a sensible key, most of the time.
      time += (rng() % 3) * 0.01;
      text += rng() % 5 == 0 ? Str("f", rng() % 40) : Str(time);
      const char* actions[] = {"down", "move", "up", "cancel"};
      text += Str(" ", actions[rng() % 4], " ", rng() % 5);
      if (rng() % 3 != 0) text += Str(" ", rng() % 1024, " ", rng() % 768);
    }
    text += rng() % 10 == 0 ? "\r\n" : "\n";
  }
  return text;
}

void Mutate(std::string& text, std::mt19937& rng) {
  if (text.empty()) return;
  for (int m = 1 + static_cast<int>(rng() % 3); m > 0 && !text.empty(); --m) {
    size_t at = rng() % text.size();
    switch (rng() % 4) {
      case 0:
        text[at] = static_cast<char>(rng());
        break;
      case 1:
        text.erase(at, 1 + rng() % 8);
        break;
      case 2:
        text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 32));
        break;
      case 3:
        text.insert(at, 1, '\0');
        break;
    }
  }
}

// Loads the script and replays it until it is done; checks the touch list rules each frame.
void Replay(const std::string& text) {
  ScriptedInputBackend script;
  script.LoadString(text, "fuzz.touches");
  InputState state;
  InputEventQueue queue;
  double time = 0.0;
  for (int frame = 0; frame < 200 && !(script.Finished() && frame > 45); ++frame) {
    time += 0.05;
    script.Poll(time, frame, queue);
    state.BeginFrame(queue, 0.05f);
    // In list order, a finger's entries alternate: no second live entry before its end.
    std::set<int> live;
    for (const Touch& touch : state.Touches()) {
      bool over = touch.Phase() == TouchPhase::kEnded || touch.Phase() == TouchPhase::kCanceled;
      if (over) {
        live.erase(touch.FingerId());
      } else {
        EXPECT_TRUE(live.insert(touch.FingerId()).second) << touch;
      }
    }
  }
  EXPECT_LE(script.DeliveredCount(), script.EventCount());
}

TEST(ScriptedInputFuzz, GeneratedScripts) {
  LogCapture log;
  std::mt19937 rng(4242);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    Replay(RandomScript(rng));
    log.Clear();
  }
}

TEST(ScriptedInputFuzz, MutatedScripts) {
  LogCapture log;
  std::mt19937 rng(99);
  for (int round = 0; round < 400; ++round) {
    std::string text = RandomScript(rng);
    Mutate(text, rng);
    SCOPED_TRACE(round);
    Replay(text);
    log.Clear();
  }
}

TEST(ScriptedInputFuzz, RandomBytes) {
  LogCapture log;
  std::mt19937 rng(17);
  for (int round = 0; round < 300; ++round) {
    std::string text(rng() % 2000, '\0');
    for (char& c : text) c = rng() % 8 == 0 ? '\n' : static_cast<char>(rng());
    Replay(text);
    log.Clear();
  }
}

}  // namespace
}  // namespace engine
