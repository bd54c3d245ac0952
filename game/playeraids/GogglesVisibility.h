#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class VisibilityController;
struct GogglesEventArgs;

// Shows or hides its object with the eyepiece, through the object's VisibilityController under
// its own (unsaved) key. With a lens name it follows only that lens's events; the eyepiece's
// own events carry no lens name, so it then ignores them.
class GogglesVisibility : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnGogglesOn(engine::Object* sender, const GogglesEventArgs& args);
  void OnGogglesOff(engine::Object* sender, const GogglesEventArgs& args);

  bool TurnOn() const { return turn_on_; }
  void SetTurnOn(bool turn_on) { turn_on_ = turn_on; }
  const std::string& LensName() const { return lens_name_; }
  void SetLensName(std::string name) { lens_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<GogglesVisibility>& t);

 private:
  // False when the event names another lens than the one this object follows.
  bool Concerns(const GogglesEventArgs& args) const;
  void SetVisible(bool visible);

  bool turn_on_ = true;
  std::string lens_name_;
  engine::Ref<VisibilityController> visibility_controller_;
  engine::Subscription activated_;
  engine::Subscription deactivated_;
  engine::Subscription lens_activated_;
  engine::Subscription lens_deactivated_;
  bool missing_controller_logged_ = false;
};

}  // namespace cindral
