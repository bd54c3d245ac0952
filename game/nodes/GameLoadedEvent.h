#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Save game loaded Event": tells a level graph that a save (Game loaded) or a developer
// save (Dev Save loaded) has been loaded, so that it can apply its state again. Subscribed to
// the save manager while enabled.
class GameLoadedEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/Game Loaded Event";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Save game loaded Event";
  static constexpr const char* kDescription = "Fires when a save game is loaded";

  GameLoadedEvent();
  ~GameLoadedEvent() override;

  engine::Event<engine::EventArgs> GameLoaded;     // output "Game loaded"
  engine::Event<engine::EventArgs> DevSaveLoaded;  // output "Dev Save loaded"

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsSubscribed() const { return subscribed_; }

  static void DescribeSockets(engine::NodeAdapter<GameLoadedEvent>& a) {
    a.Raises("Game loaded", &GameLoadedEvent::GameLoaded)
        .Raises("Dev Save loaded", &GameLoadedEvent::DevSaveLoaded);
  }
  static void RegisterType(engine::TypeBuilder<GameLoadedEvent>& t);

 private:
  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);
  void OnDevSaveLoaded(engine::Object* sender, const engine::EventArgs& args);
  void Unsubscribe();

  engine::Subscription game_loaded_;
  engine::Subscription dev_save_loaded_;
  bool subscribed_ = false;
};

}  // namespace cindral
