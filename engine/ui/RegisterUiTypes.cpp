#include "engine/ui/RegisterUiTypes.h"

#include "engine/ui/Canvas.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.RegisterEnum<RenderMode>("RenderMode",
                                    {{"ScreenSpaceOverlay", RenderMode::kScreenSpaceOverlay},
                                     {"ScreenSpaceCamera", RenderMode::kScreenSpaceCamera},
                                     {"WorldSpace", RenderMode::kWorldSpace}});
  registry.Register<Canvas>("Canvas");
}

}  // namespace engine
