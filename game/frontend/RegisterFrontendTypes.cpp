#include "game/frontend/RegisterFrontendTypes.h"

#include "game/frontend/LocalizationCategorySet.h"
#include "game/frontend/LocalizationSourceAsset.h"

namespace cindral {

void RegisterFrontendTypes(engine::TypeRegistry& registry) {
  registry.Register<LocalizationCategorySet>("LocalizationCategorySet");
  registry.Register<LocalizationSourceAsset>("LocalizationSourceAsset");
}

}  // namespace cindral
