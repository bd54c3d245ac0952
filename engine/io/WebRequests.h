#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class WWW;

// The web requests of one World, on libcurl's multi interface: started at once, advanced
// without blocking at the end of every frame, finished there. Only http and https are
// allowed (redirects too), certificates and host names are checked, and the World's settings
// bound the connection time, the request time and the body size. A request nobody holds any
// more, and that has no handler, is dropped.
class WebRequests : public WorldModule {
 public:
  WebRequests();
  ~WebRequests() override;
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  void Start(std::shared_ptr<WWW> request);
  // Transfers not finished yet.
  int ActiveCount() const { return static_cast<int>(transfers_.size()); }

  // Moves every transfer on as far as it can go without waiting; finishes those that ended.
  void Poll();
  void EndOfFrame() override { Poll(); }

 private:
  struct Transfer;

  static size_t OnBody(char* data, size_t size, size_t count, void* user);
  static size_t OnHeader(char* data, size_t size, size_t count, void* user);
  std::string ErrorOf(Transfer& transfer, int result) const;
  void Drop(Transfer& transfer);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
