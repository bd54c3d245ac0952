/*
 * Hands a GET to the current World's WebRequests and, once Complete() is called, passes the result
 * to the waiting handlers, each at most once.
 */
#include "engine/io/WWW.h"

#include "engine/io/WebRequests.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<WWW> WWW::Get(const std::string& url) {
  auto request = std::make_shared<WWW>(url);
  World* world = World::Current();
  if (world == nullptr) {
    request->Complete("No World to run the request in");
    return request;
  }
  world->Module<WebRequests>().Start(request);
  return request;
}

std::string WWW::Text() const {
  size_t skip = 0;
  if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

void WWW::Then(Object* owner, std::function<void(WWW&)> handler) {
  if (!handler) return;
  if (IsDone()) {
    if (owner == nullptr || !owner->IsDestroyed()) handler(*this);
    return;
  }
  // A null Ref could mean no owner or a destroyed one, so the flag records whether there was an
  // owner.
  handlers_.push_back({Ref<Object>(owner), owner != nullptr, std::move(handler)});
}

void WWW::Complete(std::string error) {
  // Only the first completion counts; later calls change nothing.
  if (IsDone()) return;
  error_ = std::move(error);
  SetProgress(1.0f);
  Finish(!error_.empty());
  // The list is emptied before any call, so a handler that calls Then() can't disturb the loop.
  std::vector<Handler> handlers;
  handlers.swap(handlers_);
  World* world = World::Current();
  for (Handler& h : handlers) {
    Object* owner = h.owner.Get();
    if (h.owned && owner == nullptr) continue;  // its owner is gone: no call
    if (world != nullptr) {
      world->Invoke(owner, "a web request handler", [&] { h.call(*this); });
    } else {
      h.call(*this);
    }
  }
}

}  // namespace engine
