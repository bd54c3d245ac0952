#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventQueue.h"

namespace engine {

// Replays timed input from a touch file, one event a line:
//
//   # comment; blank lines and text after '#' are ignored
//   # key     action        arguments
//   0.10      down          0 100 200     # finger 0 down at pixel (100, 200)
//   0.20      move          0 140 200
//   0.30      up            0             # where the finger last was, or: up 0 x y
//   0.40      cancel        1             # likewise: cancel 1 x y
//   0.50      mouse_move    320 240
//   0.50      mouse_down    0             # button 0..2
//   0.60      mouse_up      0
//   0.70      orientation   3             # 0..6, or a name: landscape_left
//   0.80      acceleration  0 -1 0
//   f12       down          1 10 10       # frame 12 instead of a time
//   0.90      key_down      27            # a key code, or a name: escape
//   1.00      key_up        escape
//   1.10      text          hello\sworld\n  # typed text, one character event each
//
// The key is unscaled seconds, or 'f' and a frame number. Lines play in file order: a line is
// delivered at the first Poll whose time (or frame) reaches its key, and the lines after it wait
// behind it, so a script is a sequence even when it mixes times and frames. Each event is
// delivered once. A bad line is skipped with an error naming its line.
//
// Key names: backspace, tab, return, escape, space, delete, up, down, right, left, a single
// letter or digit. Typed text is the rest of the line with the escapes \n (return: the character
// and a press of the return key, which confirms an entry), \b (backspace), \t, \s (space) and
// \\; spaces around it are dropped, and '#' still starts a comment.
//
// Orientation names: unknown, portrait, portrait_upside_down, landscape_left, landscape_right,
// face_up, face_down. Pixel positions have their origin at the bottom left.
class ScriptedInputBackend : public InputBackend {
 public:
  // A time key counts as reached this close before it, against float rounding of the clock.
  static constexpr double kTimeTolerance = 1e-6;

  // Replaces any loaded script. False, with an error in the log, when the file cannot be read;
  // each bad line is skipped with an error of its own (see SkippedLines).
  bool LoadFile(const std::string& path);
  // source_name stands for the file in warnings.
  void LoadString(std::string_view text, std::string_view source_name = "input script");

  void Poll(double unscaled_time, int frame, InputEventQueue& out) override;

  // True once every loaded event has been delivered (at once for an empty script).
  bool Finished() const { return next_ == events_.size(); }
  // The largest time key, 0 without any; the headless player runs at least this long.
  double LastEventTime() const { return last_time_; }
  // The largest frame key, -1 without any.
  int LastEventFrame() const { return last_frame_; }
  size_t EventCount() const { return events_.size(); }
  size_t DeliveredCount() const { return next_; }
  // Lines of the last load that were skipped as bad.
  int SkippedLines() const { return skipped_; }
  // "file:line" of the touch down that began the finger's last touch delivered (the mouse's
  // button press counts as finger 0's, as the game reads the mouse); -1: of any finger's last.
  // Empty when none has come.
  std::string WhereTouchCameFrom(int finger_id) const;
  // The line of the first event not yet delivered; 0 once all have been.
  int NextEventLine() const { return next_ < events_.size() ? events_[next_].line : 0; }

 private:
  struct ScriptEvent {
    bool by_frame = false;
    double time = 0.0;
    int frame = 0;
    InputEvent event;
    int line = 0;
  };

  void AddEvent(const ScriptEvent& event, std::string_view source_name, int line_number);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  double last_time_ = 0.0;
  int last_frame_ = -1;
  int warned_line_ = -1;  // a line of many events (a text) warns once
  int skipped_ = 0;
  std::string source_name_;
  std::map<int, int> touch_lines_;  // finger (-1 any) -> line of its last delivered touch down
};

}  // namespace engine
