#include "engine/vscript/ScriptRuntime.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/vscript/GraphLogic.h"

namespace engine {

namespace {
// Steps nest: a step's input may run another graph's chain.
thread_local std::vector<const GraphLogic*> g_running_steps;
}  // namespace

std::string ScriptRuntime::CurrentStep() {
  if (g_running_steps.empty() || g_running_steps.back() == nullptr) return std::string();
  return g_running_steps.back()->Placement();
}

ScriptRuntime::StepScope::StepScope(const GraphLogic* step) { g_running_steps.push_back(step); }

ScriptRuntime::StepScope::~StepScope() { g_running_steps.pop_back(); }

void ScriptRuntime::Log(std::string_view message, int level) {
  if (level == kNothing) return;
  // Levels outside the known ones log as information.
  LogLevel as = level == kWarning ? LogLevel::kWarning
                : level == kError ? LogLevel::kError
                                  : LogLevel::kInfo;
  ::engine::Log::Write(as, Str(kLogTag, message));
}

}  // namespace engine
