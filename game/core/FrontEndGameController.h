#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

class ControlManagerBase;

// Prepares the front-end scene at start: the layout that fits the screen (wide, or 4:3) is
// switched on and gets the platform's touch back-end, picking only the front end's layer.
class FrontEndGameController : public engine::Behaviour {
 public:
  static constexpr int kPickLayerMask = 1;
  static constexpr float kWideAspect = 1.5f;
  static constexpr float kWideTolerance = 0.01f;

  static bool IsWideAspect(float aspect);

  void Start() override;
  // A development switch: swaps the two layouts and moves the touch back-end to the new one.
  void SwitchLayout();

  engine::GameObject* ActiveLayout() const { return active_layout_.Get(); }
  ControlManagerBase* GetControlManager() const;
  void SetAnchors(engine::Transform* wide, engine::Transform* standard);

  static void RegisterType(engine::TypeBuilder<FrontEndGameController>& t);

 private:
  void Activate(engine::Transform* chosen, engine::Transform* other, bool wide);

  engine::Ref<engine::Transform> wide_anchor_;
  engine::Ref<engine::Transform> standard_anchor_;
  engine::Ref<ControlManagerBase> control_manager_;
  engine::Ref<engine::GameObject> active_layout_;
};

}  // namespace cindral
