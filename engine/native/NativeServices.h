#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/native/CloudDocuments.h"
#include "engine/native/NativeAlert.h"
#include "engine/scene/World.h"

namespace engine {

class CloudMetadataQuery;

// The native stand-ins' state in one World (one device): the cloud documents service, the
// running metadata queries, the alert and the application notifications. At the end of each
// frame it delivers native messages and advances downloads and queries.
class NativeServices : public WorldModule {
 public:
  NativeServices();
  ~NativeServices() override;

  // The current World's (made on first use); null without a World. Main thread.
  static NativeServices* Get();

  const std::shared_ptr<CloudDocuments>& Documents() const { return documents_; }
  // Unique per World, so that state kept outside can tell a new World from the old one.
  uint64_t Id() const { return id_; }
  // Runs when the World goes (plug-ins drop what they hold of it).
  void AddShutdownHandler(std::function<void()> handler);

  // Runs answer at the end of the frame after `frames` more frames (0: this frame's end), as
  // the platform answers a request later on the main thread. Answers due together run in the
  // order they were scheduled.
  void Schedule(int frames, std::function<void()> answer);
  int ScheduledCount() const { return static_cast<int>(scheduled_.size()); }

  void AddQuery(CloudMetadataQuery* query);
  void RemoveQuery(CloudMetadataQuery* query);

  void EndOfFrame() override;

 private:
  friend class NativeAlert;
  friend class NativeApplication;

  uint64_t id_;
  std::shared_ptr<CloudDocuments> documents_;
  std::vector<CloudMetadataQuery*> queries_;
  std::vector<std::function<void()>> shutdown_handlers_;
  struct Scheduled {
    int frames_left;
    std::function<void()> answer;
  };
  std::vector<Scheduled> scheduled_;
  std::optional<NativeAlert::Alert> alert_;
  Event<EventArgs> will_enter_foreground_;
  Event<EventArgs> will_resign_active_;
  bool url_opens_ = true;
};

}  // namespace engine
