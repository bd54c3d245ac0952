/*
 * Keeps the number of the chosen material set within the range given by the set count, and
 * registers it as a saved field.
 */
#include "game/scenefx/SaveableMaterialIndex.h"

namespace cindral {

void SaveableMaterialIndex::ApplyIndex(int index) {
  // The count starts at 0, so even index 0 is refused until a count is set.
  if (index < 0 || index >= set_count_) return;
  current_index_ = index;
}

void SaveableMaterialIndex::RegisterType(engine::TypeBuilder<SaveableMaterialIndex>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Renderers", &SaveableMaterialIndex::renderers_)
      .Field("SetCount", &SaveableMaterialIndex::set_count_)
      .Field("CurrentIndex", &SaveableMaterialIndex::current_index_,
             engine::kSerialized | engine::kSaved);
}

}  // namespace cindral
