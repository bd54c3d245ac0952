#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/save/SaveableBehaviour.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

// The saved record of a fader: the value it stands at. It extends the puzzle items' record,
// whose own fields it leaves at their defaults.
struct MaterialFloatFaderState : PuzzleItemState {
  float value = 0.0f;

  static void RegisterFields(SavedStateBuilder<MaterialFloatFaderState>& b) {
    b.Base<PuzzleItemState>().Field("Value", &MaterialFloatFaderState::value);
  }
};

// Fades one float of a material up to Maximum and back down to 0 at Rate per second, for
// glows that come and go. It writes the editable copy of its MaterialInstanceSlot and, back at
// 0, puts the rest material into the slot so the copy is no longer drawn. It runs only while
// fading; the value is saved.
class MaterialFloatFader : public SaveableBehaviour {
 public:
  static constexpr int kFadedIn = 0;
  static constexpr int kFadedOut = 1;
  static constexpr int kFadingIn = 2;
  static constexpr int kFadingOut = 3;

  // The shader float the fader drives.
  static constexpr const char* kPropertyName = "_GlowAmount";

  void Awake() override;
  void Update() override;

  // Both may be called in any state; a running fade turns round from the current value.
  void FadeIn();
  void FadeOut();

  float Value() const { return value_; }
  int FadeState() const { return fade_state_; }

  void SetRate(float rate) { rate_ = rate; }
  void SetMaximum(float maximum) { maximum_ = maximum; }
  void SetRestMaterial(engine::Material* material) { rest_material_ = material; }
  void SetMaterialSlot(MaterialInstanceSlot* slot) { material_slot_ = slot; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<MaterialFloatFader>& t);

 private:
  // Writes the value to the slot's editable material; logged once when there is no slot.
  void Write();

  float rate_ = 1.0f;
  float maximum_ = 0.5f;
  engine::Ref<engine::Material> rest_material_;
  engine::Ref<MaterialInstanceSlot> material_slot_;

  float value_ = 0.0f;
  int property_id_ = -1;
  int fade_state_ = kFadedOut;
  bool missing_slot_logged_ = false;
};

}  // namespace cindral
