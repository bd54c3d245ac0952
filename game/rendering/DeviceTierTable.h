#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rendering/DeviceTierEntry.h"

namespace cindral {

// The table of known devices and their prepared settings. Its rows come from the cached file
// in the persistent data folder, else from the built-in resource; a signed download once a run
// replaces both the rows and the cached file. All three hold the same element-form XML.
class DeviceTierTable {
 public:
  static constexpr const char* kFileName = "DeviceTierTable.xml";
  static constexpr const char* kResourceName = "DeviceTierTable";
  static constexpr const char* kDataAddress = "https://data.cindral.example/devices/DeviceTierTable.xml";
  static constexpr const char* kSignatureAddress =
      "https://data.cindral.example/devices/DeviceTierTable.xml.sig";

  DeviceTierTable();
  ~DeviceTierTable();
  DeviceTierTable(const DeviceTierTable&) = delete;
  DeviceTierTable& operator=(const DeviceTierTable&) = delete;

  // A row that reads as none (nil in the XML) is kept as an empty entry.
  using Row = std::optional<DeviceTierEntry>;
  std::vector<Row>& Entries() { return entries_; }
  const std::vector<Row>& Entries() const { return entries_; }
  const std::string& FilePath() const { return file_path_; }

  // Without a path, the cached file. True when the file was read and parsed; otherwise the
  // reason is logged and the rows stay.
  bool LoadFromFile(std::optional<std::string> path = std::nullopt);
  // The built-in resource; a missing or unparsable one leaves the rows as they are.
  void LoadFromResources();

  // Copies the selected row's values into target as its flags allow: the first row whose model
  // matches, replaced by every later row that also matches the graphics device name and vendor
  // exactly. An empty row or a pattern that does not compile is skipped with an error.
  void ApplyMatch(GraphicsSettingsData& target) const;

  // Starts the signed download of the table (once a run, by the quality settings); false,
  // without a try, while the device has no connection.
  bool DownloadUpdate();
  const std::string& DataAddress() const { return data_address_; }
  const std::string& SignatureAddress() const { return signature_address_; }
  void SetRemoteAddresses(std::string data, std::string signature) {
    data_address_ = std::move(data);
    signature_address_ = std::move(signature);
  }
  // A finished download's text (null: no download): a table that parses replaces the rows and
  // the cached file; one that does not is logged and changes nothing.
  void OnDownloaded(const std::string* text);

  // Developer operations. Puts settings into the first row that fully matches this device, or
  // appends an exact row for it with every flag off; then writes the table (no path: the cache).
  void SaveCurrentDevice(const GraphicsSettingsData* settings,
                         std::optional<std::string> path = std::nullopt);
  // By model, then graphics name, then vendor; empty rows first.
  void Sort();

  // The list's XML, and the list read from it (false, with the reason, when it does not parse).
  static std::string Write(const std::vector<Row>& rows);
  static bool Parse(const std::string& xml, std::vector<Row>& out, std::string& error);

 private:
  // Whether the row's model names this device; a pattern that does not compile logs an error
  // and matches nothing.
  static bool MatchesModel(const DeviceTierEntry& row, const std::string& model);
  bool WriteTo(const std::string& path) const;

  std::vector<Row> entries_;
  std::string file_path_;
  std::string data_address_ = kDataAddress;
  std::string signature_address_ = kSignatureAddress;
  // The download's callback holds it weakly: the table may go first.
  std::shared_ptr<DeviceTierTable*> self_;
};

}  // namespace cindral
