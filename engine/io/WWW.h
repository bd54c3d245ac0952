#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Object;

// A web request (GET) run by the World's WebRequests without blocking the frame: it is done,
// with its body or an error text, at the end of the frame in which the transfer ends.
// Coroutines co_await it; a handler given with an owner runs only while the owner lives.
class WWW : public AsyncOperation {
 public:
  // Starts a GET of the address in the current World. Without a World it is done at once
  // with an error.
  static std::shared_ptr<WWW> Get(const std::string& url);

  explicit WWW(std::string url) : url_(std::move(url)) {}

  const std::string& Url() const { return url_; }
  // Empty while running and on success; otherwise why it failed: a transport error, a time-out,
  // a body over the limit, or a status of 400 and up ("404 Not Found").
  const std::string& Error() const { return error_; }
  // The HTTP status of the answer, 0 before one came.
  int ResponseCode() const { return response_code_; }
  // The body as received; Text() without a UTF-8 byte-order mark.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const;

  // Runs handler once the request is done, if owner is still alive then (null: no owner).
  // Done already: it runs at once.
  void Then(Object* owner, std::function<void(WWW&)> handler);

  // For WebRequests.
  void Append(const char* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
  void SetResponseCode(int code) { response_code_ = code; }
  void SetReason(std::string reason) { reason_ = std::move(reason); }
  const std::string& Reason() const { return reason_; }
  // Finishes with the error (empty for success) and runs the handlers of live owners.
  void Complete(std::string error);
  bool HasHandlers() const { return !handlers_.empty(); }

 private:
  struct Handler {
    Ref<Object> owner;
    bool owned;
    std::function<void(WWW&)> call;
  };

  std::string url_;
  std::string error_;
  std::string reason_;
  int response_code_ = 0;
  std::vector<uint8_t> bytes_;
  std::vector<Handler> handlers_;
};

}  // namespace engine
