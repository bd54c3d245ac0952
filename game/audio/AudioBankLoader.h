#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioBank.h"

namespace cindral {

// Keeps its banks registered with the audio manager while it is enabled, so that a scene's
// events sound only while the scene is loaded. Each registration rebuilds the banks' event
// maps, which restarts their events' play gates.
class AudioBankLoader : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<AudioBank>>& Banks() const { return banks_; }
  void SetBanks(std::vector<engine::Ref<AudioBank>> banks) { banks_ = std::move(banks); }
  bool IsRegistered() const { return is_registered_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType(engine::TypeBuilder<AudioBankLoader>& t);

 private:
  // Without an audio manager nothing is registered and the next enable tries again.
  void Register();
  void Unregister();

  std::vector<engine::Ref<AudioBank>> banks_;
  bool is_registered_ = false;
};

}  // namespace cindral
