#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace cindral {

// Shows (or, with hide, hides) the clip's actor for the script reason of its visibility
// controller when playback enters the clip, and undoes it when playback runs backwards over
// its start. Only while the game plays, never in a preview.
class CutsceneVisibilityClip : public engine::CutsceneClip {
 public:
  bool Hide() const { return hide_; }
  void SetHide(bool hide) { hide_ = hide; }

  std::string Info() const override;

  static void RegisterType(engine::TypeBuilder<CutsceneVisibilityClip>& t);

 protected:
  void OnEnter() override;
  void OnReverse() override;

 private:
  void SetVisible(bool visible);

  bool hide_ = false;
};

}  // namespace cindral
