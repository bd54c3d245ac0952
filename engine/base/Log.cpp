/*
 * Delivers log entries to an optional console echo and to registered sinks, and holds the counter
 * and capture helpers built on those sinks. Each entry passes through Log::Write, which flattens
 * it to one line, echoes it under the state's mutex, then calls the sinks with the mutex released.
 * The echo level limits the console alone; sinks receive every level and filter for themselves.
 * Echo lines that fail to print are counted for LogEchoLostLines.
 */
#include "engine/base/Log.h"

#include "engine/base/LogCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/base/LogContext.h"

#include "engine/base/Object.h"
#include "engine/base/OneLine.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int next_id = 1;
  bool echo = true;
  bool to_stdout = false;
  LogLevel echo_level = LogLevel::kError;
  std::function<std::string()> prefix;
  // Echo lines that failed since the last reset, with the errno of the first failure; 0 there
  // means that no error code was given.
  int lost = 0;
  int first_lost_errno = 0;
};

// Atomic because Write reads it before taking the state's mutex.
std::atomic<LogContextNamer> g_context_namer{nullptr};

LogState& State() {
  static LogState* state = new LogState();  // outlives static destructors of other objects
  return *state;
}

}  // namespace

void SetLogContextNamer(LogContextNamer namer) { g_context_namer = namer; }

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "?";
}

void Log::Info(std::string_view message, const Object* context) {
  Write(LogLevel::kInfo, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
  Write(LogLevel::kWarning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
  Write(LogLevel::kError, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  LogEntry entry;
  entry.level = level;
  // Each entry is one line: a name read from a file (an object's, a slot's) that holds a line
  // break would otherwise write a line of its own that reads as the log's.
  entry.message = OneLine(message);
  if (context != nullptr) entry.context = OneLine(context->Name());
  // The namer is asked only when the object's own name is empty. It is loaded once into a local,
  // so the pointer tested is the pointer called even if another thread changes it in between.
  if (LogContextNamer namer = g_context_namer; context != nullptr && entry.context.empty() && namer)
    entry.context = OneLine(namer(*context));
  std::vector<Sink> sinks;
  LogState& state = State();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.echo && level >= state.echo_level) {
      FILE* out = state.to_stdout ? stdout : stderr;
      // The prefix function runs with the mutex held, so it must not log or call the echo and sink
      // setters: they would lock the same mutex again.
      std::string prefix = state.prefix ? state.prefix() : std::string();
      // Cleared first so that an older error is not taken for this line's.
      errno = 0;
      int printed = entry.context.empty()
                        ? std::fprintf(out, "%s[%s] %s\n", prefix.c_str(), LogLevelName(level),
                                       entry.message.c_str())
                        : std::fprintf(out, "%s[%s] %s (%s)\n", prefix.c_str(), LogLevelName(level),
                                       entry.message.c_str(), entry.context.c_str());
      // Saved before the flush, which may overwrite errno. The flush is checked too, since a
      // buffered print can succeed and the write still fail: printed is then 0 or more, error
      // takes the flush's errno, and the line counts as lost.
      int error = printed < 0 ? errno : 0;
      if (std::fflush(out) != 0 && error == 0) error = errno;
      if (printed < 0 || error != 0) {
        if (state.lost++ == 0) state.first_lost_errno = error;
      }
    }
    // Sinks are copied under the lock and called after it is released, so a sink may itself log or
    // add and remove sinks. Such changes take effect from the next entry.
    sinks.reserve(state.sinks.size());
    for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(entry);
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer sink.
int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  int id = state.next_id++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.sinks.erase(id);
}

void Log::SetEchoLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.echo_level = level;
}

void Log::SetEchoEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.echo = enabled;
}

void Log::SetEchoToStdout(bool to_stdout) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.to_stdout = to_stdout;
}

// Gives the count of lost lines and, when there are some, the reason for the first. With none
// lost, the caller's string is left as it was.
int LogEchoLostLines(std::string* why) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (why != nullptr && state.lost > 0)
    *why =
        state.first_lost_errno != 0 ? std::strerror(state.first_lost_errno) : "the stream failed";
  return state.lost;
}

void ResetLogEchoLostLines() {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.lost = 0;
  state.first_lost_errno = 0;
}

void SetLogEchoPrefix(std::function<std::string()> prefix) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.prefix = std::move(prefix);
}

LogCounter::LogCounter(LogLevel level) : level_(level) {
  // The sink captures this, so the counter must stay at its address until the destructor removes
  // the sink. Sinks run outside the log's mutex, possibly on several threads at once, hence the
  // counter's own lock.
  sink_id_ = Log::AddSink([this](const LogEntry& entry) {
    if (entry.level < level_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // The count is 0 just for the first entry that qualifies, so later ones leave its message in
    // place.
    if (count_++ == 0) first_ = entry.message;
  });
}

LogCounter::~LogCounter() { Log::RemoveSink(sink_id_); }

int LogCounter::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

std::string LogCounter::First() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return first_;
}

LogCapture::LogCapture() {
  sink_id_ = Log::AddSink([this](const LogEntry& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(entry);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_id_); }

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level == level) out.push_back(e.message);
  return out;
}

// Counts entries of exactly this level, unlike LogCounter, which also takes those above its own.
int LogCapture::Count(LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& e : entries_)
    if (e.level == level) ++n;
  return n;
}

// The text is matched as a case-sensitive part of the message; the context is not searched.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

// One line per entry in order of arrival, such as "[error] message", without the context.
std::string LogCapture::Dump() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  for (const auto& e : entries_) {
    out += "[";
    out += LogLevelName(e.level);
    out += "] ";
    out += e.message;
    out += "\n";
  }
  return out;
}

}  // namespace engine
