/*
 * Compares the screen's aspect with a threshold, turns one of two layout roots on and the other
 * off, and adds a control manager to the chosen anchor's object. Activate does the switching and
 * records that object as the active layout; Start and SwitchLayout read the record afterwards to
 * place the manager. The anchors must be set before Start, which adds no manager when the chosen
 * one is null.
 */
#include "game/core/FrontEndGameController.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {

// What gets switched is the anchor's parent, not the anchor itself; an anchor without a parent
// yields null and its layout is left as it is.
engine::GameObject* LayoutRoot(engine::Transform* anchor) {
  engine::Transform* parent = anchor != nullptr ? anchor->Parent() : nullptr;
  return parent != nullptr ? parent->GetGameObject() : nullptr;
}

}  // namespace

// A 960 x 640 screen gives 1.5, which is not above the threshold but passes by the tolerance; 1024
// x 768 gives 1.33 and fails both.
bool FrontEndGameController::IsWideAspect(float aspect) {
  return aspect > kWideAspect || MathUtil::ApproxEqual(aspect, kWideAspect, kWideTolerance);
}

void FrontEndGameController::SetAnchors(engine::Transform* wide, engine::Transform* standard) {
  wide_anchor_ = wide;
  standard_anchor_ = standard;
}

ControlManagerBase* FrontEndGameController::GetControlManager() const {
  return control_manager_.Get();
}

void FrontEndGameController::Start() {
  int height = engine::Screen::Height();
  // A height of 0 gives aspect 0, hence the 4:3 layout, instead of a division by zero.
  float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / height : 0.0f;
  bool wide = IsWideAspect(aspect);
  Activate(wide ? wide_anchor_.Get() : standard_anchor_.Get(),
           wide ? standard_anchor_.Get() : wide_anchor_.Get(), wide);
  engine::GameObject* layout = active_layout_.Get();
  if (layout == nullptr) return;
  engine::RuntimePlatform platform = engine::Application::Platform();
  ControlManagerBase* manager = nullptr;
  if (platform == engine::RuntimePlatform::kIPhonePlayer ||
      platform == engine::RuntimePlatform::kAndroid) {
    manager = layout->AddComponent<ControlManagerIOS>();
  } else {
    manager = layout->AddComponent<ControlManagerPC>();
  }
  control_manager_ = manager;
  if (manager != nullptr) manager->SetLayerMask(kPickLayerMask);
}

void FrontEndGameController::Activate(engine::Transform* chosen, engine::Transform* other,
                                      bool wide) {
  engine::Log::Info(wide ? "Front end: the wide layout" : "Front end: the 4:3 layout", this);
  if (chosen == nullptr) {
    engine::Log::Error("FrontEndGameController: the chosen layout has no anchor", this);
    return;
  }
  // Off before on: if both anchors share a parent, it ends up active.
  if (engine::GameObject* root = LayoutRoot(other)) root->SetActive(false);
  if (engine::GameObject* root = LayoutRoot(chosen)) root->SetActive(true);
  active_layout_ = chosen->GetGameObject();
}

void FrontEndGameController::SwitchLayout() {
  if (!engine::Application::IsPlaying()) return;
  engine::GameObject* layout = active_layout_.Get();
  if (layout != nullptr) {
    if (ControlManagerBase* manager = control_manager_.Get()) engine::Destroy(manager);
  }
  // With no active layout this is false, so the switch goes to the wide one.
  bool now_wide = layout != nullptr && wide_anchor_ && layout == wide_anchor_->GetGameObject();
  Activate(now_wide ? standard_anchor_.Get() : wide_anchor_.Get(),
           now_wide ? wide_anchor_.Get() : standard_anchor_.Get(), !now_wide);
  if (engine::GameObject* active = active_layout_.Get())
    control_manager_ = active->AddComponent<ControlManagerIOS>();
}

void FrontEndGameController::RegisterType(engine::TypeBuilder<FrontEndGameController>& t) {
  t.Base<engine::Behaviour>()
      .Field("wideAnchor", &FrontEndGameController::wide_anchor_)
      .Field("standardAnchor", &FrontEndGameController::standard_anchor_)
      .Message("SwitchLayout", &FrontEndGameController::SwitchLayout);
}

}  // namespace cindral
