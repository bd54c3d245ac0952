// Device rows: selection, copying, the XML form, the cache and the downloaded table.
#include "game/rendering/DeviceTierTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/Application.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"
#include "game/frontend/DownloadTestSupport.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

using Row = DeviceTierTable::Row;

// Checks how a table picks and copies a device row, how rows turn into XML and back, and when the
// cached file gives way to new text. The first fixture poses as one fixed device and tags rows
// through their quality level, so a test reads the winning row off the target. The second works on
// the table held by GraphicsQualitySettings and fetches from a local server. There the order
// counts: the device stays offline until the addresses, the row and the cached file are in place,
// and a test settles the download before it looks at the outcome.
constexpr const char* kGpu = "Apple A9 GPU";
constexpr const char* kVendor = "Apple";

// A row whose settings carry its tag as quality level, so the selected row shows.
DeviceTierEntry MakeRow(std::string model, bool regex, int tag, std::string gpu = "",
                        std::string vendor = "") {
  DeviceTierEntry row;
  row.model = std::move(model);
  row.model_is_regex = regex;
  // Left out, the name keeps its default, which is written as (any). Such a row can win as the
  // first model match but cannot replace an earlier one, because that step compares the device's
  // name exactly.
  if (!gpu.empty()) row.gpu_name = std::move(gpu);
  if (!vendor.empty()) row.gpu_vendor = std::move(vendor);
  // Without this flag the tag would not be copied, and a selected row would look like no match.
  row.override_quality_level = true;
  GraphicsSettingsData settings;
  settings.quality_level = tag;
  row.settings = settings;
  return row;
}

class DeviceTierTableTest : public engine::testing::EngineTest {
 protected:
  void ConfigureWorld(engine::WorldSettings& settings) override {
    // The cases are written against this full name; iPad6 is only a part of it, which separates
    // patterns from exact rows.
    settings.device_model = "iPad6,11";
  }
  void SetUp() override {
    EngineTest::SetUp();
    engine::SystemInfo::SetGraphicsDeviceName(kGpu);
    // Read after the name is set and written back whole, so that only the vendor changes.
    engine::GraphicsProfile profile = engine::SystemInfo::Graphics();
    profile.device_vendor = kVendor;
    engine::SystemInfo::SetGraphics(profile);
  }

  // The tag of the selected row, or -1 when nothing was copied.
  int Selected(const std::vector<Row>& rows) {
    DeviceTierTable table;
    table.Entries() = rows;
    GraphicsSettingsData target;
    // No row uses -1 as its tag, so it survives only when nothing was copied over it.
    target.quality_level = -1;
    table.ApplyMatch(target);
    return target.quality_level;
  }

  std::string CachedText(const DeviceTierTable& table) {
    std::string text;
    engine::FileUtil::ReadFile(table.FilePath(), text);
    return text;
  }
};

TEST_F(DeviceTierTableTest, SelectsTheFirstModelMatchThenTheLastFullMatch) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    int selected;
  };
  // In the second case the pattern iPad6 is found inside iPad6,11 and gives tag 1, the next row
  // matches model, GPU and vendor and takes over with 2, and the last fails on PowerVR, so 2
  // stays.
  const Case cases[] = {
      {"an exact row before a pattern that also matches",
       {MakeRow("iPad6,11", false, 1), MakeRow("iPad.*", true, 2)},
       1},
      {"pattern, exact row of this GPU, exact row of another GPU",
       {MakeRow("iPad6", true, 1), MakeRow("iPad6,11", false, 2, kGpu, kVendor),
        MakeRow("iPad6,11", false, 3, "PowerVR", kVendor)},
       2},
      {"two later full matches: the last",
       {MakeRow("iPad6,11", false, 1), MakeRow("iPad6,11", false, 2, kGpu, kVendor),
        MakeRow("^iPad", true, 3, kGpu, kVendor)},
       3},
      {"a later row of the GPU alone (another model) never replaces",
       {MakeRow("iPad6,11", false, 1), MakeRow("iPhone9,1", false, 2, kGpu, kVendor)},
       1},
      {"a full match of the vendor only never replaces",
       {MakeRow("iPad6,11", false, 1), MakeRow("iPad6,11", false, 2, "PowerVR", kVendor)},
       1},
      {"a first row may be a full match",
       {MakeRow("iPad6,11", false, 1, kGpu, kVendor), MakeRow("iPad6,11", false, 2)},
       1},
      {"a pattern may match a part of the name", {MakeRow("Pad6", true, 4)}, 4},
      {"exact names are compared whole", {MakeRow("iPad6", false, 4)}, -1},
      {"exact names are case-sensitive", {MakeRow("ipad6,11", false, 4)}, -1},
      {"no rows", {}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Selected(c.rows), c.selected) << c.what;
  // The log gathers over the whole loop; this line comes from cases that end at -1, such as the
  // exact name iPad6.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "no row matches the model 'iPad6,11'"));
}

TEST_F(DeviceTierTableTest, CopiesFlaggedFieldsAndAlwaysThreeMore) {
  // These differ from the defaults, so a field copied against its flag breaks the comparison of
  // the whole records.
  GraphicsSettingsData values;
  values.clear_shader_cache = true;
  values.shader_lod = 300;
  values.quality_level = 5;
  values.depth_of_field_level = DepthOfFieldLevel::kFull;
  values.low_end = true;
  values.render_width = 1024;
  values.render_height = 768;
  values.is_phone = true;
  values.use_metal = true;
  values.high_frame_rate = true;
  values.anti_aliasing = 4;
  values.inset_layout = true;
  values.goggles_effect_off = true;
  values.single_area_asset_folder = true;

  // Built by hand, since MakeRow would turn the quality level flag on and the first check needs
  // every flag off.
  DeviceTierEntry row;
  row.model = "iPad6,11";
  row.settings = values;
  DeviceTierTable table;
  table.Entries() = {row};
  GraphicsSettingsData target;
  table.ApplyMatch(target);
  GraphicsSettingsData expected;
  expected.high_frame_rate = true;
  expected.anti_aliasing = 4;
  expected.inset_layout = true;
  EXPECT_EQ(target, expected) << "all flags off: only the three that always go";

  row.override_shader_lod = row.override_quality_level = row.override_depth_of_field_level =
      row.override_low_end = row.override_render_size = row.override_is_phone =
          row.override_clear_shader_cache = row.override_use_metal = row.override_unused = true;
  // The table holds its own copy of the row, so the changed flags count only after it is assigned
  // again.
  table.Entries() = {row};
  // A fresh target is needed: ApplyMatch leaves unselected fields alone, so values from the pass
  // before could pass for copied ones.
  target = GraphicsSettingsData();
  table.ApplyMatch(target);
  expected = values;
  expected.goggles_effect_off = false;  // never copied
  expected.single_area_asset_folder = false;
  EXPECT_EQ(target, expected);

  // The render size goes whole: one flag for both.
  DeviceTierEntry size_only;
  size_only.model = "iPad6,11";
  size_only.override_render_size = true;
  size_only.settings = values;
  table.Entries() = {size_only};
  target = GraphicsSettingsData();
  table.ApplyMatch(target);
  EXPECT_EQ(target.render_width, 1024);
  EXPECT_EQ(target.render_height, 768);
  // The row carries quality level 5; the 0 shows that an unflagged field stayed behind.
  EXPECT_EQ(target.quality_level, 0);

  // A selected row without settings copies nothing.
  DeviceTierEntry empty;
  empty.model = "iPad6,11";
  // The flag is on but there is no value behind it, so the target must keep its defaults.
  empty.override_quality_level = true;
  table.Entries() = {empty};
  target = GraphicsSettingsData();
  table.ApplyMatch(target);
  EXPECT_EQ(target, GraphicsSettingsData());
}

TEST_F(DeviceTierTableTest, EmptyRowsAndBadPatternsAreSkippedOneErrorEach) {
  // Row 0 gives tag 1, rows 1 and 3 are empty, row 2 has an unclosed group, and row 4 matches
  // fully and gives 2. Bad rows therefore neither end the search nor undo the match found before
  // them.
  std::vector<Row> rows = {MakeRow("iPad6,11", false, 1), std::nullopt,
                           MakeRow("iPad(", true, 7), std::nullopt,
                           MakeRow("iPad6,11", false, 2, kGpu, kVendor)};
  EXPECT_EQ(Selected(rows), 2);
  // Two empty rows and one bad pattern make three. The row number in the message counts from 0.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 3);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "row 1 is empty"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'iPad(' does not compile"));
}

TEST_F(DeviceTierTableTest, WritesEveryFieldInOrderAndReadsItBack) {
  DeviceTierEntry row = MakeRow("iPad[56],.*", true, 3, kGpu, kVendor);
  // The ampersand makes the writer escape the text and the reader restore it.
  row.note = "A9 & later";
  row.override_render_size = true;
  row.settings->depth_of_field_level = DepthOfFieldLevel::kFull;
  row.settings->render_width = 2048;
  // Three shapes of row: one with settings, an empty one, and one with defaults only.
  std::vector<Row> rows = {row, std::nullopt, DeviceTierEntry()};
  std::string xml = DeviceTierTable::Write(rows);
  // The text is compared whole, so element order, indentation and the final line break are all
  // fixed here. The empty row becomes a nil element and keeps its place, an empty string becomes a
  // self-closed element, and a row without settings has no Settings element. A new field in the
  // row or its settings must be added to this text too.
  EXPECT_EQ(xml, R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfDeviceTierEntry xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <DeviceTierEntry>
    <Model>iPad[56],.*</Model>
    <ModelIsRegex>true</ModelIsRegex>
    <Note>A9 &amp; later</Note>
    <GpuName>Apple A9 GPU</GpuName>
    <GpuVendor>Apple</GpuVendor>
    <OverrideShaderLod>false</OverrideShaderLod>
    <OverrideQualityLevel>true</OverrideQualityLevel>
    <OverrideDepthOfFieldLevel>false</OverrideDepthOfFieldLevel>
    <OverrideLowEnd>false</OverrideLowEnd>
    <OverrideUnused>false</OverrideUnused>
    <OverrideRenderSize>true</OverrideRenderSize>
    <OverrideIsPhone>false</OverrideIsPhone>
    <OverrideClearShaderCache>false</OverrideClearShaderCache>
    <OverrideUseMetal>false</OverrideUseMetal>
    <Settings>
      <ShaderLod>0</ShaderLod>
      <QualityLevel>3</QualityLevel>
      <DepthOfFieldLevel>Full</DepthOfFieldLevel>
      <ZoomEffectAllowed>false</ZoomEffectAllowed>
      <FogEffectAllowed>false</FogEffectAllowed>
      <HeatHazeEffectAllowed>false</HeatHazeEffectAllowed>
      <RenderWidth>2048</RenderWidth>
      <RenderHeight>0</RenderHeight>
      <IsPhone>false</IsPhone>
      <ClearShaderCache>false</ClearShaderCache>
      <GogglesEffectOff>false</GogglesEffectOff>
      <UseMetal>false</UseMetal>
      <HighFrameRate>false</HighFrameRate>
      <AntiAliasing>0</AntiAliasing>
      <LowEnd>false</LowEnd>
      <SingleAreaAssetFolder>false</SingleAreaAssetFolder>
      <InsetLayout>false</InsetLayout>
    </Settings>
  </DeviceTierEntry>
  <DeviceTierEntry xsi:nil="true" />
  <DeviceTierEntry>
    <Model />
    <ModelIsRegex>false</ModelIsRegex>
    <Note />
    <GpuName>(any)</GpuName>
    <GpuVendor>(any)</GpuVendor>
    <OverrideShaderLod>false</OverrideShaderLod>
    <OverrideQualityLevel>false</OverrideQualityLevel>
    <OverrideDepthOfFieldLevel>false</OverrideDepthOfFieldLevel>
    <OverrideLowEnd>false</OverrideLowEnd>
    <OverrideUnused>false</OverrideUnused>
    <OverrideRenderSize>false</OverrideRenderSize>
    <OverrideIsPhone>false</OverrideIsPhone>
    <OverrideClearShaderCache>false</OverrideClearShaderCache>
    <OverrideUseMetal>false</OverrideUseMetal>
  </DeviceTierEntry>
</ArrayOfDeviceTierEntry>
)");
  std::vector<Row> back;
  std::string error;
  ASSERT_TRUE(DeviceTierTable::Parse(xml, back, error)) << error;
  // Equality covers the shapes as well: the nil row comes back empty and the last row comes back
  // without settings.
  EXPECT_EQ(back, rows);
}

TEST_F(DeviceTierTableTest, TheCachedFileWinsOverTheBuiltInTable) {
  DeviceTierTable table;
  // Nothing has written the cached file yet, so the load fails and says where it looked.
  EXPECT_FALSE(table.LoadFromFile());
  EXPECT_TRUE(Logged().Contains("there is no file at"));
  // An empty path is still a given path; it does not stand for the cached file as a left-out one
  // does.
  EXPECT_FALSE(table.LoadFromFile(std::string()));

  std::filesystem::create_directories(GetWorld().Settings().resources_path);
  std::string builtin = DeviceTierTable::Write({MakeRow("iPad6,11", false, 1)});
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(
      GetWorld().Settings().resources_path + "/DeviceTierTable.xml", builtin));
  table.LoadFromResources();
  ASSERT_EQ(table.Entries().size(), 1u);

  // The root element is never closed, so the file exists but cannot be parsed. The one row from
  // the resource must outlast the failed load.
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(table.FilePath(), "<ArrayOfDeviceTierEntry>"));
  EXPECT_FALSE(table.LoadFromFile());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "does not parse"));
  EXPECT_EQ(table.Entries().size(), 1u);

  // Two rows against the resource's one, so the count alone tells which source the table holds.
  std::string cached =
      DeviceTierTable::Write({MakeRow("iPad6,11", false, 2), MakeRow("iPad6,11", false, 3)});
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(table.FilePath(), cached));
  EXPECT_TRUE(table.LoadFromFile());
  EXPECT_EQ(table.Entries().size(), 2u);
}

TEST_F(DeviceTierTableTest, ADownloadedTableReplacesRowsAndFileOnlyWhenItParses) {
  DeviceTierTable table;
  table.Entries() = {MakeRow("iPad6,11", false, 1)};
  std::string old_file = DeviceTierTable::Write(table.Entries());
  // The cache starts with the same table as the rows, so a change to either can be seen
  // separately.
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(table.FilePath(), old_file));

  table.OnDownloaded(nullptr);
  // No text at all, a page with another root element, and a proper table whose boolean is no
  // boolean. The last shows that one bad value rejects the whole table.
  const std::string bad[] = {"", "<html>busy</html>",
                             "<ArrayOfDeviceTierEntry><DeviceTierEntry><ModelIsRegex>maybe"
                             "</ModelIsRegex></DeviceTierEntry></ArrayOfDeviceTierEntry>"};
  for (const std::string& text : bad) {
    table.OnDownloaded(&text);
    EXPECT_EQ(table.Entries().size(), 1u) << text;
    EXPECT_EQ(CachedText(table), old_file) << text;
  }
  // One error for each bad text; the null call before them adds none.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 3);

  std::string fresh =
      DeviceTierTable::Write({MakeRow("iPhone9,1", false, 5), MakeRow("iPad6,11", false, 6)});
  table.OnDownloaded(&fresh);
  EXPECT_EQ(table.Entries().size(), 2u);
  EXPECT_EQ(CachedText(table), fresh);
  // The iPhone9,1 row is passed over and the second row matches the model, which gives 6.
  EXPECT_EQ(Selected(table.Entries()), 6);
}

TEST_F(DeviceTierTableTest, SavingTheCurrentDeviceUpdatesItsRowOrAppendsOne) {
  DeviceTierTable table;
  // The first row names this device by pattern, GPU and vendor, so saving must update it and not
  // append an exact twin.
  table.Entries() = {MakeRow("iPad.*", true, 1, kGpu, kVendor), MakeRow("iPhone9,1", false, 2)};
  GraphicsSettingsData settings;
  settings.quality_level = 9;
  table.SaveCurrentDevice(&settings);
  ASSERT_EQ(table.Entries().size(), 2u);
  EXPECT_EQ(table.Entries()[0]->settings->quality_level, 9);

  // With another GPU the pattern row still matches the model but no longer fully, so the same call
  // now appends.
  engine::SystemInfo::SetGraphicsDeviceName("Apple A10 GPU");
  table.SaveCurrentDevice(&settings);
  ASSERT_EQ(table.Entries().size(), 3u);
  // A reference into the table's own vector: it must not be used after a call that can add a row.
  const DeviceTierEntry& added = *table.Entries()[2];
  EXPECT_EQ(added.model, "iPad6,11");
  EXPECT_FALSE(added.model_is_regex);
  EXPECT_EQ(added.gpu_name, "Apple A10 GPU");
  // With the flags off, the new row holds its settings but does not apply the flagged ones until
  // someone turns the flags on.
  EXPECT_FALSE(added.override_quality_level || added.override_shader_lod ||
               added.override_render_size || added.override_use_metal);
  // The save was given no path, so its result is read from the cached file.
  std::vector<Row> back;
  std::string error;
  ASSERT_TRUE(DeviceTierTable::Parse(CachedText(table), back, error)) << error;
  EXPECT_EQ(back, table.Entries());

  // Null settings add no row.
  table.SaveCurrentDevice(nullptr);
  EXPECT_EQ(table.Entries().size(), 3u);
}

TEST_F(DeviceTierTableTest, TheSampleTableParses) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  // This must stop the test, since building a string from a null pointer below is undefined.
  ASSERT_NE(source, nullptr);
  DeviceTierTable table;
  ASSERT_TRUE(table.LoadFromFile(std::string(source) +
                                 "/content/demo/resources/DeviceTierTable.xml"));
  EXPECT_GE(table.Entries().size(), 3u);
  // The sample may hold neither empty rows nor rows without settings.
  for (const Row& row : table.Entries()) EXPECT_TRUE(row && row->settings);
}

// The signed refresh against a local server, as the quality settings start it.
class DeviceTierRefreshTest : public testing::DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    // Offline at the start: the first use neither downloads nor counts as the run's refresh.
    GraphicsQualitySettings::Current();
    EXPECT_FALSE(GraphicsQualitySettings::DownloadStarted());
    // The same object that Reapply uses, so rows and addresses set here take effect there.
    table_ = GraphicsQualitySettings::Table();
    table_->SetRemoteAddresses(server_.Url("/devices/table.xml"),
                               server_.Url("/devices/table.xml.sig"));
    // The model is the running device's own name, so the row is sure to be selected; 400 then
    // marks the old table.
    DeviceTierEntry row = MakeRow(engine::SystemInfo::DeviceModel(), false, 0);
    row.override_shader_lod = true;
    row.settings->shader_lod = 400;
    table_->Entries() = {row};
    old_file_ = DeviceTierTable::Write(table_->Entries());
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(table_->FilePath(), old_file_));
    // Comes last: while offline no download starts, so none can run before the local addresses are
    // set.
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::kReachableViaLocalAreaNetwork);
  }

  // A table whose one row sets this shader level.
  static std::string TableWithLod(int lod) {
    DeviceTierEntry row = MakeRow(engine::SystemInfo::DeviceModel(), false, 0);
    row.override_shader_lod = true;
    row.settings->shader_lod = lod;
    return DeviceTierTable::Write({row});
  }

  std::string Cached() {
    std::string text;
    engine::FileUtil::ReadFile(table_->FilePath(), text);
    return text;
  }

  // Borrowed from the quality settings; the fixture does not delete it.
  DeviceTierTable* table_ = nullptr;
  // The cached text before any download, against which a rejected one is checked.
  std::string old_file_;
};

TEST_F(DeviceTierRefreshTest, ASignedTableReplacesRowsAndFileAndCountsFromTheNextReapply) {
  std::string fresh = TableWithLod(200);
  // Published before Reapply, because that call starts the download.
  Publish("/devices/table.xml", fresh);
  GraphicsQualitySettings::Reapply();
  EXPECT_TRUE(GraphicsQualitySettings::DownloadStarted());
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 400) << "the table in hand";
  // Until the download has settled, neither the file nor the rows need have changed.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Cached(), fresh);
  // The new rows do not touch the shader level by themselves; it goes from 400 to 200 only with
  // this call.
  GraphicsQualitySettings::Reapply();
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 200);
  // Once a run.
  Publish("/devices/table.xml", TableWithLod(100));
  GraphicsQualitySettings::Reapply();
  ASSERT_TRUE(Settle());
  // The cache still holds the table with 200, although one with 100 is on the server.
  EXPECT_EQ(Cached(), fresh);
}

TEST_F(DeviceTierRefreshTest, ARejectedOrUnreadableTableChangesNothing) {
  struct Case {
    const char* what;
    std::string data;
    const testing::DownloadTest::KeyPair* signer;
  };
  // The first table would parse and fails on its key alone; the second has the right key and fails
  // on its content.
  const Case cases[] = {
      {"signed by another key", TableWithLod(200), &KeyPair::Stranger()},
      {"signed but not a table", "<ArrayOfDeviceTierEntry><DeviceTierEntry><ModelIsRegex>"
                                 "perhaps</ModelIsRegex></DeviceTierEntry>"
                                 "</ArrayOfDeviceTierEntry>",
       &KeyPair::Publisher()},
  };
  for (const Case& c : cases) {
    Publish("/devices/table.xml", c.data, *c.signer);
    // Called on the table directly, because the once-a-run limit lies in the quality settings and
    // would stop the second case.
    ASSERT_TRUE(table_->DownloadUpdate()) << c.what;
    // Without the wait, the checks below would pass simply because nothing had arrived yet.
    ASSERT_TRUE(Settle()) << c.what;
    EXPECT_EQ(Cached(), old_file_) << c.what;
    ASSERT_EQ(table_->Entries().size(), 1u) << c.what;
    EXPECT_EQ(table_->Entries()[0]->settings->shader_lod, 400) << c.what;
  }
  // Only the second case can log this, as the first one's text is a valid table.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "does not parse and is dropped"));
}

}  // namespace
}  // namespace cindral
