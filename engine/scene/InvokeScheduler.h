#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Behaviour;
struct MessageInfo;
struct TimeState;

// Messages called by name after a delay (Behaviour::Invoke). Due calls run once a frame, in
// due order (then order of asking), before the coroutines. A call survives its behaviour being
// disabled or deactivated and ends with its destruction.
class InvokeScheduler {
 public:
  // False, with an error, when the behaviour's type has no message of that name without an
  // argument. A delay of 0 or less runs next frame.
  bool Add(Behaviour* owner, const std::string& name, float seconds, const TimeState& clock);
  void Cancel(const Behaviour* owner);
  void Cancel(const Behaviour* owner, const std::string& name);
  bool IsInvoking(const Behaviour* owner) const;
  bool IsInvoking(const Behaviour* owner, const std::string& name) const;
  int PendingCount() const { return static_cast<int>(pending_.size()); }

  void RunDue(const TimeState& clock);
  void Clear();

 private:
  struct Call {
    Ref<Behaviour> owner;
    const Behaviour* key = nullptr;
    const MessageInfo* message = nullptr;
    double due = 0.0;
    int asked_frame = 0;
    uint64_t sequence = 0;
    bool cancelled = false;
  };

  std::vector<Call> pending_;  // by (due, sequence)
  std::vector<Call> running_;  // this frame's due calls
  uint64_t next_sequence_ = 0;
};

}  // namespace engine
