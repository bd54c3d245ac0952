/*
 * Ties the registration of a list of banks to the component's enabled state. Awake and OnEnable
 * both lead to one registration, with a flag keeping the second from repeating the first.
 */
#include "game/audio/AudioBankLoader.h"

#include "game/audio/AudioManager.h"

namespace cindral {

void AudioBankLoader::Awake() { Register(); }

void AudioBankLoader::OnEnable() {
  if (!is_registered_) Register();
}

void AudioBankLoader::OnDisable() {
  if (is_registered_) Unregister();
}

void AudioBankLoader::Register() {
  AudioManager* manager = AudioManager::Instance();
  // An empty list needs no manager and counts as registered.
  if (!banks_.empty() && manager == nullptr) return;
  for (const auto& ref : banks_) {
    AudioBank* bank = ref.Get();
    if (bank == nullptr) continue;
    bank->BuildEventMap();
    manager->RegisterBank(bank);
  }
  is_registered_ = true;
}

void AudioBankLoader::Unregister() {
  if (AudioManager* manager = AudioManager::Instance()) {
    for (const auto& ref : banks_) {
      if (AudioBank* bank = ref.Get()) manager->UnregisterBank(bank);
    }
  }
  // Cleared even when the manager is gone, so that the next enable registers again.
  is_registered_ = false;
}

void AudioBankLoader::RegisterType(engine::TypeBuilder<AudioBankLoader>& t) {
  t.Base<engine::Behaviour>().Field("Banks", &AudioBankLoader::banks_);
}

}  // namespace cindral
