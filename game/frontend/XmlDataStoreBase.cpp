/*
 * Keeps one XML object cached on disk and replaces it with a newer one from a server.
 * RequestUpdate reads the local version and downloads the remote one; OnVersionReceived compares
 * the two and may start the signed download; OnDataReceived parses the result, saves it, records
 * the version and raises DataUpdated. Between these steps version_ holds the local number, while
 * the remote text travels inside the callback. Load and LoadFromResources fill the object without
 * the network, through the same virtual ReadData.
 */
#include "game/frontend/XmlDataStoreBase.h"

#include <charconv>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/io/WWW.h"
#include "game/frontend/RemoteTextLoader.h"

namespace cindral {

using engine::FileUtil;
using engine::Log;
using engine::Str;

namespace {

std::string InPersistentFolder(const std::string& file) {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / file).string();
}

}  // namespace

// The shared pointer owns only a heap cell with this object's address, never the object itself, so
// releasing it does not delete the store.
XmlDataStoreBase::XmlDataStoreBase() : self_(std::make_shared<XmlDataStoreBase*>(this)) {}

XmlDataStoreBase::~XmlDataStoreBase() = default;

std::string XmlDataStoreBase::DataFilePath() const {
  return InPersistentFolder(name_ + kDataExtension);
}

std::string XmlDataStoreBase::VersionFilePath() const {
  return InPersistentFolder(name_ + kVersionExtension);
}

// Trims, then requires from_chars to consume all that is left: "\t4 \r\n" gives 4, while "4a",
// "+4", "4 5" and a number beyond int fail. out is written only on success, so callers preset it
// with their default.
bool XmlDataStoreBase::ParseVersion(std::string_view text, int& out) {
  const char* space = " \t\r\n";
  size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(space) - first + 1);
  int value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool XmlDataStoreBase::Load(const std::string& path) {
  std::string file = path.empty() ? DataFilePath() : path;
  Log::Info(Str("XmlDataStore '", name_, "': loading ", file));
  if (!FileUtil::Exists(file)) {
    Log::Info(Str("XmlDataStore: no cached data at ", file));
    return false;
  }
  std::string text;
  // Preset for a failed file read, where the || skips ReadData; a failing ReadData puts its own
  // reason here.
  std::string error = "the file cannot be read";
  if (!FileUtil::ReadFile(file, text) || !ReadData(text, error)) {
    Log::Info(Str("XmlDataStore: the cached data does not load: ", error));
    return false;
  }
  return true;
}

// A missing and an unreadable file both give an empty string, which ParseVersion rejects, so
// RequestUpdate keeps its default.
std::string XmlDataStoreBase::TryReadLocalVersion() const {
  std::string path = VersionFilePath();
  std::string text;
  if (!FileUtil::Exists(path)) {
    Log::Info(Str("XmlDataStore: no version file at ", path));
  } else if (!FileUtil::ReadFile(path, text)) {
    Log::Error(Str("XmlDataStore: the version file ", path, " cannot be read"));
    text.clear();
  }
  return text;
}

void XmlDataStoreBase::RequestUpdate() {
  int local = kLocalVersionDefault;
  ParseVersion(TryReadLocalVersion(), local);
  version_ = local;
  std::weak_ptr<XmlDataStoreBase*> self = self_;
  RemoteTextLoader::StartDownload(VersionUrl(), [self](const engine::WWW* request) {
    if (auto store = self.lock()) (*store)->OnVersionReceived(request);
  });
}

void XmlDataStoreBase::OnVersionReceived(const engine::WWW* request) {
  if (request == nullptr) {
    Log::Info(Str("XmlDataStore: no version from ", VersionUrl(), "; no update this time"));
    return;
  }
  std::string text = request->Text();
  int remote = kRemoteVersionDefault;
  bool parsed = ParseVersion(text, remote);
  if (!parsed) {
    Log::Warning(Str("XmlDataStore: the version from ", VersionUrl(), " is not a number"));
  }
  // Local 3 against remote 3 or 2 stops here. A remote text that did not parse gets past only when
  // the local version is below -1, such as -5.
  if (version_ >= remote) return;
  // The version is recorded only once its data is in the cache: a failed or rejected
  // download is tried again on the next start.
  std::string version_text = parsed ? text : std::string();
  std::weak_ptr<XmlDataStoreBase*> self = self_;
  RemoteTextLoader::StartSignedDownload(DataUrl(), SignatureUrl(),
                                        [self, version_text](const engine::WWW* data) {
                                          if (auto store = self.lock())
                                            (*store)->OnDataReceived(data, version_text);
                                        });
}

// An empty version_text marks a remote version that did not parse: the data is still cached, but
// the version file stays as it was.
void XmlDataStoreBase::OnDataReceived(const engine::WWW* request, std::string version_text) {
  if (request == nullptr) {
    Log::Error(Str("XmlDataStore: no verified data from ", DataUrl()));
    return;
  }
  Log::Info(Str("XmlDataStore: caching the update from ", DataUrl(), " at ", DataFilePath()));
  std::string error;
  // Parsing comes before saving because Save writes the parsed object, not the downloaded bytes.
  if (!ReadData(request->Text(), error)) {
    Log::Error(Str("XmlDataStore: the signed data from ", DataUrl(), " does not read: ", error,
                   "; the cached data stays"));
    return;
  }
  // In memory now either way; recorded only when both files are written.
  if (Save() && !version_text.empty()) WriteFile(VersionFilePath(), version_text);
  DataUpdated.Invoke(nullptr);
}

bool XmlDataStoreBase::LoadFromResources() {
  Log::Info(Str("XmlDataStore '", name_, "': loading the built-in copy"));
  auto* asset = engine::Resources::Load<engine::TextAsset>(name_);
  if (asset == nullptr) return false;
  std::string error;
  if (ReadData(asset->Text(), error)) return true;
  Log::Error(Str("XmlDataStore: the built-in copy '", name_, "' does not read"));
  Log::Error(error);
  ResetData();
  // ResetData has already replaced the object in memory, so saving now would put the default over
  // a cached file.
  if (FileUtil::Exists(DataFilePath())) {
    Log::Info("XmlDataStore: using a default object; the cached data file stays");
  } else {
    Log::Info("XmlDataStore: using and saving a default object");
    Save();
  }
  return false;
}

bool XmlDataStoreBase::Save() {
  std::string path = DataFilePath();
  Log::Info(Str("XmlDataStore: saving ", path));
  // XmlDataStore's WriteData dereferences its optional, so it must not be reached while that is
  // empty.
  if (!HasData()) {
    Log::Error(Str("XmlDataStore '", name_, "': no data to save"));
    return false;
  }
  return WriteFile(path, WriteData());
}

bool XmlDataStoreBase::WriteFile(const std::string& path, std::string_view bytes) const {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !FileUtil::CreateDirectories(folder)) return false;
  return FileUtil::WriteFileAtomic(path, bytes);
}

}  // namespace cindral
