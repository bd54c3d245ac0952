#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {

// The lookup of the scene's script master object: among the active objects named kObjectName
// that carry a ScriptMasterComponent, the one marked primary, else the first found. The answer
// is cached until that object is destroyed; while there is none, every call searches again.
class ScriptMaster {
 public:
  static constexpr std::string_view kObjectName = "_ScriptMaster";

  static GameObject* Find();
  static void ClearCache();
};

}  // namespace engine
