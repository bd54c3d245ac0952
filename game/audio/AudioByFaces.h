#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/GameEventArgs.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class Face;

// Plays the object's event source while one of its faces is current, and stops it on the
// others. Active from start unless told otherwise; level scripts switch it. The active flag is
// saved, and a restored component follows faces exactly when it is active.
class AudioByFaces : public SaveableBehaviour {
 public:
  // On: follows the controller's face changes and handles the current face at once. Off:
  // stops the source and stops following.
  void SetActive(bool active);
  bool IsActive() const { return is_active_; }

  void SetFaces(std::vector<engine::Ref<Face>> faces) { faces_ = std::move(faces); }
  void SetStartActive(bool active) { start_active_ = active; }

  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);

  void Start() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AudioByFaces>& t);

 private:
  void HandleFace(const Face* face);
  void Subscribe();
  void Unsubscribe();

  std::vector<engine::Ref<Face>> faces_;
  bool start_active_ = true;
  bool is_active_ = false;
  engine::Ref<AudioEventSource> source_;
  bool subscribed_ = false;
  bool restored_ = false;
};

}  // namespace cindral
