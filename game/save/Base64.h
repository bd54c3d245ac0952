#pragma once

#include "engine/io/Base64.h"

namespace cindral {

// The save file's scene data is Base64 in its XML; the engine's codec serves.
using engine::Base64;

}  // namespace cindral
