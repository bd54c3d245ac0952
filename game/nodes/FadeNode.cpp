#include "game/nodes/FadeNode.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "game/core/FadeManager.h"

namespace cindral {

FadeNode::FadeNode() = default;

FadeNode::~FadeNode() = default;

void FadeNode::FadeIn(float time, const engine::Color& colour) {
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) {
    engine::Log::Error("Fade Screen Action: there is no fade manager; the fade in is skipped");
    return;
  }
  ++fades_started_;
  block_.Want();
  // The manager outlives graphs: the callback must not reach a node that has gone.
  engine::Ref<FadeNode> self(this);
  fade->FadeIn(
      [self] {
        if (FadeNode* node = self.Get()) node->OnFadeInFinished();
      },
      false, nullptr, time);
}

void FadeNode::FadeOut(float time, const engine::Color& colour) {
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) {
    engine::Log::Error("Fade Screen Action: there is no fade manager; the fade out is skipped");
    return;
  }
  ++fades_started_;
  block_.Want();
  engine::Ref<FadeNode> self(this);
  fade->FadeOut(
      [self] {
        if (FadeNode* node = self.Get()) node->OnFadeOutFinished();
      },
      false, nullptr, colour, time);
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

void FadeNode::OnEnable() { block_.SetOwnerActive(true); }

void FadeNode::OnDisable() { block_.SetOwnerActive(false); }

void FadeNode::OnDestroy() { block_.Release(); }

void FadeNode::RegisterType(engine::TypeBuilder<FadeNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
