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
  std::optional<NativeAlert::Alert> alert_;
  Event<EventArgs> will_enter_foreground_;
  Event<EventArgs> will_resign_active_;
};

}  // namespace engine
