#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/WWW.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace cindral {

// One-shot downloads of small remote documents, each run by a temporary download object and
// ending in exactly one callback. The single download hands over the finished request; the
// signed one (SignedRemoteTextLoader) fetches a detached signature first, then the data, and
// hands the data over only when DataSignature accepts it under the "key" text resource. Every
// failure (transport, time-out, body too large, no key, bad signature) is a callback with null.
// Nothing is retried. A scene change destroys a running download: no callback then.
class RemoteTextLoader : public engine::Behaviour {
 public:
  // The finished data request, or null when the download or the check failed. It lives for
  // the call only.
  using DownloadCallback = std::function<void(const engine::WWW*)>;

  static constexpr const char* kObjectPrefix = "RemoteText ";
  static constexpr const char* kSignedObjectPrefix = "SignedRemoteText ";
  static constexpr const char* kCacheBusterQuery = "?nocache=";
  static constexpr const char* kKeyResource = "key";

  // On a new object named kObjectPrefix + url, removed when done.
  static void StartDownload(const std::string& url, DownloadCallback callback);
  // On the given (active) object; only the component is removed when done.
  static void StartDownloadOn(const std::string& url, DownloadCallback callback,
                              engine::GameObject* object);
  // Signature first, then data; on a new object named kSignedObjectPrefix + data_url.
  static void StartSignedDownload(const std::string& data_url, const std::string& signature_url,
                                  DownloadCallback callback);
  static void StartSignedDownloadOn(const std::string& data_url, const std::string& signature_url,
                                    DownloadCallback callback, engine::GameObject* object);

  // kCacheBusterQuery and a fresh number in [0, 2147483646] from the shared generator, so that
  // no web cache between the device and the server answers in its place.
  static std::string CacheBuster();

  // For both loaders: runs the callback (something it throws is logged and goes no further),
  // then removes the download object or only the loader, on every path.
  static void Finish(engine::Behaviour& loader, bool remove_object,
                     const DownloadCallback& callback, const engine::WWW* result);

  static void RegisterType(engine::TypeBuilder<RemoteTextLoader>& t);

 private:
  // The object to run on: a new one, or the given one when it is active; null (logged) else.
  static engine::GameObject* DownloadObject(const std::string& name, engine::GameObject* given,
                                            bool make_new);
  engine::Coroutine Run(std::string url, DownloadCallback callback);

  std::shared_ptr<engine::WWW> request_;
  bool remove_object_ = true;
};

}  // namespace cindral
