/*
 * Shifts the edge offsets of a RectTransform while the inset layout is on, either by the device
 * settings or by a stored preference. Start remembers the authored offsets, and Apply works from
 * those, not from the current ones. SwitchAll stores the preference and then re-applies the
 * elements that have started.
 */
#include "game/scenefx/screen/InsetAnchors.h"

#include "engine/base/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

engine::RectTransform* InsetAnchors::FindRect() {
  if (rect_.Get() == nullptr) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

void InsetAnchors::Start() {
  engine::RectTransform* rect = FindRect();
  if (rect == nullptr) {
    engine::Log::Error("InsetAnchors needs a RectTransform on its object; the layout is left alone",
                       this);
    return;
  }
  // These must be read before the first Apply, or shifted edges would be taken for the originals.
  start_offset_min_ = rect->OffsetMin();
  start_offset_max_ = rect->OffsetMax();
  started_ = true;
  if (GraphicsQualitySettings::Current().inset_layout ||
      engine::PlayerPrefs::GetInt(kPreferenceKey, 0) == 1) {
    Apply(true);
  }
}

void InsetAnchors::Apply(bool on) {
  engine::RectTransform* rect = FindRect();
  if (rect == nullptr) {
    engine::Log::Error("InsetAnchors has no RectTransform to move", this);
    return;
  }
  // Beginning again from the start edges keeps repeated calls from adding up, and with on false
  // restores them.
  engine::Vector2 offset_min = start_offset_min_;
  engine::Vector2 offset_max = start_offset_max_;
  if (on) {
    if (mode_ == kSubtract) {
      offset_min = offset_min - offset_min_shift_;
      offset_max = offset_max - offset_max_shift_;
    } else {
      offset_min = offset_min + offset_min_shift_;
      offset_max = offset_max + offset_max_shift_;
    }
  }
  rect->SetOffsetMin(offset_min);
  rect->SetOffsetMax(offset_max);
}

void InsetAnchors::SwitchAll(bool on) {
  engine::PlayerPrefs::SetInt(kPreferenceKey, on ? 1 : 0);
  for (InsetAnchors* inset : engine::FindObjectsOfType<InsetAnchors>(true)) {
    // An unstarted element has no remembered edges yet; moving it now would make its Start
    // remember the wrong ones.
    if (inset->started_) inset->Apply(on);
  }
}

void InsetAnchors::RegisterType(engine::TypeBuilder<InsetAnchors>& t) {
  t.Base<engine::Behaviour>()
      .Field("mode", &InsetAnchors::mode_)
      .Field("offsetMinShift", &InsetAnchors::offset_min_shift_)
      .Field("offsetMaxShift", &InsetAnchors::offset_max_shift_);
}

}  // namespace cindral
