/*
 * Loads short scripts from strings or files, polls them as a game loop would, and checks which
 * events arrive, at which frame and with what log output. A helper runs the frames with a
 * simulated clock and notes the frame of each event, so order and timing can be compared as plain
 * lists. The error cases run from a table, one fresh backend to a row. The last test feeds the
 * events into an InputState to see the touch phases that result.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// `frame` is the frame polled when the event arrived, which may be later than the key in the
// script.
struct Delivery {
  int frame;
  InputEvent event;
};

// Polls frames 0..last as the World would, with the clock summing float deltas into a double.
std::vector<Delivery> PollFrames(ScriptedInputBackend& backend, int last, float dt = 1.0f / 60.0f) {
  std::vector<Delivery> deliveries;
  InputEventQueue out;
  double time = 0.0;
  // `last` is included, so 4 means five polls. Frame and clock start again at 0 on each call,
  // while the backend keeps its place in the script.
  for (int frame = 0; frame <= last; ++frame) {
    backend.Poll(time, frame, out);
    for (const InputEvent& e : out.Events()) deliveries.push_back({frame, e});
    // Poll appends, so without this an event would be recorded again in every later frame.
    out.Clear();
    // 1/60 as a float is slightly above the exact value, so six steps come to just over 0.1 and a
    // key of 0.1 falls on frame 6.
    time += dt;
  }
  return deliveries;
}

std::vector<int> Frames(const std::vector<Delivery>& deliveries) {
  std::vector<int> frames;
  for (const Delivery& d : deliveries) frames.push_back(d.frame);
  return frames;
}

// The lines a run's report names: where the finger's touch began, and the first event not
// played.
TEST(ScriptedInputBackendTest, TellsTheLineOfEachFingersTouchAndOfTheNextEvent) {
  ScriptedInputBackend backend;
  LogCapture log;
  backend.LoadString(
      "# taps\n"
      "f1 down 0 10 10\n"
      "f2 move 0 20 10\n"
      "f3 down 1 30 30\n"
      "f4 up 0\n"
      "f9 down 0 40 40\n",
      "taps.touches");
  EXPECT_EQ(backend.WhereTouchCameFrom(0), "");
  EXPECT_EQ(backend.NextEventLine(), 2);
  PollFrames(backend, 4);
  EXPECT_EQ(backend.WhereTouchCameFrom(0), "taps.touches:2");
  EXPECT_EQ(backend.WhereTouchCameFrom(1), "taps.touches:4");
  EXPECT_EQ(backend.WhereTouchCameFrom(-1), "taps.touches:4");
  EXPECT_EQ(backend.WhereTouchCameFrom(7), "");
  EXPECT_EQ(backend.NextEventLine(), 6);
  // Polls frames 0 to 8 again without repeating an event, then reaches f9 and the end of the
  // script.
  PollFrames(backend, 9);
  EXPECT_EQ(backend.NextEventLine(), 0);
}

TEST(ScriptedInputBackendTest, DeliversEachEventOnceAtTheFirstFrameReachingItsKey) {
  ScriptedInputBackend backend;
  LogCapture log;
  backend.LoadString(
      "# time(s)  action  args\n"
      "0.1    down 0 100 200   # finger 0 down\n"
      "\n"
      "0.105  move 0 140 200\n"
      "f12    up 0\n"
      "0.5    mouse_move 320 240\n"
      "0.5    mouse_down 0\n",
      "test");
  EXPECT_EQ(log.Count(LogLevel::kWarning), 0) << log.Dump();
  EXPECT_EQ(backend.EventCount(), 5u);
  // The last time and last frame are tracked apart: 0.5 from the mouse lines and 12 from the
  // single frame key.
  EXPECT_DOUBLE_EQ(backend.LastEventTime(), 0.5);
  EXPECT_EQ(backend.LastEventFrame(), 12);

  std::vector<Delivery> deliveries = PollFrames(backend, 29);
  // At 60 frames a second, 0.1 is reached at frame 6, and 0.105 lies between frames 6 and 7. Frame
  // 29 is at about 0.483, so the two mouse events at 0.5 are still waiting.
  EXPECT_EQ(Frames(deliveries), (std::vector<int>{6, 7, 12}));
  EXPECT_FALSE(backend.Finished());
  EXPECT_EQ(deliveries[2].event.type, InputEventType::kTouchUp);
  // The script gives "up 0" no position, so it takes the one from the move line.
  EXPECT_EQ(deliveries[2].event.position, Vector2(140, 200));

  InputEventQueue out;
  backend.Poll(30.0 / 60.0, 30, out);
  EXPECT_EQ(out.Size(), 2u);
  EXPECT_TRUE(backend.Finished());
  out.Clear();
  backend.Poll(100.0, 1000, out);
  EXPECT_TRUE(out.Empty());
}

TEST(ScriptedInputBackendTest, LinesPlayInFileOrderAcrossTimeAndFrameKeys) {
  ScriptedInputBackend backend;
  backend.LoadString("0.5 down 0 1 1\nf3 up 0\n");
  std::vector<Delivery> deliveries = PollFrames(backend, 40);
  // "f3" would be due at frame 3 but stands behind the 0.5 line, so both arrive at frame 30.
  EXPECT_EQ(Frames(deliveries), (std::vector<int>{30, 30}));
  EXPECT_EQ(deliveries[0].event.type, InputEventType::kTouchDown);
  EXPECT_EQ(deliveries[1].event.type, InputEventType::kTouchUp);
}

TEST(ScriptedInputBackendTest, ParsesEveryAction) {
  ScriptedInputBackend backend;
  LogCapture log;
  // Also covers uppercase actions and names, and a '\r' before the newline. With a key of 0 on
  // every line, one poll at time 0 delivers them all.
  backend.LoadString(
      "0 down 2 10.5 20\n"
      "0 move 2 11 21\n"
      "0 up 2 12 22\n"
      "0 DOWN 3 1 1\n"
      "0 cancel 3\n"
      "0 mouse_move 5 6\n"
      "0 mouse_down 2\n"
      "0 mouse_up 1\n"
      "0 orientation 4\n"
      "0 orientation Face_Up\n"
      "0 acceleration 0.5 -1 0\r\n");
  EXPECT_EQ(log.Count(LogLevel::kWarning), 0) << log.Dump();
  std::vector<Delivery> d = PollFrames(backend, 0);
  ASSERT_EQ(d.size(), 11u);
  EXPECT_EQ(d[0].event.position, Vector2(10.5f, 20));
  EXPECT_EQ(d[2].event.type, InputEventType::kTouchUp);
  // Coordinates on the line win over the last known position, which was (11, 21).
  EXPECT_EQ(d[2].event.position, Vector2(12, 22));
  EXPECT_EQ(d[3].event.finger_id, 3);
  EXPECT_EQ(d[4].event.type, InputEventType::kTouchCancel);
  EXPECT_EQ(d[4].event.position, Vector2(1, 1));
  EXPECT_EQ(d[5].event.position, Vector2(5, 6));
  EXPECT_EQ(d[6].event.type, InputEventType::kMouseDown);
  EXPECT_EQ(d[6].event.button, 2);
  EXPECT_EQ(d[7].event.type, InputEventType::kMouseUp);
  EXPECT_EQ(d[7].event.button, 1);
  // The numeric form: 4 is the index of landscape_right in the parser's name table.
  EXPECT_EQ(d[8].event.orientation, DeviceOrientation::kLandscapeRight);
  EXPECT_EQ(d[9].event.orientation, DeviceOrientation::kFaceUp);
  EXPECT_EQ(d[10].event.acceleration, Vector3(0.5f, -1, 0));
}

// A skipped line is an error: the run would play something other than the file says.
TEST(ScriptedInputBackendTest, BadLinesAreSkippedWithAnErrorNamingTheLine) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Rows follow the parser's stages: action, key, argument count, then argument values. Each
  // reason is only a part of the message, enough to show which check refused the line.
  const Case cases[] = {
      {"0.1 jump 0", "unknown action 'jump'"},
      {"0.1", "missing action"},
      {"soon down 0 1 1", "bad time"},
      {"-1 down 0 1 1", "bad time"},
      {"nan down 0 1 1", "bad time"},
      {"1e999 down 0 1 1", "bad time"},
      {"f down 0 1 1", "bad frame key"},
      {"f-2 down 0 1 1", "bad frame key"},
      {"f1.5 down 0 1 1", "bad frame key"},
      {"0.1 down 0 1", "takes 3 arguments, not 2"},
      {"0.1 down 0 1 2 3", "takes 3 arguments, not 4"},
      {"0.1 down x 1 1", "bad finger id"},
      {"0.1 down -1 1 1", "bad finger id"},
      {"0.1 down 99999999999 1 1", "bad finger id"},
      {"0.1 move 0 1 nan", "bad number 'nan'"},
      {"0.1 move 0 inf 1", "bad number 'inf'"},
      {"0.1 up 5", "finger 5 is not down"},
      {"0.1 up 0 1", "takes a finger id and optionally x y"},
      {"0.1 mouse_down 3", "mouse button must be 0, 1 or 2"},
      {"0.1 mouse_up left", "mouse button must be 0, 1 or 2"},
      {"0.1 orientation 7", "unknown orientation"},
      {"0.1 orientation sideways", "unknown orientation"},
      {"0.1 acceleration 0 1", "takes 3 arguments"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedInputBackend backend;
    LogCapture log;
    // The comment puts the bad line at number 2, and the good line after it shows that loading
    // goes on: it is the one event counted below.
    backend.LoadString(std::string("# header\n") + c.line + "\n0.2 mouse_move 1 1\n",
                       "bad.touches");
    EXPECT_EQ(log.Count(LogLevel::kError), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::kError, "bad.touches:2: ")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::kError, c.reason)) << log.Dump();
    EXPECT_EQ(backend.EventCount(), 1u);
    EXPECT_EQ(backend.SkippedLines(), 1);
  }
}

TEST(ScriptedInputBackendTest, KeyGoingBackwardsWarnsAndPlaysAfterTheLineBefore) {
  ScriptedInputBackend backend;
  LogCapture log;
  backend.LoadString("0.5 mouse_down 0\n0.2 mouse_up 0\nf9 mouse_down 1\nf4 mouse_up 1\n", "s");
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "s:2: time 0.2 comes after time 0.5"));
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "s:4: frame 4 comes after frame 9"));
  // By frame 30, where 0.5 is reached, the frame keys 9 and 4 have long passed, so all four events
  // arrive together.
  EXPECT_EQ(Frames(PollFrames(backend, 40)), (std::vector<int>{30, 30, 30, 30}));

  // A text line going backwards is one line: one warning, not one per character.
  ScriptedInputBackend typed;
  LogCapture text_log;
  typed.LoadString("0.5 mouse_down 0\n0.2 text abcd\n", "t");
  EXPECT_EQ(text_log.Count(LogLevel::kWarning), 1) << text_log.Dump();
  EXPECT_TRUE(text_log.Contains(LogLevel::kWarning, "t:2: time 0.2 comes after time 0.5"));
  // One mouse event and four characters: the late text line is warned about but still loaded.
  EXPECT_EQ(typed.EventCount(), 5u);
}

TEST(ScriptedInputBackendTest, LoadFile) {
  std::filesystem::path dir = ::testing::TempDir();
  std::filesystem::path path = dir / "ScriptedInputBackendTest.touches";
  {
    // Binary mode writes the '\r' as given, and the enclosing block closes the file so its content
    // is on disk before the load.
    std::ofstream file(path, std::ios::binary);
    file << "0 down 0 1 1\r\n0.1 up 0\r\n";
  }
  ScriptedInputBackend backend;
  LogCapture log;
  EXPECT_TRUE(backend.LoadFile(path.string()));
  EXPECT_EQ(backend.EventCount(), 2u);
  EXPECT_EQ(log.Count(LogLevel::kWarning), 0) << log.Dump();
  std::filesystem::remove(path);

  // A named pipe used to hold the load until something wrote to it; a device read as empty.
  std::filesystem::path pipe = dir / "ScriptedInputBackendTest.pipe";
  // A pipe left by an earlier run that was cut short would make mkfifo fail.
  std::filesystem::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> unreadable[] = {
      {dir / "no-such.touches", "it does not exist"},
      {dir, "it is a folder"},
      {pipe, "it is a named pipe, not a regular file"},
      {"/dev/null", "it is a device, not a regular file"},
  };
  for (const auto& [file, why] : unreadable) {
    SCOPED_TRACE(file);
    log.Clear();
    EXPECT_FALSE(backend.LoadFile(file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::kError, "cannot be read: " + std::string(why)))
        << log.Dump();
    // The backend still held two events from the good file, so the first row shows that a failed
    // load drops the previous script.
    EXPECT_EQ(backend.EventCount(), 0u);
    EXPECT_TRUE(backend.Finished());
  }
  std::filesystem::remove(pipe);
}

TEST(ScriptedInputBackendTest, DrivesAnInputStateFrameByFrame) {
  ScriptedInputBackend backend;
  // Both moves share a key and arrive in one frame, so the state should show a single moved phase.
  backend.LoadString("0 down 0 10 10\n0.1 move 0 15 10\n0.1 move 0 20 10\n0.2 up 0\n");
  InputState state;
  InputEventQueue queue;
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame < 4; ++frame) {
    backend.Poll(frame * 0.1, frame, queue);
    state.BeginFrame(queue, 0.1f);
    for (const Touch& t : state.Touches()) phases.push_back(t.Phase());
    if (frame == 1) {
      // The delta spans both moves, from x 10 to x 20, not just the last step of 5.
      EXPECT_EQ(state.GetTouch(0).DeltaPosition(), Vector2(10, 0));
    }
  }
  // Frame 3 adds no phase, because the touch that ended in frame 2 is gone by then.
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded}));
}

}  // namespace
}  // namespace engine
