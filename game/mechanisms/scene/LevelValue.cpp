/*
 * Keeps the stored level finite and registers it as a field named Level.
 */
#include "game/mechanisms/scene/LevelValue.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void LevelValue::SetLevel(float level) {
  // NaN and both infinities are turned away here, before level_ is touched.
  if (!std::isfinite(level)) {
    engine::Log::Warning(
        engine::Str("A non-finite level for ", GetGameObject()->Path(), " was ignored"), this);
    return;
  }
  level_ = level;
}

void LevelValue::RegisterType(engine::TypeBuilder<LevelValue>& t) {
  t.Base<engine::Behaviour>().Field("Level", &LevelValue::level_);
}

}  // namespace cindral
