/*
 * Turns a text script into a list of input events and plays that list back through polling.
 * Loading splits the text into lines, reads each line's time or frame key, has a parser turn the
 * other tokens into an event or an error text, and stores the event with its line number. Playback
 * walks the list with one cursor, which goes back only when a script is loaded, and stops at the
 * first event whose key is not reached. Parsing, including where a touch ends, is finished at
 * load, so polling only compares keys and passes events on.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyboardState.h"

namespace engine {
namespace {

// '\n' is left out because lines are already split there; '\r' counts as space, so files with CRLF
// line ends read like those with LF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Fills `tokens` (reused from line to line, so a long file costs no allocation a line).
void Tokens(std::string_view line, std::vector<std::string_view>& tokens) {
  // The tokens are views into `line` and are valid only as long as its text is.
  tokens.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // With trailing spaces the last pass reaches the end with start == i; the test keeps that from
    // becoming an empty token.
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
}

// from_chars takes neither '+' nor surrounding space, which suits a strict file format.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Each test catches a different input: "1e999" sets the error, "1.5x" stops before the end of
  // the text, and "nan" and "inf" parse without error but are not finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "1.5" fails at the '.'. Empty text and values too large
  // for an int set the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseCoordinate(std::string_view text) {
  std::optional<double> value = ParseDouble(text);
  // The bound also keeps the cast within float's range: 1e300 is a finite double that no float can
  // hold.
  if (!value || std::abs(*value) > 1e9) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<DeviceOrientation> ParseOrientation(std::string_view text) {
  // The index is used as the enum value, so the order must match DeviceOrientation:
  // "landscape_right" is at index 4.
  static const char* const kNames[] = {"unknown",        "portrait",        "portrait_upside_down",
                                       "landscape_left", "landscape_right", "face_up",
                                       "face_down"};
  constexpr int kCount = static_cast<int>(std::size(kNames));
  // Text that reads as a number is settled here and never compared with the names; the range test
  // keeps the cast within the listed values.
  if (std::optional<int> value = ParseInt(text)) {
    if (*value < 0 || *value >= kCount) return std::nullopt;
    return static_cast<DeviceOrientation>(*value);
  }
  std::string lower = ToLower(text);
  for (int i = 0; i < kCount; ++i) {
    if (lower == kNames[i]) return static_cast<DeviceOrientation>(i);
  }
  return std::nullopt;
}

std::optional<int> ParseKeyCode(std::string_view text) {
  if (std::optional<int> value = ParseInt(text)) {
    if (!KeyboardState::Valid(*value)) return std::nullopt;
    return value;
  }
  std::string lower = ToLower(text);
  // A letter stands for its lowercase character code, so both "A" and "a" give 97. The cast to
  // unsigned char is needed because isalnum is undefined for negative values, which bytes of
  // non-ASCII text can have.
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return lower[0];
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"backspace", KeyCode::kBackspace}, {"tab", KeyCode::kTab},
      {"return", KeyCode::kReturn},       {"escape", KeyCode::kEscape},
      {"space", KeyCode::kSpace},         {"delete", KeyCode::kDelete},
      {"up", KeyCode::kUpArrow},          {"down", KeyCode::kDownArrow},
      {"right", KeyCode::kRightArrow},    {"left", KeyCode::kLeftArrow}};
  for (const auto& [name, key] : kNames) {
    if (lower == name) return static_cast<int>(key);
  }
  return std::nullopt;
}

// The typed text of a 'text' line, escapes resolved; nullopt for an unknown escape.
std::optional<std::string> UnescapeText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    // Steps onto the escaped character. A backslash at the very end has none, and reading on would
    // go past the view.
    if (++i == text.size()) return std::nullopt;
    // Each escape uses up its pair of characters, so \\n gives one backslash followed by the
    // letter n, not a newline.
    switch (text[i]) {
      case 'n':
        out.push_back('\n');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 's':
        out.push_back(' ');
        break;
      case '\\':
        out.push_back('\\');
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Turns one line's action and arguments into an event; on failure says why.
class LineParser {
 public:
  // The map belongs to the caller and must outlive the parser. It carries positions from line to
  // line, which is how "up 0" finds where finger 0 was.
  explicit LineParser(std::map<int, Vector2>& finger_positions)
      : finger_positions_(finger_positions) {}

  // Gives nullopt on failure, with the reason in Error(). A success does not clear an earlier
  // reason, so Error() is meaningful only right after a failure.
  std::optional<InputEvent> Parse(std::string_view action_text,
                                  std::span<const std::string_view> args) {
    // Only a view of the caller's tokens, so the helpers that read it may be used only during this
    // call.
    args_ = args;
    std::string action = ToLower(action_text);
    if (action == "down" || action == "move") {
      // The count has to be checked first, because Finger and Position index args_ without a
      // bounds test.
      if (!Count(action, 3)) return std::nullopt;
      std::optional<int> finger = Finger(0);
      std::optional<Vector2> position = Position(1);
      // Both were parsed before this test, so when finger and position are both bad the message
      // names the position.
      if (!finger || !position) return std::nullopt;
      // Recorded only once the whole line is known to be good, so a skipped line leaves the last
      // position as it was.
      finger_positions_[*finger] = *position;
      return action == "down" ? InputEvent::TouchDown(*finger, *position)
                              : InputEvent::TouchMove(*finger, *position);
    }
    if (action == "up" || action == "cancel") {
      if (args_.size() != 1 && args_.size() != 3) {
        error_ = Str("'", action, "' takes a finger id and optionally x y");
        return std::nullopt;
      }
      std::optional<int> finger = Finger(0);
      if (!finger) return std::nullopt;
      std::optional<Vector2> position;
      if (args_.size() == 3) {
        position = Position(1);
        if (!position) return std::nullopt;
      } else {
        // Uses find, not operator[], so that an unknown finger is reported instead of ending its
        // touch at a default position.
        auto known = finger_positions_.find(*finger);
        if (known == finger_positions_.end()) {
          error_ = Str("finger ", *finger, " is not down, so '", action, "' needs x y");
          return std::nullopt;
        }
        position = known->second;
      }
      // Forgetting the finger makes a second "up 0" without coordinates an error until a down or
      // move names a position again.
      finger_positions_.erase(*finger);
      return action == "up" ? InputEvent::TouchUp(*finger, *position)
                            : InputEvent::TouchCancel(*finger, *position);
    }
    if (action == "mouse_move") {
      if (!Count(action, 2)) return std::nullopt;
      std::optional<Vector2> position = Position(0);
      if (!position) return std::nullopt;
      return InputEvent::MouseMove(*position);
    }
    if (action == "mouse_down" || action == "mouse_up") {
      if (!Count(action, 1)) return std::nullopt;
      std::optional<int> button = ParseInt(args_[0]);
      if (!button || *button < 0 || *button > 2) {
        error_ = Str("mouse button must be 0, 1 or 2, not '", args_[0], "'");
        return std::nullopt;
      }
      return action == "mouse_down" ? InputEvent::MouseDown(*button) : InputEvent::MouseUp(*button);
    }
    if (action == "orientation") {
      if (!Count(action, 1)) return std::nullopt;
      std::optional<DeviceOrientation> orientation = ParseOrientation(args_[0]);
      if (!orientation) {
        error_ = Str("unknown orientation '", args_[0], "'");
        return std::nullopt;
      }
      return InputEvent::Orientation(*orientation);
    }
    if (action == "acceleration") {
      if (!Count(action, 3)) return std::nullopt;
      std::optional<float> x = Coordinate(0);
      std::optional<float> y = Coordinate(1);
      std::optional<float> z = Coordinate(2);
      if (!x || !y || !z) return std::nullopt;
      return InputEvent::Acceleration(Vector3(*x, *y, *z));
    }
    if (action == "key_down" || action == "key_up") {
      if (!Count(action, 1)) return std::nullopt;
      std::optional<int> code = ParseKeyCode(args_[0]);
      if (!code) {
        error_ = Str("unknown key '", args_[0], "'");
        return std::nullopt;
      }
      return action == "key_down" ? InputEvent::KeyDown(*code) : InputEvent::KeyUp(*code);
    }
    error_ = Str("unknown action '", action_text, "'");
    return std::nullopt;
  }

  const std::string& Error() const { return error_; }

 private:
  bool Count(const std::string& action, size_t count) {
    if (args_.size() == count) return true;
    error_ = Str("'", action, "' takes ", count, count == 1 ? " argument" : " arguments", ", not ",
                 args_.size());
    return false;
  }

  // Refusing negative ids also keeps -1 free for the "any finger" entry of touch_lines_.
  std::optional<int> Finger(size_t index) {
    std::optional<int> finger = ParseInt(args_[index]);
    if (!finger || *finger < 0) {
      error_ = Str("bad finger id '", args_[index], "'");
      return std::nullopt;
    }
    return finger;
  }

  std::optional<float> Coordinate(size_t index) {
    std::optional<float> value = ParseCoordinate(args_[index]);
    if (!value) error_ = Str("bad number '", args_[index], "'");
    return value;
  }

  // Reads two arguments, `index` and the one after it, and stops at the first bad one so that the
  // error names it.
  std::optional<Vector2> Position(size_t index) {
    std::optional<float> x = Coordinate(index);
    if (!x) return std::nullopt;
    std::optional<float> y = Coordinate(index + 1);
    if (!y) return std::nullopt;
    return Vector2(*x, *y);
  }

  std::map<int, Vector2>& finger_positions_;
  std::span<const std::string_view> args_;
  std::string error_;
};

}  // namespace

bool ScriptedInputBackend::LoadFile(const std::string& path) {
  std::string text;
  std::string why;
  if (!ReadRegularFile(path, text, &why)) {
    Log::Error(Str("input script '", path, "' cannot be read: ", why));
    // The old script is dropped together with its cursor. Finished() compares next_ with the list
    // size, so a leftover cursor over an empty list would never count as finished.
    events_.clear();
    next_ = 0;
    last_time_ = 0.0;
    last_frame_ = -1;
    return false;
  }
  LoadString(text, path);
  return true;
}

void ScriptedInputBackend::LoadString(std::string_view text, std::string_view source_name) {
  events_.clear();
  next_ = 0;
  last_time_ = 0.0;
  last_frame_ = -1;
  warned_line_ = -1;
  skipped_ = 0;
  source_name_ = std::string(source_name);
  touch_lines_.clear();

  // Lives for one load. Events play in file order, so the position known while parsing a line is
  // also the one in force when it plays.
  std::map<int, Vector2> finger_positions;
  LineParser parser(finger_positions);
  // Room for one event a line; text lines can give more, and the vector then grows.
  events_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::vector<std::string_view> tokens;
  int line_number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // On the last line `end` is text.size(), so `start` passes it and the loop stops. Text that
    // ends in a newline gets one more pass over an empty line, which has no tokens.
    start = end + 1;
    ++line_number;

    // Without a '#' find gives npos, and substr then takes the whole line.
    std::string_view content = line.substr(0, line.find('#'));
    Tokens(content, tokens);
    if (tokens.empty()) continue;

    // An error: the run would play something else than the file says.
    auto skip = [&](std::string_view reason) {
      ++skipped_;
      Log::Error(
          Str(source_name, ":", line_number, ": ", reason, "; line skipped: '", Trim(line), "'"));
    };

    ScriptEvent event;
    std::string_view key = tokens[0];
    // The first letter alone decides the kind of key. A lone "f" leaves empty text for ParseInt,
    // which refuses it.
    if (key[0] == 'f' || key[0] == 'F') {
      std::optional<int> frame = ParseInt(key.substr(1));
      if (!frame || *frame < 0) {
        skip(Str("bad frame key '", key, "'"));
        continue;
      }
      event.by_frame = true;
      event.frame = *frame;
    } else {
      std::optional<double> time = ParseDouble(key);
      if (!time || *time < 0.0) {
        skip(Str("bad time '", key, "'"));
        continue;
      }
      event.time = *time;
    }
    if (tokens.size() < 2) {
      skip("missing action");
      continue;
    }
    // Handled apart from LineParser because one line yields several events and splitting into
    // tokens loses the spacing.
    if (ToLower(tokens[1]) == "text") {
      // Raw rest of the line: spaces inside the text are kept.
      size_t after = static_cast<size_t>(tokens[1].data() + tokens[1].size() - content.data());
      // tokens[1] is a view into `content`, so the pointer difference above is an offset in it.
      // Trimming comes before unescaping, so a \s at either end survives as a typed space.
      std::optional<std::string> typed = UnescapeText(Trim(content.substr(after)));
      if (!typed || typed->empty()) {
        skip(typed ? "'text' needs some text" : "bad escape in 'text' (use \\n \\b \\t \\s \\\\)");
        continue;
      }
      // The one ScriptEvent is reused, so everything typed shares the line's key. The text a\n
      // gives four events: the character a, the newline character, return down and return up.
      for (char32_t c : DecodeUtf8(*typed)) {
        event.event = InputEvent::Character(c);
        AddEvent(event, source_name, line_number);
        // A newline is typed with the return key, which is what confirms an entry.
        if (c == U'\n') {
          event.event = InputEvent::KeyDown(static_cast<int>(KeyCode::kReturn));
          AddEvent(event, source_name, line_number);
          event.event = InputEvent::KeyUp(static_cast<int>(KeyCode::kReturn));
          AddEvent(event, source_name, line_number);
        }
      }
      continue;
    }
    // At least two tokens are certain here, so subspan(2) is valid, though it may be empty.
    std::optional<InputEvent> parsed =
        parser.Parse(tokens[1], std::span<const std::string_view>(tokens).subspan(2));
    if (!parsed) {
      skip(parser.Error());
      continue;
    }
    event.event = *parsed;
    AddEvent(event, source_name, line_number);
  }
}

// Times and frames are checked against separate maxima and never against each other, so "0.5"
// followed by "f3" gives no warning.
void ScriptedInputBackend::AddEvent(const ScriptEvent& event, std::string_view source_name,
                                    int line_number) {
  if (event.by_frame) {
    if (event.frame < last_frame_ && line_number != warned_line_) {
      warned_line_ = line_number;
      Log::Warning(Str(source_name, ":", line_number, ": frame ", event.frame,
                       " comes after frame ", last_frame_, "; it plays after the line before"));
    }
    last_frame_ = std::max(last_frame_, event.frame);
  } else {
    if (event.time < last_time_ && line_number != warned_line_) {
      warned_line_ = line_number;
      Log::Warning(Str(source_name, ":", line_number, ": time ", event.time, " comes after time ",
                       last_time_, "; it plays after the line before"));
    }
    // Keeps the maximum, not the latest key: after 0.5 and 0.2, a line at 0.3 is still behind 0.5
    // and warns too.
    last_time_ = std::max(last_time_, event.time);
  }
  events_.push_back(event);
  events_.back().line = line_number;
}

// Delivers as many events as are due, so a poll that jumps far ahead catches up at once. With
// "0.5" before "f3", the second is not even looked at until time 0.5 is reached.
void ScriptedInputBackend::Poll(double unscaled_time, int frame, InputEventQueue& out) {
  while (next_ < events_.size()) {
    const ScriptEvent& next = events_[next_];
    bool due = next.by_frame ? frame >= next.frame : unscaled_time + kTimeTolerance >= next.time;
    if (!due) break;
    out.Push(next.event);
    // Noted at delivery, not at load, so the answer is about touches already played. Each one
    // overwrites the finger's entry and the shared -1 entry.
    if (next.event.type == InputEventType::kTouchDown)
      touch_lines_[next.event.finger_id] = touch_lines_[-1] = next.line;
    else if (next.event.type == InputEventType::kMouseDown && next.event.button == 0)
      touch_lines_[0] = touch_lines_[-1] = next.line;
    ++next_;
  }
}

std::string ScriptedInputBackend::WhereTouchCameFrom(int finger_id) const {
  auto it = touch_lines_.find(finger_id);
  if (it == touch_lines_.end()) return std::string();
  return Str(source_name_, ":", it->second);
}

}  // namespace engine
