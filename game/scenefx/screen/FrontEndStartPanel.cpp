#include "game/scenefx/screen/FrontEndStartPanel.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "game/frontend/MainMenu.h"

namespace cindral {

void FrontEndStartPanel::Show(MainMenu* menu) {
  menu_ = menu;
  GetGameObject()->SetActive(true);
}

void FrontEndStartPanel::OnStartPressed() {
  if (MainMenu* menu = menu_.Get()) {
    menu->GoToSlotSelect();
  } else {
    engine::Log::Error("FrontEndStartPanel: no menu to go to the slot list", this);
  }
}

void FrontEndStartPanel::Update() {
  // A held key, not its edge: the panel quits in any frame the key is down.
  if (engine::Input::GetKey(kBackKey)) engine::Application::Quit();
}

void FrontEndStartPanel::RegisterType(engine::TypeBuilder<FrontEndStartPanel>& t) {
  t.Base<engine::Behaviour>().Message("OnStartPressed", &FrontEndStartPanel::OnStartPressed);
}

}  // namespace cindral
