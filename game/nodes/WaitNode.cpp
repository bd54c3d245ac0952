#include "game/nodes/WaitNode.h"

#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "engine/vscript/ScriptRuntime.h"

namespace cindral {

WaitNode::WaitNode() = default;

WaitNode::~WaitNode() = default;

void WaitNode::In(float duration, bool single_frame, bool block_input) {
  immediate_ = true;
  after_delay_ = false;
  stopped_ = false;
  stop_requested_ = false;
  stop_reported_ = false;
  single_frame_ = single_frame;
  remaining_ = single_frame ? 1.0f : duration;
  if (duration < 0.0f) {
    engine::ScriptRuntime::Log(
        engine::Str("QMDelay: negative duration ", duration, "; a timed delay never fires"),
        engine::ScriptRuntime::kInfo);
  }
  // A block still held from an unfinished delay stays the one block.
  if (block_input && (remaining_ > 0.0f || single_frame_)) block_.Want();
}

void WaitNode::Stop(float duration, bool single_frame, bool block_input) {
  stop_requested_ = true;
  stop_reported_ = false;
  // The relay reads the outputs right after this: a delay that ended earlier this frame has
  // already run what follows it, and must not run it again for the stop.
  after_delay_ = false;
  immediate_ = false;
}

bool WaitNode::Update() {
  after_delay_ = false;
  immediate_ = false;
  stopped_ = false;
  if (stop_requested_ && !stop_reported_) {
    stop_reported_ = true;
    stopped_ = true;
    EndBlock();
    return true;
  }
  if (single_frame_ && !stop_requested_) {
    if (remaining_ > 0.0f) {
      remaining_ = -1.0f;
      return true;
    }
    after_delay_ = true;
    single_frame_ = false;
    EndBlock();
    return true;
  }
  if (remaining_ < 0.0f || stop_requested_) {
    // Nothing left to fire: a block kept from an earlier In must not outlive the delay.
    EndBlock();
    return false;
  }
  remaining_ -= engine::Time::DeltaTime();
  if (remaining_ >= 0.0f) return true;
  after_delay_ = true;
  EndBlock();
  return true;
}

void WaitNode::OnEnable() { block_.SetOwnerActive(true); }

void WaitNode::OnDisable() { block_.SetOwnerActive(false); }

void WaitNode::OnDestroy() { block_.Release(); }

void WaitNode::DescribeSockets(engine::NodeAdapter<WaitNode>& a) {
  int duration = a.Socket("Duration", 1.0f);
  int single_frame = a.Socket("Single Frame", false);
  int block_input = a.Socket("Block Input", true);
  a.Input("In",
          [=](WaitNode& n, const engine::SocketValues& s) {
            n.In(s.Float(duration), s.Bool(single_frame), s.Bool(block_input));
          })
      .Input("Stop",
             [=](WaitNode& n, const engine::SocketValues& s) {
               n.Stop(s.Float(duration), s.Bool(single_frame), s.Bool(block_input));
             })
      .Output("Out", &WaitNode::Immediate)
      .Output("After Delay", &WaitNode::AfterDelay)
      .Output("Stopped", &WaitNode::Stopped)
      .Driven([](WaitNode& n) { return n.Update(); });
}

void WaitNode::RegisterType(engine::TypeBuilder<WaitNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
