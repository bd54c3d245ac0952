/*
 * Forwards the static keyboard calls to the current World's TextSystem, looked up anew on each
 * call, so that the state follows the World and nothing is kept here.
 */
#include "engine/text/TouchScreenKeyboard.h"

#include "engine/text/TextSystem.h"

namespace engine {

bool TouchScreenKeyboard::HideInput() {
  TextSystem* system = TextSystem::Current();
  return system != nullptr && system->HideInput();
}
void TouchScreenKeyboard::SetHideInput(bool hide) {
  if (TextSystem* system = TextSystem::Current()) system->SetHideInput(hide);
}
bool TouchScreenKeyboard::Visible() {
  TextSystem* system = TextSystem::Current();
  return system != nullptr && system->KeyboardVisible();
}
void TouchScreenKeyboard::Open(const std::string& text) {
  if (TextSystem* system = TextSystem::Current()) system->OpenKeyboard(text);
}

}  // namespace engine
