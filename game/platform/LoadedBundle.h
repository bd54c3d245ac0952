#pragma once

#include "engine/base/Ref.h"
#include "engine/io/AssetBundle.h"

namespace cindral {

// A bundle whose folder the bundle manager has read.
struct LoadedBundle {
  engine::Ref<engine::AssetBundle> bundle;
};

}  // namespace cindral
