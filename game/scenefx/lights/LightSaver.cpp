/*
 * Copies a light's enabled flag and render mode into a saved record and back. SaveState and
 * LoadState look up the light on the object at each call and do nothing if it is missing or the
 * record is of another type.
 */
#include "game/scenefx/lights/LightSaver.h"

#include "engine/render/Light.h"

namespace cindral {

void LightSaverState::RegisterFields(SavedStateBuilder<LightSaverState>& b) {
  // These names appear in the saved text, so changing one breaks the match with saves already
  // written.
  b.Base<SavedState>()
      .Field("lightEnabled", &LightSaverState::light_enabled)
      .Field("renderMode", &LightSaverState::render_mode);
}

void LightSaver::SetRenderMode(int render_mode) {
  // The light refuses values outside its modes with an error.
  if (auto* light = GetComponent<engine::Light>())
    light->SetRenderMode(static_cast<engine::LightRenderMode>(render_mode));
}

std::unique_ptr<SavedState> LightSaver::CreateSavedState() {
  return std::make_unique<LightSaverState>();
}

void LightSaver::SaveState(SavedState& state) {
  auto* record = dynamic_cast<LightSaverState*>(&state);
  auto* light = GetComponent<engine::Light>();
  // Without a light the record keeps its defaults, enabled and mode 0.
  if (record == nullptr || light == nullptr) return;
  record->light_enabled = light->Enabled();
  record->render_mode = static_cast<int>(light->RenderMode());
}

void LightSaver::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const LightSaverState*>(&state);
  auto* light = GetComponent<engine::Light>();
  if (record == nullptr || light == nullptr) return;
  // The flag is applied on its own, before the mode, so a stored mode that the light refuses does
  // not cost the flag.
  light->SetEnabled(record->light_enabled);
  SetRenderMode(record->render_mode);
}

void LightSaver::RegisterType(engine::TypeBuilder<LightSaver>& t) {
  t.Base<SaveableBehaviour>().Message("SetRenderMode", &LightSaver::SetRenderMode);
}

}  // namespace cindral
