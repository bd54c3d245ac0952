/*
 * Runs the flash as a chain of two fades. In starts the white cover, whose callback OnCovered
 * raises Flash Opaque and starts the uncovering, whose callback OnUncovered raises Flash Finished.
 * duration_ carries the length from In to the second fade. Without a fade manager the chain stops
 * there with an error logged.
 */
#include "game/scenefx/nodes/ScreenFlashNode.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "game/core/FadeManager.h"

namespace cindral {

namespace {

// The fade manager outlives graphs: its callbacks must not reach a node that has gone.
FadeManager* Fades() {
  FadeManager* fades = FadeManager::Instance();
  if (fades == nullptr) engine::Log::Error("Screen flash: there is no fade manager");
  return fades;
}

}  // namespace

void ScreenFlashNode::In(float duration) {
  duration_ = duration;
  FadeManager* fades = Fades();
  if (fades == nullptr) return;
  engine::Ref<ScreenFlashNode> self(this);
  // Each fade gets half the time: the default duration of 1.0 gives 0.5 to cover and 0.5 to
  // uncover.
  fades->FadeOut(
      [self] {
        if (ScreenFlashNode* node = self.Get()) node->OnCovered();
      },
      false, nullptr, engine::Color(1, 1, 1, 1), duration_ * 0.5f);
}

void ScreenFlashNode::OnCovered() {
  // Raised before the fade back is requested, so handlers run while the screen is still covered.
  if (FlashOpaque.HasHandlers()) FlashOpaque.Invoke(this, engine::EventArgs{});
  FadeManager* fades = Fades();
  if (fades == nullptr) return;
  engine::Ref<ScreenFlashNode> self(this);
  fades->FadeIn(
      [self] {
        if (ScreenFlashNode* node = self.Get()) node->OnUncovered();
      },
      false, nullptr, duration_ * 0.5f);
}

void ScreenFlashNode::OnUncovered() {
  if (FlashFinished.HasHandlers()) FlashFinished.Invoke(this, engine::EventArgs{});
}

void ScreenFlashNode::DescribeSockets(engine::NodeAdapter<ScreenFlashNode>& a) {
  int duration = a.Socket("Duration", 1.0f);
  a.Input("In", [=](ScreenFlashNode& n, const engine::SocketValues& s) { n.In(s.Float(duration)); })
      .Output("Out", &ScreenFlashNode::Out)
      .Raises("Flash Finished", &ScreenFlashNode::FlashFinished)
      .Raises("Flash Opaque", &ScreenFlashNode::FlashOpaque);
}

void ScreenFlashNode::RegisterType(engine::TypeBuilder<ScreenFlashNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
