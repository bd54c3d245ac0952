/*
 * Clearing the cache adds to a counter, records a command and writes a message.
 */
#include "engine/render/Handheld.h"

#include "engine/base/Log.h"
#include "engine/render/GraphicsLog.h"

namespace engine {

namespace {
// Kept apart from GraphicsLog, which is emptied each frame, so the count lasts with the World.
struct ShaderCacheState : WorldModule {
  int clears = 0;
};
}  // namespace

void Handheld::ClearShaderCache() {
  if (World* world = World::Current()) ++world->Module<ShaderCacheState>().clears;
  GraphicsLog::Record(GraphicsCommandKind::kShaderCacheClear);
  Log::Info("The shader cache was cleared");
}

int Handheld::ShaderCacheClearCount() {
  World* world = World::Current();
  const ShaderCacheState* state =
      world != nullptr ? world->FindModule<ShaderCacheState>() : nullptr;
  // Without a World or a counter the answer is 0.
  return state != nullptr ? state->clears : 0;
}

}  // namespace engine
