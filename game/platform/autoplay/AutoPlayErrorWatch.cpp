/*
 * Listens to the log through a sink and copies the first error's message, source and running step,
 * so that they can be read long after the line was logged. The running step is one value shared by
 * the whole process, with its own mutex, since it may be set on one thread while a line is logged
 * on another.
 */
#include "game/platform/autoplay/AutoPlayErrorWatch.h"

#include "engine/base/StringUtil.h"
#include "engine/vscript/ScriptRuntime.h"

namespace cindral {

using engine::Str;

namespace {

std::mutex g_step_mutex;
std::string g_running_step;

}  // namespace

void AutoPlayErrorWatch::SetRunningStep(std::string step) {
  std::lock_guard<std::mutex> lock(g_step_mutex);
  g_running_step = std::move(step);
}

std::string AutoPlayErrorWatch::RunningStep() {
  std::lock_guard<std::mutex> lock(g_step_mutex);
  return g_running_step;
}

AutoPlayErrorWatch::AutoPlayErrorWatch() {
  sink_id_ = engine::Log::AddSink([this](const engine::LogEntry& entry) {
    if (entry.level != engine::LogLevel::kError) return;
    // Read before mutex_ is taken, so the two locks are never held together and cannot deadlock.
    std::string step = RunningStep();
    std::lock_guard<std::mutex> lock(mutex_);
    // Later errors change nothing, so message, source and step stay those of one line.
    if (has_error_) return;
    has_error_ = true;
    message_ = entry.message;
    source_ = SourceOf(entry);
    step_ = std::move(step);
  });
}

// The sink captures this, so it must be removed before the members go.
AutoPlayErrorWatch::~AutoPlayErrorWatch() { engine::Log::RemoveSink(sink_id_); }

bool AutoPlayErrorWatch::HasError() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return has_error_;
}

std::string AutoPlayErrorWatch::FirstMessage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return message_;
}

std::string AutoPlayErrorWatch::FirstOrigin() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!has_error_) return std::string();
  std::string from = source_.empty() ? std::string("no named object or graph") : source_;
  std::string during =
      step_.empty() ? std::string("with no automated-play step running") : Str("during ", step_);
  return Str(from, ", ", during);
}

std::string AutoPlayErrorWatch::SourceOf(const engine::LogEntry& entry) {
  if (!entry.context.empty()) return Str("the object '", entry.context, "'");
  // The graph runtime's lines read "[Graph] Graph 'Name': ...".
  std::string lead = Str(engine::ScriptRuntime::kLogTag, "Graph '");
  if (!engine::StartsWith(entry.message, lead)) return std::string();
  // The search starts past the opening quote: in "[Graph] Graph 'Foyer': broken" the name is the
  // five characters from there to the next quote. A missing closing quote or an empty name gives
  // no source.
  size_t end = entry.message.find('\'', lead.size());
  if (end == std::string::npos || end == lead.size()) return std::string();
  return Str("the graph '", entry.message.substr(lead.size(), end - lead.size()), "'");
}

}  // namespace cindral
