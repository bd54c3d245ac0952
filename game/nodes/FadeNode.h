#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/InputBlockHold.h"

namespace cindral {

// The "Fade Screen Action" node: fades the screen through the fade manager and holds one input
// block from the start of a fade until its completion raises Fade In Finished or Fade Out
// Finished. The block is also let go while the owner is disabled, when the node goes, and when
// another caller's fade replaces the node's completion callback on the manager (the node's
// event will then never come, and input must not stay blocked for good).
class FadeNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Fade Screen Action";
  static constexpr const char* kDescription = "Fade the screen";
  static constexpr const char* kCategory = "Actions/Cindral";

  FadeNode();
  ~FadeNode() override;

  // Sockets "Time" ("How long the fade should take") and "Colour" ("Colour to fade to"); the
  // fade in does not use the colour.
  void FadeIn(float time, const engine::Color& colour = engine::Color::Black());
  void FadeOut(float time, const engine::Color& colour = engine::Color::Black());

  bool Out() const { return true; }

  engine::Event<engine::EventArgs> FadeInFinished;
  engine::Event<engine::EventArgs> FadeOutFinished;

  bool HoldsBlock() const { return block_.IsHeld(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Inputs FadeIn and FadeOut (Time, Colour); output Out; its two finished events.

  static void DescribeSockets(engine::NodeAdapter<FadeNode>& a);

  static void RegisterType(engine::TypeBuilder<FadeNode>& t);

 private:
  struct PendingFade;

  // Counts the fade and takes the block; null (logged) when there is no fade manager.
  std::shared_ptr<PendingFade> BeginFade(const char* which, void (FadeNode::*finished)());

  void OnFadeInFinished();
  void OnFadeOutFinished();
  void OnFadeDropped(int fade);

  InputBlockHold block_;
  int fades_started_ = 0;
};

}  // namespace cindral
