/*
 * Turns a graph call into a message box on the HUD and passes the box's dismissal back to the
 * graph as an event. DescribeSockets binds the In input to In, which hands the HUD a callback, and
 * that callback raises OnDismissed.
 */
#include "game/scenefx/nodes/ShowMessageNode.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

void ShowMessageNode::In(const std::string& text, float delay, int position, float dismiss_delay) {
  HudRoot* hud = HudRoot::Instance();
  if (hud == nullptr) {
    // Returning here means no callback is handed over, so On Dismissed does not follow from this
    // call.
    engine::Log::Error(engine::Str("Show Message Box: there is no HUD; '", text, "' is not shown"));
    return;
  }
  // The HUD outlives graphs: the dismissal must not reach a node that has gone.
  engine::Ref<ShowMessageNode> self(this);
  // The HUD call takes the position ahead of the delay, the reverse of In's order.
  hud->ShowMessageBox(
      text,
      [self] {
        // The reference is resolved when the callback runs, not when it is made, so a node
        // destroyed in between yields null and the event is dropped.
        ShowMessageNode* node = self.Get();
        if (node != nullptr && node->OnDismissed.HasHandlers())
          node->OnDismissed.Invoke(node, engine::EventArgs{});
      },
      position, delay, dismiss_delay);
}

void ShowMessageNode::DescribeSockets(engine::NodeAdapter<ShowMessageNode>& a) {
  int text = a.Socket("Text", std::string());
  int delay = a.Socket("Delay", 0.0f);
  int position = a.Socket("Position", 0);
  int dismiss = a.Socket("Dismiss Delay", 0.0f);
  a.Input("In",
          [=](ShowMessageNode& n, const engine::SocketValues& s) {
            n.In(s.Text(text), s.Float(delay), s.Int(position), s.Float(dismiss));
          })
      .Output("Out", &ShowMessageNode::Out)
      .Raises("On Dismissed", &ShowMessageNode::OnDismissed);
}

void ShowMessageNode::RegisterType(engine::TypeBuilder<ShowMessageNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
