/*
 * Turns repeated listings of a cloud folder into change events. Start registers the query with the
 * World's NativeServices, whose end-of-frame pass calls Poll; Poll compares the fresh listing with
 * the last one delivered. Stopping and starting again delivers a new first listing.
 */
#include "engine/native/CloudMetadataQuery.h"

#include "engine/native/NativeServices.h"

namespace engine {

CloudMetadataQuery::CloudMetadataQuery(std::shared_ptr<CloudDocuments> documents,
                                       std::string folder, std::string pattern)
    : documents_(std::move(documents)), folder_(std::move(folder)), pattern_(std::move(pattern)) {}

CloudMetadataQuery::~CloudMetadataQuery() { Stop(); }

void CloudMetadataQuery::Start() {
  if (started_ || documents_ == nullptr) return;
  NativeServices* services = NativeServices::Get();
  if (services == nullptr) return;
  started_ = true;
  gathered_ = false;
  services_ = services;
  services->AddQuery(this);
}

void CloudMetadataQuery::Stop() {
  if (!started_) return;
  started_ = false;
  if (services_ != nullptr) services_->RemoveQuery(this);
  services_ = nullptr;
}

void CloudMetadataQuery::Poll() {
  if (!started_) return;
  std::vector<CloudMetadataItem> listing = documents_->List(folder_, pattern_);
  if (!gathered_) {
    gathered_ = true;
    results_ = std::move(listing);
    GatheringFinished.Invoke(nullptr);
    return;
  }
  if (!updates_enabled_ || listing == results_) return;
  // Stored before the event is raised, so a handler that calls Results() sees the new listing.
  results_ = std::move(listing);
  Updated.Invoke(nullptr);
}

}  // namespace engine
