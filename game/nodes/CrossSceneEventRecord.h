#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"

namespace cindral {

// A fired cross-scene event and the scenes it has been delivered in (each once).
struct CrossSceneEventRecord {
  std::string event_name;
  std::vector<std::string> delivered_scenes;

  static void RegisterStruct(engine::StructBuilder<CrossSceneEventRecord>& b) {
    b.Field("Name", &CrossSceneEventRecord::event_name)
        .Field("DeliveredScenes", &CrossSceneEventRecord::delivered_scenes);
  }
};

}  // namespace cindral
