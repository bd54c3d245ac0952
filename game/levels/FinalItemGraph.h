#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The form every area's final-item graph shares. Its trigger solved: a blocked pause, the camera
// eases toward a point of the face while a second blocked pause starts in the same frame, then
// the reveal clip (blocking, saved), and only when it ends is the pickup made active; every
// solve runs the reveal again. The pickup's message dismissed: the examine view opens on the
// item where the area binds the inventory's object (the inventory ignores that while input is
// blocked), the item it used up is removed,
// then, where the area has them, a hint or two are offered, a blackboard flag that taking the
// item cleared is set, an item that must wait for the final item wakes, and the game saves with
// a checkpoint. Without
// the inventory's object the examine step ends the collection with an error. The graph keeps
// nothing. An area gives its names, its hook-up order and its few differences in a
// layout.
class FinalItemGraph : public engine::ScriptGraph {
 public:
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

  // What a binding holds.
  enum class Role {
    kInventory,     // the inventory manager's object, target of the examine call
    kReveal,        // the clip holder
    kTrigger,       // the puzzle item whose solve starts the reveal
    kCameraPoint,   // where the camera eases to
    kPickup,        // the pickup as the reveal's target
    kPickupEvents,  // the pickup as the source of its message and its own puzzle events
    kHinted,        // the hint's target object
    kWoken,         // a puzzle item made active once the item is collected
  };
  struct Binding {
    const char* label;
    Role role;
    const char* name;
    // The kind the level gives a binding whose role implies none (a hint link, say), or a
    // trigger that is no button (a pickup is solved when it is collected).
    const char* kind = nullptr;
  };
  struct Layout {
    // In the area's hook-up order. Without a kInventory binding there is no examine step: the
    // dismissal goes straight to the removal.
    std::vector<Binding> bindings;
    const char* removed_item = nullptr;
    const char* examined_item = nullptr;
    const char* reveal_clip = kFinalItemRevealClip;
    // Only the trigger's solve is heard (else its unsolve too, leading nowhere).
    bool trigger_solve_only = true;
    // The hint after the removal: offered by its target object (a kHinted binding), or by
    // scene and name; neither, no hint.
    const char* hint_scene = nullptr;
    const char* hint_name = nullptr;
    // A second hint by scene and name (hint_scene), offered right after the first.
    const char* second_hint_name = nullptr;
    // A blackboard flag (object and variable name) written false when the item is taken and
    // true after the hints, before the save; none, no flag.
    const char* flag_object = nullptr;
    const char* flag_variable = nullptr;
    // The checkpoint saved last; none, no save.
    const char* checkpoint = nullptr;
    // The examined item's name is a graph variable V001 linked into the call.
    bool examined_in_variable = false;
    // A camera move without its point ends the reveal with an error naming the step.
    bool camera_point_needed = false;
    // The reveal starts when the still locked pickup is touched, and the trigger's solve
    // collects (instead of the trigger's solve and the pickup's message).
    bool reveal_on_locked_touch = false;
  };

 protected:
  explicit FinalItemGraph(const Layout& layout);
};

}  // namespace cindral::levels
