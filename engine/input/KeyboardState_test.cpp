/*
 * Tests key edges, typed text, UTF-8 decoding and the cursor, mostly through a whole InputState.
 * Key events come from a queued back-end or from a script file, pass through an InputEventQueue
 * and reach the keyboard in BeginFrame(). The cursor test instead sets the state as the current
 * one and works through the static Cursor calls.
 */
#include "engine/input/KeyboardState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/QueuedInputBackend.h"
#include "engine/input/ScriptedInputBackend.h"

namespace engine {
namespace {

// Runs one frame of the state with the queued back-end's events.
void Frame(InputState& state, QueuedInputBackend& backend) {
  InputEventQueue events;
  backend.Poll(0.0, 0, events);
  state.BeginFrame(events, 1.0f / 60.0f);
}

TEST(KeyboardStateTest, EdgesAndHeldFollowTheFramesEvents) {
  InputState state;
  QueuedInputBackend keys;
  struct Case {
    const char* what;
    std::vector<InputEvent> events;
    bool down, held, up;
  };
  // One key (Escape) over a sequence of frames; each row is the next frame.
  const std::vector<Case> frames = {
      {"pressed", {InputEvent::KeyDown(27)}, true, true, false},
      {"still held", {}, false, true, false},
      {"repeat press while held", {InputEvent::KeyDown(27)}, false, true, false},
      {"released", {InputEvent::KeyUp(27)}, false, false, true},
      {"idle", {}, false, false, false},
      {"release of a key not held", {InputEvent::KeyUp(27)}, false, false, false},
      {"tap within one frame", {InputEvent::KeyDown(27), InputEvent::KeyUp(27)}, true, false, true},
  };
  // The state and back-end are shared by all rows, so each row starts from the keys the row before
  // left held. Reordering rows changes what they mean.
  for (const Case& c : frames) {
    for (const InputEvent& e : c.events) keys.Push(e);
    Frame(state, keys);
    EXPECT_EQ(state.Keys().GetKeyDown(KeyCode::kEscape), c.down) << c.what;
    EXPECT_EQ(state.Keys().GetKey(KeyCode::kEscape), c.held) << c.what;
    EXPECT_EQ(state.Keys().GetKeyUp(KeyCode::kEscape), c.up) << c.what;
    EXPECT_FALSE(state.Keys().GetKey(KeyCode::kL)) << c.what;
  }
}

TEST(KeyboardStateTest, CodesOutsideTheTableAreIgnoredWithAWarning) {
  InputState state;
  QueuedInputBackend keys;
  LogCapture log;
  keys.KeyDown(-1);
  // The count itself is the first code past the end, as valid codes stop at 511.
  keys.KeyDown(KeyboardState::kKeyCount);
  Frame(state, keys);
  EXPECT_EQ(log.Count(LogLevel::kWarning), 2);
  EXPECT_FALSE(state.Keys().AnyKey());
  EXPECT_FALSE(state.Keys().GetKey(-1));
  EXPECT_FALSE(state.Keys().GetKeyDown(100000));
}

TEST(KeyboardStateTest, TypedTextLastsOneFrameAndKeepsUtf8) {
  InputState state;
  QueuedInputBackend keys;
  keys.TypeText("h\xC3\xA9!\n");  // "hé!" then return
  Frame(state, keys);
  EXPECT_EQ(state.Keys().InputString(), "h\xC3\xA9!\n");
  // Nothing new is typed before this frame, so the text of the last one must be gone.
  Frame(state, keys);
  EXPECT_EQ(state.Keys().InputString(), "");
}

TEST(KeyboardStateTest, DecodeUtf8ReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xE2\x82\xAC", U"\u20AC"},              // euro sign
      {"\xF0\x9F\x98\x80", U"\U0001F600"},      // four bytes
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"a\xFFz", U"a\uFFFDz"},
  };
  // The decoder moves on one byte after a failure, so a bad sequence can give several U+FFFD: ED
  // A0 80 decodes to the surrogate U+D800, is refused, and its two remaining bytes then fail one
  // by one.
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

TEST(KeyboardStateTest, KeysAndTextComeFromAScriptFile) {
  auto path = std::filesystem::temp_directory_path() / "keyboard_state_test_keys.txt";
  {
    // The enclosing block closes the stream, so the text is on disk before LoadFile() reads it.
    std::ofstream out(path);
    out << "f1 key_down escape\n"
           "f2 key_up 27\n"
           "f3 key_down l          # the filter node's key\n"
           "f3 text  a b\\s\\n     # spaces kept, escapes resolved\n"
           "f4 key_down nosuchkey\n"
           "f4 text \\q\n";
  }
  ScriptedInputBackend script;
  LogCapture log;
  // Loading succeeds even though two lines are bad. The unknown key name and the unknown escape
  // log one error each, and frame 4 ends up with no input.
  ASSERT_TRUE(script.LoadFile(path.string()));
  std::filesystem::remove(path);
  EXPECT_EQ(log.Count(LogLevel::kError), 2) << log.Dump();

  InputState state;
  InputEventQueue events;
  std::vector<std::string> seen;
  // Frames count from 1 to match f1 to f4 in the script.
  for (int frame = 1; frame <= 4; ++frame) {
    script.Poll(0.0, frame, events);
    state.BeginFrame(events, 1.0f / 60.0f);
    // Each frame becomes four digits and the typed text: Escape down, Escape up, L down, Return
    // down. Frame 3 gives "0011|" and its text, as L and Return both go down there.
    seen.push_back(std::to_string(state.Keys().GetKeyDown(27)) +
                   std::to_string(state.Keys().GetKeyUp(27)) +
                   std::to_string(state.Keys().GetKeyDown(108)) +
                   std::to_string(state.Keys().GetKeyDown(KeyCode::kReturn)) + "|" +
                   state.Keys().InputString());
  }
  // The typed newline presses return too, as a keyboard's return key types one.
  EXPECT_EQ(seen, (std::vector<std::string>{"1000|", "0100|", "0011|a b \n", "0000|"}));
}

TEST(CursorTest, StateIsKeptAndEveryImageChangeRecorded) {
  InputState state;
  Input::SetCurrent(&state);
  LogCapture log;
  EXPECT_TRUE(Cursor::Visible());
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::kNone);
  Cursor::SetLockState(CursorLockMode::kConfined);
  // A value outside the enum logs the one error counted below and leaves kConfined in place.
  Cursor::SetLockState(static_cast<CursorLockMode>(7));
  Cursor::SetVisible(false);
  Object image("arrow");
  Cursor::SetCursor(&image, Vector2(3.0f, 4.0f), CursorMode::kAuto);
  // Setting no image is recorded as a change too, so the list holds two entries and the current
  // image is null.
  Cursor::SetCursor(nullptr, Vector2(), CursorMode::kAuto);
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::kConfined);
  EXPECT_EQ(log.Count(LogLevel::kError), 1);
  EXPECT_FALSE(Cursor::Visible());
  const auto& changes = state.GetCursor().ImageChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].texture.Get(), &image);
  EXPECT_EQ(changes[0].hotspot, Vector2(3.0f, 4.0f));
  EXPECT_EQ(state.GetCursor().Image().texture.Get(), nullptr);
  Input::SetCurrent(nullptr);
  Cursor::SetVisible(false);  // no World: nothing to change, and no crash
  // True is the answer when no state is set; the state above was last set to hidden.
  EXPECT_TRUE(Cursor::Visible());
}

}  // namespace
}  // namespace engine
