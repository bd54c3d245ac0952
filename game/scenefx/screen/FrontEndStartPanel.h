#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class MainMenu;

// The front end's start screen: its button leads to the slot list; while it shows, holding the
// back key quits.
class FrontEndStartPanel : public engine::Behaviour {
 public:
  static constexpr int kBackKey = 27;

  void Show(MainMenu* menu);
  void OnStartPressed();
  void Update() override;

  static void RegisterType(engine::TypeBuilder<FrontEndStartPanel>& t);

 private:
  engine::Ref<MainMenu> menu_;
};

}  // namespace cindral
