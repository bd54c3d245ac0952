#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {
class WWW;
}

namespace cindral {

// The untyped part of XmlDataStore<T>: file and server names, the version check and the
// signed update. One object is cached as XML in the persistent data folder beside a version
// file (the server's version text as received); an update is fetched only when the server's
// version is strictly greater, accepted only through the signed download, and recorded (data
// file, then version file, both written whole) only once it verified, parsed and was cached,
// so a failed, rejected or cut-off update is fetched again on the next start.
class XmlDataStoreBase {
 public:
  static constexpr const char* kDefaultName = "data";
  static constexpr const char* kDefaultBaseUrl = "https://content.example.com/cindral/";
  static constexpr const char* kDataExtension = ".xml";
  static constexpr const char* kVersionExtension = ".version";
  static constexpr const char* kSignatureExtension = ".sig";
  // A local version text that does not read counts as 0; a remote one as -1, so an answer
  // that is not a number never starts a download by itself.
  static constexpr int kLocalVersionDefault = 0;
  static constexpr int kRemoteVersionDefault = -1;

  XmlDataStoreBase();
  virtual ~XmlDataStoreBase();
  XmlDataStoreBase(const XmlDataStoreBase&) = delete;
  XmlDataStoreBase& operator=(const XmlDataStoreBase&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& BaseUrl() const { return base_url_; }
  void SetBaseUrl(std::string url) { base_url_ = std::move(url); }
  // The local version, as read by RequestUpdate; 0 before.
  int Version() const { return version_; }

  std::string DataFilePath() const;
  std::string VersionFilePath() const;
  std::string DataUrl() const { return base_url_ + name_ + kDataExtension; }
  std::string SignatureUrl() const { return base_url_ + name_ + kSignatureExtension; }
  std::string VersionUrl() const { return base_url_ + name_ + kVersionExtension; }

  // Reads the data file (or the given path) into Data. False, with an information line, when
  // it is missing or does not read; Data then stays as it was.
  bool Load(const std::string& path = "");
  // Asks the server for its version; a greater one starts the signed data download. The result
  // arrives later through DataUpdated. Nothing happens once the store is gone.
  void RequestUpdate();
  // Reads Data from the text resource named Name. No resource: false. A resource that does
  // not read: Data becomes the default object, which is saved only when there is no data file
  // yet (a cache is never replaced by a default); false.
  bool LoadFromResources();
  // Writes Data to the data file, replacing it whole. False (logged) when it fails or there is
  // no Data.
  bool Save();

  // Raised after downloaded data was accepted and cached.
  engine::Event<engine::EventArgs> DataUpdated;

  // Decimal integer text, white space around it allowed; false when it is not one.
  static bool ParseVersion(std::string_view text, int& out);

 protected:
  // The typed part: read a document into Data (false with the reason, Data unchanged), write
  // Data, and make Data the default object.
  virtual bool ReadData(std::string_view xml, std::string& error) = 0;
  virtual bool HasData() const = 0;
  virtual std::string WriteData() const = 0;  // only with Data
  virtual void ResetData() = 0;

 private:
  std::string TryReadLocalVersion() const;
  void OnVersionReceived(const engine::WWW* request);
  void OnDataReceived(const engine::WWW* request, std::string version_text);
  bool WriteFile(const std::string& path, std::string_view bytes) const;

  std::string name_ = kDefaultName;
  std::string base_url_ = kDefaultBaseUrl;
  int version_ = 0;
  // Download callbacks hold it weakly: a store that is gone is not called.
  std::shared_ptr<XmlDataStoreBase*> self_;
};

}  // namespace cindral
