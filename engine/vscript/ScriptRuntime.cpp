#include "engine/vscript/ScriptRuntime.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void ScriptRuntime::Log(std::string_view message, int level) {
  if (level < kInfo || level > kError) return;
  ::engine::Log::Write(static_cast<LogLevel>(level), Str(kLogTag, message));
}

}  // namespace engine
