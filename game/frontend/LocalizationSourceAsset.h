#pragma once

#include "engine/base/Object.h"

namespace cindral {

// Authoring asset without data or behaviour of its own; kept so stored assets of the type load.
class LocalizationSourceAsset : public engine::Object {};

}  // namespace cindral
