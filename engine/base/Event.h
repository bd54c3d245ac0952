#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

// The empty argument object most game events carry.
struct EventArgs {};

namespace detail {

struct EventHandlerKey {
  // Owner plus the bytes of a member-function pointer; empty for plain callbacks.
  const void* owner = nullptr;
  std::type_index method_type = typeid(void);
  unsigned char method[2 * sizeof(void*)] = {};
  bool has_method = false;

  bool operator==(const EventHandlerKey& other) const {
    return has_method && other.has_method && owner == other.owner &&
           method_type == other.method_type &&
           std::memcmp(method, other.method, sizeof method) == 0;
  }
};

template <class M>
EventHandlerKey MakeKey(const void* owner, M method) {
  static_assert(sizeof(M) <= sizeof(EventHandlerKey::method));
  EventHandlerKey key;
  key.owner = owner;
  key.method_type = typeid(M);
  std::memcpy(key.method, &method, sizeof(M));
  key.has_method = true;
  return key;
}

struct EventBase {
  virtual ~EventBase() = default;
  virtual void RemoveById(uint64_t id) = 0;
};

}  // namespace detail

// A handle to one added handler.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventBase> event, uint64_t id)
      : event_(std::move(event)), id_(id) {}

  bool IsValid() const { return id_ != 0 && !event_.expired(); }
  // Removes the handler (once; later calls do nothing).
  void Remove() {
    if (auto event = event_.lock()) event->RemoveById(id_);
    id_ = 0;
  }
  uint64_t Id() const { return id_; }

 private:
  std::weak_ptr<detail::EventBase> event_;
  uint64_t id_ = 0;
};

// Removes its handler when it goes out of scope.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription)  // NOLINT: implicit from Add's result
      : subscription_(std::move(subscription)) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept
      : subscription_(std::exchange(other.subscription_, Subscription())) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      subscription_.Remove();
      subscription_ = std::exchange(other.subscription_, Subscription());
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { subscription_.Remove(); }

  void Reset() { subscription_.Remove(); }

 private:
  Subscription subscription_;
};

// A multicast event of handlers void(Object* sender, const Args&).
// - Invoke calls a snapshot taken when it starts: handlers added or removed by a handler
//   change only later raises.
// - A handler added with an owner object is skipped and dropped once that owner is destroyed.
// - Adding the same member handler twice calls it twice; removing by (owner, method) takes the
//   last equal one, as multicast delegates do.
// Copying an event gives an empty one: subscriptions belong to the instance.
template <class Args = EventArgs>
class Event {
 public:
  using Handler = std::function<void(Object* sender, const Args& args)>;

  Event() : impl_(std::make_shared<Impl>()) {}
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }

  Subscription Add(Handler handler) { return AddEntry(nullptr, std::move(handler), {}); }

  Subscription Add(const Object* owner, Handler handler) {
    return AddEntry(owner, std::move(handler), {});
  }

  template <class T>
  Subscription Add(T* owner, void (T::*method)(Object*, const Args&)) {
    return AddEntry(
        owner,
        [owner, method](Object* sender, const Args& args) { (owner->*method)(sender, args); },
        detail::MakeKey(static_cast<const void*>(owner), method));
  }

  // Removes the last handler equal to (owner, method); false when there is none.
  template <class T>
  bool Remove(T* owner, void (T::*method)(Object*, const Args&)) {
    auto key = detail::MakeKey(static_cast<const void*>(owner), method);
    auto& entries = impl_->entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if ((*it)->key == key) {
        entries.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  void Remove(Subscription& subscription) { subscription.Remove(); }

  void Invoke(Object* sender, const Args& args) {
    if (impl_->entries.empty()) return;
    // Keep the entries alive over the raise even if handlers clear the list.
    std::vector<std::shared_ptr<Entry>> snapshot = impl_->entries;
    bool dropped = false;
    for (const auto& entry : snapshot) {
      if (entry->owned && (!entry->owner_life || !entry->owner_life->alive)) {
        dropped = true;
        continue;
      }
      entry->handler(sender, args);
    }
    if (dropped) DropDeadOwners();
  }
  void Invoke(Object* sender) { Invoke(sender, Args{}); }

  void Clear() { impl_->entries.clear(); }
  // Live handlers (those of destroyed owners do not count).
  int Count() const {
    int n = 0;
    for (const auto& e : impl_->entries)
      if (!e->owned || (e->owner_life && e->owner_life->alive)) ++n;
    return n;
  }
  bool HasHandlers() const { return Count() > 0; }

 private:
  struct Entry {
    uint64_t id = 0;
    Handler handler;
    detail::EventHandlerKey key;
    bool owned = false;
    std::shared_ptr<detail::ObjectLife> owner_life;
  };

  struct Impl : detail::EventBase {
    std::vector<std::shared_ptr<Entry>> entries;
    uint64_t next_id = 1;
    void RemoveById(uint64_t id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->id == id) {
          entries.erase(it);
          return;
        }
      }
    }
  };

  template <class O>
  Subscription AddEntry(const O* owner, Handler handler, detail::EventHandlerKey key) {
    auto entry = std::make_shared<Entry>();
    entry->id = impl_->next_id++;
    entry->handler = std::move(handler);
    entry->key = key;
    if constexpr (std::is_base_of_v<Object, O>) {
      if (owner != nullptr) {
        entry->owned = true;
        entry->owner_life = static_cast<const Object*>(owner)->Life();
      }
    }
    impl_->entries.push_back(entry);
    return Subscription(std::weak_ptr<detail::EventBase>(impl_), entry->id);
  }
  Subscription AddEntry(std::nullptr_t, Handler handler, detail::EventHandlerKey key) {
    return AddEntry(static_cast<const Object*>(nullptr), std::move(handler), key);
  }

  void DropDeadOwners() {
    auto& entries = impl_->entries;
    std::erase_if(entries, [](const std::shared_ptr<Entry>& e) {
      return e->owned && (!e->owner_life || !e->owner_life->alive);
    });
  }

  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
