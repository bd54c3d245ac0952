/*
 * Picks a layout index from the current graphics settings and writes that layout's scale, and
 * where possible its anchored position, to the object's transform. Choosing and applying are
 * separate, so a caller can also apply an index directly. Lookup checks the index against the
 * list's present size, and a failed lookup ends in a warning before anything is written.
 */
#include "game/playeraids/QualityLayoutSwitcher.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/GraphicsSettingsData.h"

namespace cindral {

void QualityLayout::RegisterStruct(engine::StructBuilder<QualityLayout>& b) {
  b.Field("anchoredPosition", &QualityLayout::anchored_position)
      .Field("localScale", &QualityLayout::local_scale);
}

int QualityLayoutSwitcher::LayoutIndexFor(const GraphicsSettingsData& settings) {
  return settings.is_phone ? 1 : 0;
}

void QualityLayoutSwitcher::ApplyFromSettings() {
  Apply(LayoutIndexFor(GraphicsQualitySettings::Current()));
}

QualityLayout* QualityLayoutSwitcher::GetLayout(int index) {
  // The negative test comes first, since -1 cast to an unsigned size would become a huge index.
  if (index < 0 || index >= static_cast<int>(layouts_.size())) return nullptr;
  return &layouts_[static_cast<size_t>(index)];
}

void QualityLayoutSwitcher::Apply(int index) {
  QualityLayout* layout = GetLayout(index);
  if (layout == nullptr) {
    engine::Log::Warning(engine::Str("The layout switcher of ", GetGameObject()->Name(),
                                     " has no layout ", index, "; the layout is unchanged"),
                         this);
    return;
  }
  GetTransform()->SetLocalScale(layout->local_scale);
  // A plain transform has no anchored position, so it gets the scale alone.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
    rect->SetAnchoredPosition(layout->anchored_position);
}

void QualityLayoutSwitcher::RegisterType(engine::TypeBuilder<QualityLayoutSwitcher>& t) {
  t.Base<engine::Behaviour>().Field("layouts", &QualityLayoutSwitcher::layouts_);
}

}  // namespace cindral
