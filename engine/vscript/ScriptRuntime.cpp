#include "engine/vscript/ScriptRuntime.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/vscript/ScriptGraph.h"

namespace engine {

void ScriptRuntime::Log(std::string_view message, int level) {
  if (level == kNothing) return;
  // Levels outside the known ones log as information.
  LogLevel as = level == kWarning ? LogLevel::kWarning
                : level == kError ? LogLevel::kError
                                  : LogLevel::kInfo;
  ::engine::Log::Write(as, Str(kLogTag, message));
}

namespace {
// Graphs run on the main thread only.
const ScriptRuntime::Step* g_running_step = nullptr;
}  // namespace

const ScriptRuntime::Step* ScriptRuntime::RunningStep() { return g_running_step; }

std::string ScriptRuntime::DescribeRunningStep() {
  const Step* step = g_running_step;
  if (step == nullptr || step->graph == nullptr) return "a graph written by hand";
  return Str("graph '", step->graph->GraphName(), "', step '", step->label, "'");
}

ScriptRuntime::StepScope::StepScope(const ScriptGraph& graph, std::string_view label)
    : step_{&graph, label}, outer_(g_running_step) {
  g_running_step = &step_;
}

ScriptRuntime::StepScope::~StepScope() { g_running_step = outer_; }

}  // namespace engine
