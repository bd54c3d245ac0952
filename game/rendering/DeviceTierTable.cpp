#include "game/rendering/DeviceTierTable.h"

#include <algorithm>
#include <filesystem>
// GCC 12 reports std::function members inside <regex> as maybe uninitialized; they are not.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/TextAsset.h"
#include "engine/io/WWW.h"
#include "engine/io/XmlSerializer.h"
#include "game/frontend/RemoteTextLoader.h"

namespace cindral {

namespace {
const char* BoolText(bool value) { return value ? "true" : "false"; }
}  // namespace

DeviceTierTable::DeviceTierTable()
    : file_path_(
          (std::filesystem::path(engine::Application::PersistentDataPath()) / kFileName)
              .string()),
      self_(std::make_shared<DeviceTierTable*>(this)) {}

DeviceTierTable::~DeviceTierTable() = default;

std::string DeviceTierTable::Write(const std::vector<Row>& rows) {
  return engine::XmlSerializer::Serialize(rows);
}

bool DeviceTierTable::Parse(const std::string& xml, std::vector<Row>& out, std::string& error) {
  return engine::XmlSerializer::Deserialize(xml, out, &error);
}

bool DeviceTierTable::LoadFromFile(std::optional<std::string> path) {
  std::string file = path ? *path : file_path_;
  engine::Log::Info(engine::Str("Device table: loading '", file, "'"));
  if (file.empty() || !engine::FileUtil::Exists(file)) {
    engine::Log::Info(engine::Str("Device table: there is no file at '", file, "'"));
    return false;
  }
  std::string text;
  std::string error;
  if (!engine::FileUtil::ReadFile(file, text)) {
    engine::Log::Warning(engine::Str("Device table: '", file, "' cannot be read"));
    return false;
  }
  std::vector<Row> rows;
  if (!Parse(text, rows, error)) {
    engine::Log::Warning(engine::Str("Device table: '", file, "' does not parse: ", error));
    return false;
  }
  entries_ = std::move(rows);
  return true;
}

void DeviceTierTable::LoadFromResources() {
  engine::Log::Info(engine::Str("Device table: loading the built-in table '", kResourceName, "'"));
  auto* asset = engine::Resources::Load<engine::TextAsset>(kResourceName);
  if (asset == nullptr) {
    engine::Log::Info("Device table: there is no built-in table");
    return;
  }
  std::vector<Row> rows;
  std::string error;
  if (!Parse(asset->Text(), rows, error)) {
    engine::Log::Error(engine::Str("Device table: the built-in table does not parse: ", error));
    return;
  }
  entries_ = std::move(rows);
}

bool DeviceTierTable::MatchesModel(const DeviceTierEntry& row, const std::string& model) {
  if (!row.model_is_regex) return row.model == model;
  try {
    return std::regex_search(model, std::regex(row.model));
  } catch (const std::regex_error& e) {
    engine::Log::Error(engine::Str("Device table: the model pattern '", row.model,
                                   "' does not compile (", e.what(), "); the row is skipped"));
    return false;
  }
}

void DeviceTierTable::ApplyMatch(GraphicsSettingsData& target) const {
  std::string model = engine::SystemInfo::DeviceModel();
  std::string gpu_name = engine::SystemInfo::GraphicsDeviceName();
  std::string gpu_vendor = engine::SystemInfo::GraphicsDeviceVendor();
  const DeviceTierEntry* selected = nullptr;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i]) {
      engine::Log::Error(engine::Str("Device table: row ", i, " is empty and is skipped"));
      continue;
    }
    const DeviceTierEntry& row = *entries_[i];
    if (!MatchesModel(row, model)) continue;
    if (selected == nullptr ||
        (row.gpu_name == gpu_name && row.gpu_vendor == gpu_vendor)) {
      selected = &row;
    }
  }
  if (selected == nullptr) {
    GraphicsQualitySettings::ReportOnce(
        engine::Str("Device table: no row matches the model '", model, "'"));
    return;
  }
  if (!selected->settings) return;
  const GraphicsSettingsData& from = *selected->settings;
  std::string text = engine::Str("Device table: '", selected->model, "' sets");
  if (selected->override_clear_shader_cache) {
    target.clear_shader_cache = from.clear_shader_cache;
    text += engine::Str(" ClearShaderCache=", BoolText(from.clear_shader_cache));
  }
  if (selected->override_shader_lod) {
    target.shader_lod = from.shader_lod;
    text += engine::Str(" ShaderLod=", from.shader_lod);
  }
  if (selected->override_quality_level) {
    target.quality_level = from.quality_level;
    text += engine::Str(" QualityLevel=", from.quality_level);
  }
  if (selected->override_depth_of_field_level) {
    target.depth_of_field_level = from.depth_of_field_level;
    text += engine::Str(" DepthOfFieldLevel=", DepthOfFieldLevelName(from.depth_of_field_level));
  }
  if (selected->override_low_end) {
    target.low_end = from.low_end;
    text += engine::Str(" LowEnd=", BoolText(from.low_end));
  }
  if (selected->override_render_size) {
    target.render_width = from.render_width;
    target.render_height = from.render_height;
    text += engine::Str(" RenderSize=", from.render_width, "x", from.render_height);
  }
  if (selected->override_is_phone) {
    target.is_phone = from.is_phone;
    text += engine::Str(" IsPhone=", BoolText(from.is_phone));
  }
  if (selected->override_use_metal) {
    target.use_metal = from.use_metal;
    text += engine::Str(" UseMetal=", BoolText(from.use_metal));
  }
  // These three go with every selected row, whatever its flags.
  target.high_frame_rate = from.high_frame_rate;
  target.anti_aliasing = from.anti_aliasing;
  target.inset_layout = from.inset_layout;
  text += engine::Str(" HighFrameRate=", BoolText(from.high_frame_rate),
                      " AntiAliasing=", from.anti_aliasing,
                      " InsetLayout=", BoolText(from.inset_layout));
  GraphicsQualitySettings::ReportOnce(text);
}

bool DeviceTierTable::DownloadUpdate() {
  if (engine::Application::InternetReachability() == engine::NetworkReachability::kNotReachable) {
    GraphicsQualitySettings::ReportOnce("Device table: no connection; the table is not refreshed");
    return false;
  }
  engine::Log::Info(engine::Str("Device table: refreshing from ", data_address_));
  std::weak_ptr<DeviceTierTable*> self = self_;
  RemoteTextLoader::StartSignedDownload(data_address_, signature_address_,
                                        [self](const engine::WWW* download) {
                                          auto table = self.lock();
                                          if (!table) return;
                                          if (download == nullptr) {
                                            engine::Log::Info(
                                                "Device table: no verified table downloaded");
                                            return;
                                          }
                                          std::string text = download->Text();
                                          (*table)->OnDownloaded(&text);
                                        });
  return true;
}

void DeviceTierTable::OnDownloaded(const std::string* text) {
  if (text == nullptr) return;
  engine::Log::Info("Device table: a new table was downloaded");
  std::vector<Row> rows;
  std::string error;
  if (!Parse(*text, rows, error)) {
    engine::Log::Error(
        engine::Str("Device table: the downloaded table does not parse and is dropped: ", error));
    return;
  }
  entries_ = std::move(rows);
  WriteTo(file_path_);
}

bool DeviceTierTable::WriteTo(const std::string& path) const {
  return engine::FileUtil::WriteFileAtomic(path, Write(entries_));
}

void DeviceTierTable::SaveCurrentDevice(const GraphicsSettingsData* settings,
                                        std::optional<std::string> path) {
  std::string file = path ? *path : file_path_;
  if (settings != nullptr) {
    std::string model = engine::SystemInfo::DeviceModel();
    std::string gpu_name = engine::SystemInfo::GraphicsDeviceName();
    std::string gpu_vendor = engine::SystemInfo::GraphicsDeviceVendor();
    auto row = std::find_if(entries_.begin(), entries_.end(), [&](const Row& r) {
      return r && MatchesModel(*r, model) && r->gpu_name == gpu_name &&
             r->gpu_vendor == gpu_vendor;
    });
    if (row != entries_.end()) {
      (*row)->settings = *settings;
    } else {
      DeviceTierEntry added;
      added.model = model;
      added.gpu_name = gpu_name;
      added.gpu_vendor = gpu_vendor;
      added.settings = *settings;
      entries_.push_back(std::move(added));
    }
  }
  engine::Log::Info(engine::Str("Device table: writing '",
                                std::filesystem::absolute(file).string(), "'"));
  WriteTo(file);
}

void DeviceTierTable::Sort() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const Row& a, const Row& b) {
    if (!a || !b) return !a && b;
    return std::tie(a->model, a->gpu_name, a->gpu_vendor) <
           std::tie(b->model, b->gpu_name, b->gpu_vendor);
  });
}

}  // namespace cindral
