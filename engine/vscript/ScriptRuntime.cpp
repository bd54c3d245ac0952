#include "engine/vscript/ScriptRuntime.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void ScriptRuntime::Log(std::string_view message, int level) {
  if (level == kNothing) return;
  // Levels outside the known ones log as information.
  LogLevel as = level == kWarning ? LogLevel::kWarning
                : level == kError ? LogLevel::kError
                                  : LogLevel::kInfo;
  ::engine::Log::Write(as, Str(kLogTag, message));
}

}  // namespace engine
