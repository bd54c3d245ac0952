#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The event component through which level graphs hear the puzzle item on the same object:
// re-raises its "On Solved" and "On UnSolved" as "On Solved" and "On Unsolved", with this
// component as the sender. Subscribes once, at Start; silent without a puzzle item.
class PuzzleItemSolvedEvent : public engine::GraphEventNode {
 public:
  using ItemEventHandler = engine::Event<engine::EventArgs>::Handler;

  engine::Event<engine::EventArgs> OnSolved;
  engine::Event<engine::EventArgs> OnUnsolved;

  void Start() override;

  void OnItemSolved(engine::Object* sender, const engine::EventArgs& args);
  void OnItemUnsolved(engine::Object* sender, const engine::EventArgs& args);

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSolvedEvent>& a) {
    a.Requires("PuzzleItem")
        .Raises("On Solved", &PuzzleItemSolvedEvent::OnSolved)
        .Raises("On Unsolved", &PuzzleItemSolvedEvent::OnUnsolved);
  }
  static void RegisterType(engine::TypeBuilder<PuzzleItemSolvedEvent>& t);
};

}  // namespace cindral
