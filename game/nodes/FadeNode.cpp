#include "game/nodes/FadeNode.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "game/core/FadeManager.h"

namespace cindral {

// Rides in the completion callback handed to the fade manager. When the manager drops the
// callback without running it (a later fade brought its own), this lets the node go of its
// block.
struct FadeNode::PendingFade {
  engine::Ref<FadeNode> node;
  int fade = 0;
  bool ran = false;
  void (FadeNode::*finished)() = nullptr;

  void Finish() {
    ran = true;
    if (FadeNode* n = node.Get()) (n->*finished)();
  }

  ~PendingFade() {
    if (ran) return;
    if (FadeNode* n = node.Get()) n->OnFadeDropped(fade);
  }
};

FadeNode::FadeNode() = default;

FadeNode::~FadeNode() = default;

std::shared_ptr<FadeNode::PendingFade> FadeNode::BeginFade(const char* which,
                                                           void (FadeNode::*finished)()) {
  if (FadeManager::Instance() == nullptr) {
    engine::Log::Error(engine::Str("Fade Screen Action: there is no fade manager; the fade ", which,
                                   " is skipped"));
    return nullptr;
  }
  ++fades_started_;
  block_.Want();
  // The manager outlives graphs: the callback must not reach a node that has gone.
  auto pending = std::make_shared<PendingFade>();
  pending->node = this;
  pending->fade = fades_started_;
  pending->finished = finished;
  return pending;
}

void FadeNode::FadeIn(float time, const engine::Color& colour) {
  auto pending = BeginFade("in", &FadeNode::OnFadeInFinished);
  if (pending == nullptr) return;
  FadeManager::Instance()->FadeIn([pending] { pending->Finish(); }, false, nullptr, time);
}

void FadeNode::FadeOut(float time, const engine::Color& colour) {
  auto pending = BeginFade("out", &FadeNode::OnFadeOutFinished);
  if (pending == nullptr) return;
  FadeManager::Instance()->FadeOut([pending] { pending->Finish(); }, false, nullptr, colour, time);
}

void FadeNode::OnFadeInFinished() {
  int started = fades_started_;
  FadeInFinished.Invoke(this, engine::EventArgs{});
  // A handler that chained the next fade keeps the block for it.
  if (fades_started_ == started) block_.Release();
}

void FadeNode::OnFadeOutFinished() {
  int started = fades_started_;
  FadeOutFinished.Invoke(this, engine::EventArgs{});
  if (fades_started_ == started) block_.Release();
}

void FadeNode::OnFadeDropped(int fade) {
  // A later fade of this node replaced it: that one carries the block on.
  if (fade != fades_started_) return;
  if (block_.IsWanted()) {
    engine::Log::Warning(
        "Fade Screen Action: another fade replaced this node's before it ended; its finished "
        "event will not come and input is released");
  }
  block_.Release();
}

void FadeNode::OnEnable() { block_.SetOwnerActive(true); }

void FadeNode::OnDisable() { block_.SetOwnerActive(false); }

void FadeNode::OnDestroy() { block_.Release(); }

void FadeNode::RegisterType(engine::TypeBuilder<FadeNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void FadeNode::DescribeSockets(engine::NodeAdapter<FadeNode>& a) {
  int time = a.Socket("Time", 1.0f);
  int colour = a.Socket("Colour", engine::Color::Black());
  auto colour_of = [colour](const engine::SocketValues& s) {
    return s.At(colour).Get<engine::Color>(engine::Color::Black());
  };
  a.Input("FadeIn", [=](FadeNode& n,
                        const engine::SocketValues& s) { n.FadeIn(s.Float(time), colour_of(s)); })
      .Input("FadeOut",
             [=](FadeNode& n, const engine::SocketValues& s) {
               n.FadeOut(s.Float(time), colour_of(s));
             })
      .Output("Out", &FadeNode::Out)
      .Raises("FadeInFinished", &FadeNode::FadeInFinished)
      .Raises("FadeOutFinished", &FadeNode::FadeOutFinished);
}

}  // namespace cindral
