/*
 * Enters two graph components in the given registry by name; repeated calls add nothing.
 */
#include "game/levels/tutorial/RegisterTutorialTypes.h"

#include "game/levels/tutorial/TUT_Eyepiece.h"
#include "game/levels/tutorial/Tutorial.h"

namespace cindral::levels {

void RegisterTutorialTypes(engine::TypeRegistry& registry) {
  // The first name answers for both, since they are registered together.
  if (registry.Find("TUT_EyepieceComponent") != nullptr) return;
  registry.Register<TUT_EyepieceComponent>("TUT_EyepieceComponent");
  registry.Register<TutorialComponent>("TutorialComponent");
}

}  // namespace cindral::levels
