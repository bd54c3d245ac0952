/*
 * Keeps one visibility flag on the object's VisibilityController in step with the eyepiece. Start
 * subscribes the eyepiece's events and the lens events to the same two handlers, which drop events
 * of other lenses through Concerns() and pass the rest to SetVisible(). OnEnable feeds the same
 * handlers with the present state. The flag is written under the key typeid(GogglesVisibility),
 * which Awake and RegisterType both register.
 */
#include "game/playeraids/GogglesVisibility.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void GogglesVisibility::Awake() {
  visibility_controller_ = GetComponent<VisibilityController>();
  VisibilityController::RegisterKey(typeid(GogglesVisibility), false);
}

void GogglesVisibility::Start() {
  if (GogglesController* goggles = GogglesController::Instance()) {
    activated_ = goggles->Activated.Add(this, &GogglesVisibility::OnGogglesOn);
    lens_activated_ = goggles->LensActivated.Add(this, &GogglesVisibility::OnGogglesOn);
    deactivated_ = goggles->Deactivated.Add(this, &GogglesVisibility::OnGogglesOff);
    lens_deactivated_ = goggles->LensDeactivated.Add(this, &GogglesVisibility::OnGogglesOff);
  } else {
    engine::Log::Warning(engine::Str("No eyepiece in the scene for the eyepiece visibility of ",
                                     GetGameObject()->Name()),
                         this);
  }
  // Begins as with the eyepiece off: turn_on_ true hides the object, false shows it. Without a
  // controller this state stays, as no handler is subscribed.
  SetVisible(!turn_on_);
}

void GogglesVisibility::OnEnable() {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) return;
  // The selected lens takes the place of an event's: a component following Red acts if Red is
  // selected and keeps its state if another lens is.
  GogglesEventArgs present{goggles->SelectedLensName()};
  if (goggles->IsActive()) {
    OnGogglesOn(goggles, present);
  } else {
    OnGogglesOff(goggles, present);
  }
}

void GogglesVisibility::OnDestroy() {
  // The events are members of the GogglesController, so the subscriptions are removed only while
  // there is one.
  if (GogglesController::Instance() == nullptr) return;
  activated_.Remove();
  deactivated_.Remove();
  lens_activated_.Remove();
  lens_deactivated_.Remove();
}

void GogglesVisibility::OnGogglesOn(engine::Object*, const GogglesEventArgs& args) {
  if (Concerns(args)) SetVisible(turn_on_);
}

void GogglesVisibility::OnGogglesOff(engine::Object*, const GogglesEventArgs& args) {
  if (Concerns(args)) SetVisible(!turn_on_);
}

bool GogglesVisibility::Concerns(const GogglesEventArgs& args) const {
  return lens_name_.empty() || lens_name_ == args.LensName();
}

void GogglesVisibility::SetVisible(bool visible) {
  // Looked up again while missing: it may have been added after this component woke.
  if (!visibility_controller_) visibility_controller_ = GetComponent<VisibilityController>();
  VisibilityController* controller = visibility_controller_.Get();
  if (controller == nullptr) {
    // SetVisible runs for each event that concerns the object, so the flag keeps the error to one
    // per component.
    if (!missing_controller_logged_) {
      missing_controller_logged_ = true;
      engine::Log::Error(engine::Str("The eyepiece visibility of ", GetGameObject()->Name(),
                                     " has no VisibilityController; it changes nothing"),
                         this);
    }
    return;
  }
  controller->SetVisible(visible, typeid(GogglesVisibility));
}

void GogglesVisibility::RegisterType(engine::TypeBuilder<GogglesVisibility>& t) {
  VisibilityController::RegisterKey(typeid(GogglesVisibility), false);
  t.Base<engine::Behaviour>()
      .Field("turnOn", &GogglesVisibility::turn_on_)
      .Field("lensName", &GogglesVisibility::lens_name_);
}

}  // namespace cindral
