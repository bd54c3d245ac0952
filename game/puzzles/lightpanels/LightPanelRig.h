#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/lightpanels/LightPanelSpinner.h"

namespace cindral {

// The animated rig of a light panel: what it shows once solved, its glow and two spinners. The
// panel scrubs the Animation on the rig's object.
class LightPanelRig : public engine::Behaviour {
 public:
  VisibilityController* SolvedObject() const { return solved_object_.Get(); }
  void SetSolvedObject(VisibilityController* shown) { solved_object_ = shown; }
  engine::Renderer* GlowRenderer() const { return glow_renderer_.Get(); }
  void SetGlowRenderer(engine::Renderer* renderer) { glow_renderer_ = renderer; }
  LightPanelSpinner* SpinnerA() const { return spinner_a_.Get(); }
  LightPanelSpinner* SpinnerB() const { return spinner_b_.Get(); }
  void SetSpinners(LightPanelSpinner* a, LightPanelSpinner* b) {
    spinner_a_ = a;
    spinner_b_ = b;
  }

  static void RegisterType(engine::TypeBuilder<LightPanelRig>& t);

 private:
  engine::Ref<VisibilityController> solved_object_;
  engine::Ref<engine::Renderer> glow_renderer_;
  engine::Ref<LightPanelSpinner> spinner_a_;
  engine::Ref<LightPanelSpinner> spinner_b_;
};

}  // namespace cindral
