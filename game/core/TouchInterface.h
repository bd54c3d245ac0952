#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::EventArgs;

// Owns touches on behalf of a scene object: keeps the ones it holds, and tells its object about
// each phase as a message to all its components (OnTouchStart, OnTouchMove, OnTouchEnd with the
// record) and as an event. Touches can be handed over to another receiver.
class TouchInterface : public engine::Behaviour {
 public:
  // Raised after a touch was added, on every move, and after a touch was removed. Handlers read
  // the touches back with TouchCount and GetTouch.
  engine::Event<EventArgs> TouchStarted;
  engine::Event<EventArgs> TouchMoved;
  engine::Event<EventArgs> TouchEnded;

  void TouchStart(const std::shared_ptr<TouchRecord>& touch);
  void TouchMove(const std::shared_ptr<TouchRecord>& touch);
  void TouchEnd(const std::shared_ptr<TouchRecord>& touch);

  // Marks it cancelled and forgets it: no message, no event. The manager keeps it until the
  // finger lifts, without further moves or an end.
  void CancelTouch(const std::shared_ptr<TouchRecord>& touch);
  void CancelAllTouches();
  void EndAllTouches();
  void MarkAllCancelled();

  void HandOverTouch(const std::shared_ptr<TouchRecord>& touch, TouchInterface* new_owner);
  void HandOverAllTouches(TouchInterface* new_owner);

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Null (with an error logged) outside the list.
  std::shared_ptr<TouchRecord> GetTouch(int index) const;
  bool Holds(const TouchRecord* touch) const;

  // For the development tools: every receiver's touch start, after its own event, the receiver
  // as the sender (the automated play's accounts of what a play touched).
  static engine::Event<engine::EventArgs>& TouchObserved();

  // The touch events level graphs hear (never added by a graph).
  static void DescribeSockets(engine::NodeAdapter<TouchInterface>& a) {
    a.Raises("Touch Start", &TouchInterface::TouchStarted)
        .Raises("Touch Move", &TouchInterface::TouchMoved)
        .Raises("Touch End", &TouchInterface::TouchEnded);
  }
  static void RegisterType(engine::TypeBuilder<TouchInterface>& t);

 private:
  void Remove(const TouchRecord* touch);
  void Send(const char* message, TouchRecord* touch);

  std::vector<std::shared_ptr<TouchRecord>> touches_;
};

}  // namespace cindral
