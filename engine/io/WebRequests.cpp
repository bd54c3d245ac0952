/*
 * Drives HTTP transfers through one libcurl multi handle without blocking. Start() configures an
 * easy handle and queues it; Poll() moves the data, during which OnBody and OnHeader fill the WWW
 * object, then ErrorOf() turns the outcome into text for Complete(). Nothing is transferred
 * between polls, so Poll() has to be called regularly. Drop() is the way out for a queued handle.
 */
#include "engine/io/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/WWW.h"

namespace engine {

// curl keeps raw pointers to this object and its error buffer, so it must not move while the
// handle lives. The list therefore holds unique_ptrs, whose targets stay put when the vector
// grows.
struct WebRequests::Transfer {
  std::shared_ptr<WWW> request;
  CURL* easy = nullptr;
  size_t body_limit = 0;
  bool over_limit = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

bool GlobalInit() {
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

long Milliseconds(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;  // no limit
  // 0.4 gives 400. A tiny value such as 0.0001 would truncate to 0, which curl doesn't take as a
  // short limit, so it is raised to 1.
  return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

}  // namespace

WebRequests::WebRequests() {
  if (GlobalInit()) multi_ = curl_multi_init();
  if (multi_ == nullptr) Log::Error("Web requests are unavailable: libcurl did not start");
}

WebRequests::~WebRequests() {
  // Requests that outlive the World end as aborted; nothing of theirs points here.
  std::vector<std::unique_ptr<Transfer>> transfers;
  // Emptied first, since Complete() runs handlers and the loop must not see its list change.
  transfers.swap(transfers_);
  for (auto& t : transfers) {
    std::shared_ptr<WWW> request = t->request;
    Drop(*t);
    request->Complete("The request was aborted: its World ended");
  }
  if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

size_t WebRequests::OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // With a limit of 1024 and 1000 bytes stored, a chunk of 30 is refused whole, as 1030 is over. A
  // limit of 0 means none.
  if (t->body_limit > 0 && t->request->Bytes().size() + bytes > t->body_limit) {
    t->over_limit = true;
    return 0;  // stops the transfer
  }
  t->request->Append(data, bytes);
  return bytes;
}

size_t WebRequests::OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  std::string_view line(data, bytes);
  // "HTTP/1.1 404 Not Found": the last status line (after redirects) gives the reason.
  if (line.starts_with("HTTP/")) {
    // In the example the spaces are at 8 and 12, leaving "Not Found" once the line end is cut. A
    // status line without a reason stores an empty one, replacing that of an earlier redirect.
    size_t code_at = line.find(' ');
    size_t reason_at = code_at == std::string_view::npos ? code_at : line.find(' ', code_at + 1);
    std::string reason;
    if (reason_at != std::string_view::npos) reason = std::string(line.substr(reason_at + 1));
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
    t->request->SetReason(std::move(reason));
  }
  return bytes;
}

void WebRequests::Start(std::shared_ptr<WWW> request) {
  if (!request) return;
  if (multi_ == nullptr) {
    request->Complete("Web requests are unavailable");
    return;
  }
  const WorldSettings* settings = nullptr;
  if (World* world = World::Current()) settings = &world->Settings();
  WorldSettings defaults;
  if (settings == nullptr) settings = &defaults;

  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->body_limit = settings->web_max_body_bytes;
  t->easy = curl_easy_init();
  if (t->easy == nullptr) {
    request->Complete("The request could not be made");
    return;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, so an answer can't lead on to a file or ftp address.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings->web_connect_timeout));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(settings->web_request_timeout));
  // Stops a body whose announced size is too large; OnBody catches those that announce none.
  if (t->body_limit > 0)
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->body_limit));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequests::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebRequests::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    // The handle never joined multi_, so it is freed directly and not through Drop().
    curl_easy_cleanup(e);
    request->Complete("The request could not be started");
    return;
  }
  transfers_.push_back(std::move(t));
}

void WebRequests::Drop(Transfer& t) {
  if (t.easy == nullptr) return;
  // libcurl wants a handle removed from the multi handle before it is freed. The null set
  // afterwards makes a second Drop() do nothing.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

std::string WebRequests::ErrorOf(Transfer& t, int code) const {
  auto result = static_cast<CURLcode>(code);
  // Tested first because curl reports a body stopped by OnBody as a mere write error.
  if (t.over_limit || result == CURLE_FILESIZE_EXCEEDED)
    return Str("The response is larger than the limit of ", t.body_limit, " bytes");
  if (result == CURLE_OPERATION_TIMEDOUT)
    return Str("The request timed out (", t.error[0] != '\0' ? t.error : "no answer", ")");
  if (result != CURLE_OK) return t.error[0] != '\0' ? t.error : curl_easy_strerror(result);
  // Only a completed exchange gets this far, so after a transport error the response code stays 0.
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  t.request->SetResponseCode(static_cast<int>(status));
  if (status >= 400) {
    const std::string& reason = t.request->Reason();
    return reason.empty() ? Str(status) : Str(status, " ", reason);
  }
  return std::string();
}

void WebRequests::Poll() {
  if (multi_ == nullptr || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  // Requests nobody waits for any more are not worth finishing.
  std::erase_if(transfers_, [this](std::unique_ptr<Transfer>& t) {
    // The transfer itself holds one reference, so a count of 1 with no handlers means nobody is
    // left to see the result.
    if (t->request.use_count() > 1 || t->request->HasHandlers()) return false;
    Drop(*t);
    return true;
  });
  int running = 0;
  curl_multi_perform(multi, &running);
  std::vector<std::pair<std::shared_ptr<WWW>, std::string>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    // Must come before Drop(), which frees the handle that ErrorOf() queries and invalidates
    // message. The copied pointer keeps the request alive after the erase.
    finished.emplace_back(t.request, ErrorOf(t, message->data.result));
    Drop(t);
    transfers_.erase(it);
  }
  // Handlers run last: they may start new requests.
  for (auto& [request, error] : finished) request->Complete(std::move(error));
}

}  // namespace engine
