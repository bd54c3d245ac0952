/*
 * Keeps delayed calls in a list sorted by due time and runs the due ones when RunDue is called.
 * Add looks the message up and inserts the call; RunDue moves due calls from pending_ to running_
 * and walks that second list, so the messages it runs can change pending_ freely. Cancel therefore
 * has to reach both lists, while IsInvoking looks only at pending_.
 */
#include "engine/scene/InvokeScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

bool InvokeScheduler::Add(Behaviour* owner, const std::string& name, float seconds,
                          const TimeState& clock) {
  if (owner == nullptr || owner->IsDestroyed()) return false;
  const TypeInfo* type = owner->Type();
  const MessageInfo* message = type != nullptr ? type->FindMessage(name) : nullptr;
  if (message == nullptr || message->arity != 0) {
    Log::Error(Str("Trying to Invoke method: ", owner->TypeName(), ".", name,
                   " couldn't be called."),
               owner);
    return false;
  }
  // A bad delay does not refuse the call: it is queued with 0 and Add returns true. A delay of
  // plus infinity would otherwise never come due.
  if (!std::isfinite(seconds)) {
    Log::Error(Str("Invoke of ", owner->TypeName(), ".", name, " was given a bad delay ", seconds,
                   "; using 0"),
               owner);
    seconds = 0.0f;
  }
  Call call;
  call.owner = owner;
  call.key = owner;
  call.message = message;
  call.due = clock.time + std::max(0.0f, seconds);
  call.asked_frame = clock.frame_count;
  call.sequence = next_sequence_++;
  // upper_bound lands after equal due times, which keeps the order of asking: into dues 1, 2, 2 a
  // new 2 goes fourth.
  auto at = std::upper_bound(pending_.begin(), pending_.end(), call.due,
                             [](double due, const Call& c) { return due < c.due; });
  pending_.insert(at, std::move(call));
  return true;
}

void InvokeScheduler::Cancel(const Behaviour* owner) {
  std::erase_if(pending_, [owner](const Call& c) { return c.key == owner; });
  // RunDue may be walking running_ by index, so entries are flagged there; erasing would shift the
  // ones not yet run.
  for (Call& c : running_) {
    if (c.key == owner) c.cancelled = true;
  }
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string& name) {
  auto match = [owner, &name](const Call& c) { return c.key == owner && c.message->name == name; };
  std::erase_if(pending_, match);
  for (Call& c : running_) {
    if (match(c)) c.cancelled = true;
  }
}

// The live owner is checked as well, since a destroyed behaviour's calls can stay in pending_
// until they are due.
bool InvokeScheduler::IsInvoking(const Behaviour* owner) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [owner](const Call& c) { return c.key == owner && c.owner.Get() != nullptr; });
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
  return std::any_of(pending_.begin(), pending_.end(), [owner, &name](const Call& c) {
    return c.key == owner && c.owner.Get() != nullptr && c.message->name == name;
  });
}

void InvokeScheduler::RunDue(const TimeState& clock) {
  if (pending_.empty() || pending_.front().due > clock.time) return;
  // Calls asked for this frame wait for the next one even when already due.
  size_t n = 0;
  running_.clear();
  std::vector<Call> later;
  while (n < pending_.size() && pending_[n].due <= clock.time) {
    Call& c = pending_[n];
    if (c.owner.Get() != nullptr) {
      if (c.asked_frame < clock.frame_count) {
        running_.push_back(std::move(c));
      } else {
        // A call with delay 0 made in frame 5 is due at once, but is put back here and runs in
        // frame 6 at the earliest.
        later.push_back(std::move(c));
      }
    }
    ++n;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
  // All of these are due now and what remains is due later, so putting them in front keeps
  // pending_ sorted.
  pending_.insert(pending_.begin(), std::make_move_iterator(later.begin()),
                  std::make_move_iterator(later.end()));
  World* world = World::Current();
  // By index: a call may ask for more calls (they go to pending_) or cancel due ones.
  for (size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].cancelled) continue;
    // Looked up again, as an earlier call of this loop may have destroyed the owner.
    Behaviour* owner = running_[i].owner.Get();
    if (owner == nullptr) continue;
    const MessageInfo* message = running_[i].message;
    auto call = [owner, message] { message->invoke(*owner, Variant(), false); };
    if (world != nullptr) {
      world->Invoke(owner, message->name.c_str(), call);
    } else {
      call();
    }
  }
  running_.clear();
}

void InvokeScheduler::Clear() {
  pending_.clear();
  running_.clear();
}

}  // namespace engine
