#pragma once

#include "engine/io/ResourceRequest.h"

namespace engine {

// An asset loaded from a bundle over a frame. Done with a null asset (and Failed) when the
// bundle holds no such asset or was unloaded before the load finished.
class AssetBundleRequest : public ResourceRequest {};

}  // namespace engine
