/*
 * Starts plain and signed downloads as coroutines on a scene object and reports each result
 * through a callback. The four start functions get their object from DownloadObject, add the
 * matching loader, set its fields and start Run; Finish then calls back and cleans up. When there
 * is no usable object, the callback gets null before the start function returns.
 */
#include "game/frontend/RemoteTextLoader.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/frontend/SignedRemoteTextLoader.h"

namespace cindral {

using engine::GameObject;
using engine::Log;
using engine::Str;
using engine::WWW;

void RemoteTextLoader::StartDownload(const std::string& url, DownloadCallback callback) {
  GameObject* object = DownloadObject(kObjectPrefix + url, nullptr, true);
  if (object == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  auto* loader = object->AddComponent<RemoteTextLoader>();
  // Set before the coroutine starts, since Run passes it to Finish to choose between removing the
  // object and removing the loader alone.
  loader->remove_object_ = true;
  loader->StartCoroutine(loader->Run(url, std::move(callback)));
}

void RemoteTextLoader::StartDownloadOn(const std::string& url, DownloadCallback callback,
                                       GameObject* object) {
  if (DownloadObject(url, object, false) == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  auto* loader = object->AddComponent<RemoteTextLoader>();
  loader->remove_object_ = false;
  loader->StartCoroutine(loader->Run(url, std::move(callback)));
}

void RemoteTextLoader::StartSignedDownload(const std::string& data_url,
                                           const std::string& signature_url,
                                           DownloadCallback callback) {
  GameObject* object = DownloadObject(kSignedObjectPrefix + data_url, nullptr, true);
  if (object == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  auto* loader = object->AddComponent<SignedRemoteTextLoader>();
  loader->remove_object_ = true;
  // The signature address gets its suffix here, while the data address is handed to Run without
  // one.
  loader->signature_url_ = signature_url + CacheBuster();
  loader->StartCoroutine(loader->Run(data_url, std::move(callback)));
}

void RemoteTextLoader::StartSignedDownloadOn(const std::string& data_url,
                                             const std::string& signature_url,
                                             DownloadCallback callback, GameObject* object) {
  if (DownloadObject(data_url, object, false) == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  auto* loader = object->AddComponent<SignedRemoteTextLoader>();
  loader->remove_object_ = false;
  loader->signature_url_ = signature_url + CacheBuster();
  loader->StartCoroutine(loader->Run(data_url, std::move(callback)));
}

std::string RemoteTextLoader::CacheBuster() {
  // The suffix opens the query itself, so addresses are expected to have none: "v.txt" becomes
  // "v.txt?nocache=123".
  return kCacheBusterQuery + std::to_string(engine::Random::Range(0, 2147483647));
}

GameObject* RemoteTextLoader::DownloadObject(const std::string& name, GameObject* given,
                                             bool make_new) {
  if (engine::World::Current() == nullptr) {
    Log::Error(Str("RemoteTextLoader: no World to download '", name, "' in"));
    return nullptr;
  }
  if (make_new) return GameObject::Create(name);
  if (given == nullptr || given->IsDestroyed()) {
    Log::Error(Str("RemoteTextLoader: no object to download '", name, "' on"));
    return nullptr;
  }
  // An inactive object does not run coroutines, so the download would hang without a callback.
  if (!given->ActiveInHierarchy()) {
    Log::Error(Str("RemoteTextLoader: the object '", given->Name(),
                   "' is inactive and cannot download '", name, "'"),
               given);
    return nullptr;
  }
  return given;
}

void RemoteTextLoader::Finish(engine::Behaviour& loader, bool remove_object,
                              const DownloadCallback& callback, const WWW* result) {
  if (callback) {
    // An exception leaving here would skip the removal below and leave the loader behind.
    try {
      callback(result);
    } catch (const std::exception& e) {
      Log::Error(Str("RemoteTextLoader: the download callback failed: ", e.what()), &loader);
    } catch (...) {
      Log::Error("RemoteTextLoader: the download callback failed", &loader);
    }
  }
  // The callback may have removed the object already.
  if (loader.IsDestroyed()) return;
  GameObject* object = loader.GetGameObject();
  if (remove_object && object != nullptr) {
    // Takes the loader along with its object.
    engine::Destroy(object);
  } else {
    engine::Destroy(&loader);
  }
}

// Both parameters are taken by value because the coroutine outlives the call that started it.
engine::Coroutine RemoteTextLoader::Run(std::string url, DownloadCallback callback) {
  request_ = WWW::Get(url + CacheBuster());
  std::shared_ptr<engine::AsyncOperation> wait = request_;
  co_await wait;
  // The loader's request_ keeps the request alive while the callback reads it; any error text
  // turns the result into null.
  Finish(*this, remove_object_, callback, request_->Error().empty() ? request_.get() : nullptr);
}

void RemoteTextLoader::RegisterType(engine::TypeBuilder<RemoteTextLoader>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
