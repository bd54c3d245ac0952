#include "engine/native/NativeServices.h"

#include <algorithm>
#include <atomic>

#include "engine/native/CloudMetadataQuery.h"
#include "engine/native/NativeMessageBridge.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_next_id{1};
}

NativeServices::NativeServices()
    : id_(g_next_id++), documents_(std::make_shared<CloudDocuments>()) {}

NativeServices::~NativeServices() {
  std::vector<std::function<void()>> handlers = std::move(shutdown_handlers_);
  for (auto& handler : handlers) handler();
  // Queries can outlive the World; without this their Stop would call into a destroyed object.
  for (CloudMetadataQuery* query : queries_) query->services_ = nullptr;
  queries_.clear();
  // Answers meant for this World's objects must not reach the next World's.
  NativeMessageBridge::Clear();
}

void NativeServices::AddShutdownHandler(std::function<void()> handler) {
  shutdown_handlers_.push_back(std::move(handler));
}

NativeServices* NativeServices::Get() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<NativeServices>() : nullptr;
}

void NativeServices::AddQuery(CloudMetadataQuery* query) {
  if (std::find(queries_.begin(), queries_.end(), query) == queries_.end())
    queries_.push_back(query);
}

void NativeServices::Schedule(int frames, std::function<void()> answer) {
  if (answer) scheduled_.push_back({frames < 0 ? 0 : frames, std::move(answer)});
}

void NativeServices::RemoveQuery(CloudMetadataQuery* query) { std::erase(queries_, query); }

void NativeServices::EndOfFrame() {
  NativeMessageBridge::DeliverPending();
  // Answers scheduled by these answers wait for a later frame.
  std::vector<std::function<void()>> due;
  // Due answers are taken out before one of them runs, because an answer may call Schedule and
  // change this list.
  std::erase_if(scheduled_, [&](Scheduled& s) {
    // A count of 0 is due at the next end of frame. A count of 1 is lowered to 0 there and becomes
    // due one frame later.
    if (s.frames_left-- > 0) return false;
    due.push_back(std::move(s.answer));
    return true;
  });
  World* world = World::Current();
  for (auto& answer : due) {
    if (world != nullptr) {
      world->Invoke(nullptr, "a native answer", answer);
    } else {
      answer();
    }
  }
  documents_->AdvanceFrame();
  // A handler may stop or start queries.
  std::vector<CloudMetadataQuery*> queries = queries_;
  // The loop walks a copy, and the lookup skips a query that an earlier handler removed and may
  // have destroyed.
  for (CloudMetadataQuery* query : queries)
    if (std::find(queries_.begin(), queries_.end(), query) != queries_.end()) query->Poll();
}

}  // namespace engine
