#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/native/CloudDocuments.h"

namespace engine {

// Stand-in for the platform's live metadata query over the container: started on the main
// thread, it delivers its first complete listing (GatheringFinished) at the end of the frame it
// was started in, and an update (Updated) at the end of every later frame in which the listing
// or a download state changed, while updates are enabled. Notifications arrive on the main
// thread.
class NativeServices;

class CloudMetadataQuery {
 public:
  CloudMetadataQuery(std::shared_ptr<CloudDocuments> documents, std::string folder,
                     std::string pattern);
  ~CloudMetadataQuery();
  CloudMetadataQuery(const CloudMetadataQuery&) = delete;
  CloudMetadataQuery& operator=(const CloudMetadataQuery&) = delete;

  void Start();
  void Stop();
  bool IsStarted() const { return started_; }
  bool IsGathered() const { return gathered_; }
  void DisableUpdates() { updates_enabled_ = false; }
  void EnableUpdates() { updates_enabled_ = true; }

  // The listing as last delivered.
  const std::vector<CloudMetadataItem>& Results() const { return results_; }
  size_t ResultCount() const { return results_.size(); }

  Event<EventArgs> GatheringFinished;
  Event<EventArgs> Updated;

  // Re-lists and raises what is due (the World's native services call it each frame).
  void Poll();

 private:
  friend class NativeServices;

  NativeServices* services_ = nullptr;  // while started; cleared if the World goes first
  std::shared_ptr<CloudDocuments> documents_;
  std::string folder_;
  std::string pattern_;
  bool started_ = false;
  bool gathered_ = false;
  bool updates_enabled_ = true;
  std::vector<CloudMetadataItem> results_;
};

}  // namespace engine
