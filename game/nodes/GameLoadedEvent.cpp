#include "game/nodes/GameLoadedEvent.h"

#include "engine/base/Log.h"
#include "game/save/SaveManager.h"

namespace cindral {

GameLoadedEvent::GameLoadedEvent() = default;

GameLoadedEvent::~GameLoadedEvent() = default;

void GameLoadedEvent::OnEnable() {
  SaveManager* manager = SaveManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error("Game Loaded Event enabled with no save manager; it will not fire", this);
    return;
  }
  Unsubscribe();
  game_loaded_ = manager->GameLoaded.Add(this, &GameLoadedEvent::OnGameLoaded);
  dev_save_loaded_ = manager->DevSaveLoaded.Add(this, &GameLoadedEvent::OnDevSaveLoaded);
  subscribed_ = true;
}

void GameLoadedEvent::OnDisable() { Unsubscribe(); }

// The save manager outlives the scene; a handler must not stay behind on it.
void GameLoadedEvent::OnDestroy() { Unsubscribe(); }

void GameLoadedEvent::Unsubscribe() {
  // Removing through the handles is safe after the manager has gone.
  game_loaded_.Remove();
  dev_save_loaded_.Remove();
  subscribed_ = false;
}

void GameLoadedEvent::OnGameLoaded(engine::Object* sender, const engine::EventArgs& args) {
  Raise(GameLoaded);
}

void GameLoadedEvent::OnDevSaveLoaded(engine::Object* sender, const engine::EventArgs& args) {
  Raise(DevSaveLoaded);
}

void GameLoadedEvent::RegisterType(engine::TypeBuilder<GameLoadedEvent>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
