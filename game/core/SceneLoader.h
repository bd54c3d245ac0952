#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// The persistent scene loader that performs every scene change. This holds what the save and
// audio systems read of it; the controller issue builds the scene changes themselves.
class SceneLoader : public engine::Behaviour {
 public:
  // The value of the destination when no scene change is pending.
  static constexpr int kNoDestination = 2;

  static SceneLoader* Instance();

  void Awake() override;
  void OnDestroy() override;

  // True when the game scene was started directly, without the front end.
  bool DirectStart() const { return direct_start_; }
  void SetDirectStart(bool direct) { direct_start_ = direct; }
  // True while a scene change is pending.
  bool HasDestination() const { return destination_ != kNoDestination; }
  int Destination() const { return destination_; }
  int EntryReason() const { return entry_reason_; }
  void SetEntryReason(int reason) { entry_reason_ = reason; }

  static void RegisterType(engine::TypeBuilder<SceneLoader>& t);

 protected:
  void SetDestination(int destination) { destination_ = destination; }

 private:
  bool direct_start_ = false;
  int destination_ = kNoDestination;
  int entry_reason_ = 0;
};

}  // namespace cindral
