#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

class Face;

// The game scene's central controller. This holds what other subsystems rely on so far: the
// instance, the input-block counter, the current face and the game events; start-up, touch
// routing, face navigation and areas build on it.
class CindralController : public engine::Behaviour {
 public:
  // The controller of the game scene, or null outside it.
  static CindralController* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Raised once start-up has finished.
  engine::Event<engine::EventArgs> GameStarted;
  // Raised with the area name when an area is left.
  engine::Event<SubLevelEventArgs> SubLevelUnloaded;
  // Raised with the new face whenever a face becomes current.
  engine::Event<FaceEventArgs> FaceChanged;

  // While the counter is above 0, or a transition cutscene plays, new touches are cancelled.
  void BlockInput();
  // Never below 0.
  void UnblockInput();
  bool IsInputBlocked() const { return input_block_count_ > 0 || cutscene_playing_; }
  int InputBlockCount() const { return input_block_count_; }
  bool IsCutscenePlaying() const { return cutscene_playing_; }

  Face* CurrentFace() const;

  // Localisation keys of the cloud alert and the method that receives its answer.
  static constexpr const char* kCloudTitleKey = "ICLOUD_CONFLICT_TITLE";
  static constexpr const char* kCloudMessageKey = "ICLOUD_CONFLICT_MESSAGE";
  static constexpr const char* kCloudYesKey = "ICLOUD_CONFLICT_YES";
  static constexpr const char* kCloudNoKey = "ICLOUD_CONFLICT_NO";
  static constexpr const char* kCloudAnswerMethod = "OnCloudConflictAnswer";

  // Asks the player once when the cloud holds a more advanced copy of the current slot.
  void ShowCloudConflictPrompt();
  // The alert's answer, outside text: "true" in any case is yes, anything else no.
  void OnCloudConflictAnswer(std::string answer);
  bool IsCloudPromptShown() const { return cloud_prompt_shown_; }

  static void RegisterType(engine::TypeBuilder<CindralController>& t);

 protected:
  void SetCurrentFaceValue(Face* face);
  void SetCutscenePlaying(bool playing) { cutscene_playing_ = playing; }

 private:
  int input_block_count_ = 0;
  bool cloud_prompt_shown_ = false;
  bool cutscene_playing_ = false;
  engine::Ref<Face> current_face_;
};

}  // namespace cindral
