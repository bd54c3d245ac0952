#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextBase.h"
#include "game/frontend/StaggeredReveal.h"

namespace cindral {

struct GameOptions;
struct LanguageRecord;

// The options panel of the front end and the pause screen: the application-wide language and
// the current slot's volume and hints. The slot is saved on close only when an option changed.
class OptionsScreen : public engine::Behaviour {
 public:
  static constexpr const char* kHintsOnKey = "Options_HintsOn";
  static constexpr const char* kHintsOffKey = "Options_HintsOff";

  void Show();
  void NextLanguage();
  void PreviousLanguage();
  void VolumeDown();
  void VolumeUp();
  void ToggleHints();
  void RefreshLabels();
  // Saves the slot record when an option changed since Show.
  void Close();

  bool Changed() const { return changed_; }
  int LanguageIndex() const { return language_index_; }

  void SetLabels(engine::TextBase* language, engine::TextBase* volume, engine::Component* hints);
  void SetOptionList(StaggeredReveal* list, engine::GameObject* removable_a,
                     engine::GameObject* removable_b, float row_shift);

  static void RegisterType(engine::TypeBuilder<OptionsScreen>& t);

 private:
  void RemoveRowsOnce();
  void StepLanguage(int step);
  void ShowLanguage(const LanguageRecord& language);
  void StepVolume(int step);
  // The current slot's options, read afresh so that a slot change leaves nothing dangling.
  static GameOptions* Options();

  engine::Ref<engine::TextBase> language_label_;
  engine::Ref<engine::TextBase> volume_label_;
  engine::Ref<engine::Component> hints_label_;
  engine::Ref<StaggeredReveal> option_list_;
  engine::Ref<engine::GameObject> removable_row_a_;
  engine::Ref<engine::GameObject> removable_row_b_;
  float row_shift_ = 0.0f;
  int language_index_ = 0;
  bool changed_ = false;
  bool rows_removed_ = false;
};

}  // namespace cindral
