#include "game/playeraids/GogglesController.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"

namespace cindral {

namespace {
engine::Ref<GogglesController> g_instance;
}

GogglesController* GogglesController::Instance() { return g_instance.Get(); }

namespace {
int g_overlay_mode = 1;
}

int GogglesController::OverlayMode() { return g_overlay_mode; }

void GogglesController::SetOverlayMode(int mode) { g_overlay_mode = mode; }

void GogglesController::Awake() {
  SaveableBehaviour::Awake();
  if (g_instance && g_instance.Get() != this) {
    engine::Log::Warning("A second eyepiece controller woke; it replaces the first", this);
  }
  g_instance = this;
}

void GogglesController::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  if (g_instance.Get() == this) g_instance.Reset();
}

void GogglesController::Activate(bool play_sound) {
  if (is_active_) return;
  is_active_ = true;
  Activated.Invoke(this, GogglesEventArgs{});
  if (selected_lens_index_ != -1) LensActivated.Invoke(this, {SelectedLensName()});
  if (play_sound) on_sound_.PlayAttached(nullptr);
}

void GogglesController::ResetOverlayProperty() {
  // The overlay and lens materials come with the eyepiece's rendering; none to reset yet.
}

void GogglesController::Deactivate(bool play_sound) {
  if (!is_active_) return;
  is_active_ = false;
  Deactivated.Invoke(this, GogglesEventArgs{});
  if (selected_lens_index_ != -1) LensDeactivated.Invoke(this, {SelectedLensName()});
  if (play_sound) off_sound_.PlayAttached(nullptr);
}

void GogglesController::Toggle() {
  if (!allow_toggle_) return;
  if (is_active_) {
    Deactivate(true);
  } else {
    Activate(true);
  }
}

bool GogglesController::TryGetActiveLens(std::optional<std::string>& lens_name) const {
  lens_name.reset();
  if (!is_active_) return false;
  if (selected_lens_index_ != -1) lens_name = SelectedLensName();
  return true;
}

void GogglesController::SelectLens(int index) {
  if (index == selected_lens_index_) return;
  if (index < -1 || index >= static_cast<int>(lens_names_.size())) {
    engine::Log::Error(engine::Str("No eyepiece lens has the index ", index), this);
    return;
  }
  if (is_active_) {
    if (selected_lens_index_ != -1) LensDeactivated.Invoke(this, {SelectedLensName()});
    if (index != -1) LensActivated.Invoke(this, {lens_names_[index]});
  }
  selected_lens_index_ = index;
  lens_switch_sound_.PlayAttached(nullptr);
}

std::string GogglesController::SelectedLensName() const {
  if (selected_lens_index_ < 0 || selected_lens_index_ >= static_cast<int>(lens_names_.size()))
    return {};
  return lens_names_[selected_lens_index_];
}

void GogglesController::RegisterType(engine::TypeBuilder<GogglesController>& t) {
  t.Base<SaveableBehaviour>()
      .Field("OnSound", &GogglesController::on_sound_)
      .Field("OffSound", &GogglesController::off_sound_)
      .Field("LensSwitchSound", &GogglesController::lens_switch_sound_)
      .Field("Lenses", &GogglesController::lens_names_)
      .Message("Toggle", &GogglesController::Toggle);
}

}  // namespace cindral
