#pragma once

#include <memory>
#include <string>

#include "engine/io/WWW.h"
#include "engine/scene/Behaviour.h"
#include "game/frontend/RemoteTextLoader.h"

namespace cindral {

// Runs one signed download (see RemoteTextLoader::StartSignedDownload): the detached signature,
// then the data, then the check against the "key" text resource. Started only by
// RemoteTextLoader.
class SignedRemoteTextLoader : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<SignedRemoteTextLoader>& t);

 private:
  friend class RemoteTextLoader;

  engine::Coroutine Run(std::string data_url, RemoteTextLoader::DownloadCallback callback);
  // Whether the data verifies under the key resource; a missing or empty key is an error.
  bool Verified() const;

  std::string signature_url_;
  std::shared_ptr<engine::WWW> data_request_;
  std::shared_ptr<engine::WWW> signature_request_;
  bool remove_object_ = true;
};

}  // namespace cindral
