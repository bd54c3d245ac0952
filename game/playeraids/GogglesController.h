#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Carries the lens name of an eyepiece event (empty for the eyepiece itself).
struct GogglesEventArgs {
  std::string lens_name;
  const std::string& LensName() const { return lens_name; }
};

// The eyepiece singleton: whether it is on, which lens is selected, whether the player may
// switch it, and its on/off and lens events. This is the part puzzle items and graphs read;
// overlays, ambient light, obtained state and saving come with the eyepiece issue.
class GogglesController : public SaveableBehaviour {
 public:
  using GogglesEventHandler = engine::Event<GogglesEventArgs>::Handler;

  // The eyepiece of the loaded game scene; null when there is none.
  static GogglesController* Instance();

  // The overlay's rendering variant for the whole process (0 low, 1 standard, 2 Metal-enhanced;
  // 1 until set), written each time the graphics settings are applied.
  static int OverlayMode();
  static void SetOverlayMode(int mode);

  void Awake() override;
  void OnDestroy() override;

  engine::Event<GogglesEventArgs> Activated;
  engine::Event<GogglesEventArgs> Deactivated;
  engine::Event<GogglesEventArgs> LensActivated;
  engine::Event<GogglesEventArgs> LensDeactivated;

  bool IsActive() const { return is_active_; }
  // Each does nothing when the eyepiece is already in that state.
  void Activate(bool play_sound);
  void Deactivate(bool play_sound);
  // Resets the overlay's reveal property on the overlay and lens materials. Faces call it when
  // the camera leaves or takes them; until the overlay exists there is nothing to reset.
  void ResetOverlayProperty();
  // The HUD button: only while toggling is allowed.
  void Toggle();
  bool AllowToggle() const { return allow_toggle_; }
  void SetToggleBlocked(bool blocked) { allow_toggle_ = !blocked; }

  // False while off. While on: true, with the selected lens's name, or no name when no lens
  // is selected.
  bool TryGetActiveLens(std::optional<std::string>& lens_name) const;

  // -1 for none; an index outside the lens list is refused with an error.
  void SelectLens(int index);
  int SelectedLensIndex() const { return selected_lens_index_; }
  std::string SelectedLensName() const;
  const std::vector<std::string>& LensNames() const { return lens_names_; }
  void SetLensNames(std::vector<std::string> names) { lens_names_ = std::move(names); }

  static void RegisterType(engine::TypeBuilder<GogglesController>& t);

 private:
  AudioEventReference on_sound_;
  AudioEventReference off_sound_;
  AudioEventReference lens_switch_sound_;
  std::vector<std::string> lens_names_;
  int selected_lens_index_ = -1;
  bool is_active_ = false;
  bool allow_toggle_ = true;
};

}  // namespace cindral
