/*
 * Ties a client's registration with the current World's GuiSystem to its own lifetime.
 */
#include "engine/ui/GuiClient.h"

#include "engine/scene/World.h"
#include "engine/ui/GuiSystem.h"

namespace engine {

GuiClient::GuiClient() {
  if (World* world = World::Current()) world->Module<GuiSystem>().AddClient(this);
}

GuiClient::~GuiClient() {
  if (system_ != nullptr) system_->RemoveClient(this);
}

}  // namespace engine
