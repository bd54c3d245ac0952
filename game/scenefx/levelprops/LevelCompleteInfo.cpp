/*
 * Gives each of the asset's texts a field name in the type registry, through which the private
 * members can be reached by name.
 */
#include "game/scenefx/levelprops/LevelCompleteInfo.h"

namespace cindral {

void LevelCompleteInfo::RegisterType(engine::TypeBuilder<LevelCompleteInfo>& t) {
  t.Field("title", &LevelCompleteInfo::title_)
      .Field("subtitle", &LevelCompleteInfo::subtitle_)
      .Field("description", &LevelCompleteInfo::description_)
      .Field("shareText", &LevelCompleteInfo::share_text_)
      .Field("imageName", &LevelCompleteInfo::image_name_)
      .Field("nextLevelName", &LevelCompleteInfo::next_level_name_);
}

}  // namespace cindral
