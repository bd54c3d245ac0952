/*
 * Downloads a detached signature and then the data it covers, and passes the data on only if both
 * requests succeed and the signature verifies. Run keeps both requests in members so that Verified
 * can read their bytes after the waits. Both of its exits go through RemoteTextLoader::Finish,
 * with null standing for failure.
 */
#include "game/frontend/SignedRemoteTextLoader.h"

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "game/frontend/DataSignature.h"

namespace cindral {

namespace {

// The view borrows the request's buffer, so it must not outlive the request.
std::string_view BytesOf(const engine::WWW& request) {
  const auto& bytes = request.Bytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

engine::Coroutine SignedRemoteTextLoader::Run(std::string data_url,
                                              RemoteTextLoader::DownloadCallback callback) {
  signature_request_ = engine::WWW::Get(signature_url_);
  std::shared_ptr<engine::AsyncOperation> wait = signature_request_;
  co_await wait;
  if (!signature_request_->Error().empty()) {
    // Without a signature the data could not be verified, so it is not even requested.
    RemoteTextLoader::Finish(*this, remove_object_, callback, nullptr);
    co_return;
  }
  data_request_ = engine::WWW::Get(data_url + RemoteTextLoader::CacheBuster());
  wait = data_request_;
  co_await wait;
  // The error test comes first, so Verified runs only on a completed download.
  bool accepted = data_request_->Error().empty() && Verified();
  RemoteTextLoader::Finish(*this, remove_object_, callback,
                           accepted ? data_request_.get() : nullptr);
}

bool SignedRemoteTextLoader::Verified() const {
  auto* key = engine::Resources::Load<engine::TextAsset>(RemoteTextLoader::kKeyResource);
  if (key == nullptr || key->Text().empty()) {
    engine::Log::Error(std::string("SignedRemoteTextLoader: the public key resource '") +
                           RemoteTextLoader::kKeyResource + (key ? "' is empty" : "' is missing"),
                       this);
    return false;
  }
  return DataSignature::Verify(BytesOf(*data_request_), BytesOf(*signature_request_), key->Text());
}

void SignedRemoteTextLoader::RegisterType(engine::TypeBuilder<SignedRemoteTextLoader>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
