#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { kInfo = 0, kWarning = 1, kError = 2 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level = LogLevel::kInfo;
  std::string message;
  std::string context;  // name of the object the line is about, if any
};

// The engine log. Thread-safe: the save writer logs from its own thread.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

  // Sinks see every line; the id removes the sink again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Lines at or above this level go to stderr (the command sets kInfo; tests keep the default,
  // kError, so a failing test shows what went wrong without drowning the output).
  static void SetEchoLevel(LogLevel level);
  static void SetEchoEnabled(bool enabled);
  // Echo to stdout in plain "[level] message" form instead of stderr.
  static void SetEchoToStdout(bool to_stdout);
};

// Records the log while it lives; tests read failures through it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Messages(LogLevel level) const;
  int Count(LogLevel level) const;
  // True when a line at this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  bool Contains(std::string_view text) const;
  void Clear();
  std::string Dump() const;

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  int sink_id_ = 0;
};

}  // namespace engine
