/*
 * Saves and restores the viewer through a record of its own type. Saving copies on, solved and the
 * local height from the lift base, loading hands the same three to the base's RestoreSaved in one
 * call, and registration exposes switching and solving as messages.
 */
#include "game/scenefx/setpieces/RenderTextureCapture.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

std::unique_ptr<SavedState> RenderTextureCapture::CreateSavedState() {
  return std::make_unique<RenderTextureCaptureState>();
}

void RenderTextureCapture::SaveState(SavedState& state) {
  auto* record = dynamic_cast<RenderTextureCaptureState*>(&state);
  // A record of another type is left as it was, with no warning on this side; only loading reports
  // it.
  if (record == nullptr) return;
  record->on = Active();
  record->solved = Finished();
  record->height = GetTransform()->LocalPosition().y;
}

void RenderTextureCapture::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const RenderTextureCaptureState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning(engine::Str("The viewer '", GetGameObject()->Name(),
                                     "' was given a saved record of another kind; it is ignored"),
                         this);
    return;
  }
  RestoreSaved(record->on, record->solved, record->height);
}

void RenderTextureCapture::RegisterType(engine::TypeBuilder<RenderTextureCapture>& t) {
  t.Base<CameraMonitorLift>()
      .Message("SetPowered", &RenderTextureCapture::SetPowered)
      .Message("SetSolved", &RenderTextureCapture::SetSolved);
}

}  // namespace cindral
