#include "game/levels/tutorial/RegisterTutorialTypes.h"

#include "game/levels/tutorial/TUT_Eyepiece.h"

namespace cindral {

void RegisterTutorialTypes(engine::TypeRegistry& registry) {
  if (registry.Find("TUT_EyepieceComponent") != nullptr) return;
  registry.Register<TUT_EyepieceComponent>("TUT_EyepieceComponent");
}

}  // namespace cindral
