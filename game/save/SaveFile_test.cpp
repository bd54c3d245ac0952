// The save file's layout, its header test and what the readers make of damaged files.
#include "game/save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/testing/EngineTest.h"
#include "game/save/Base64.h"
#include "game/save/Lzf.h"

namespace cindral {
namespace {

using engine::LogLevel;

SaveSlotInfo Record(const std::string& name, int resets = 0) {
  SaveSlotInfo info(name);
  info.reset_count = resets;
  info.checkpoints = {1, 2, 3};
  return info;
}

std::vector<SceneSaveEntry> Entries() {
  return {{"Game", "<?xml version=\"1.0\"?><SceneSaveState version=\"1\" scene=\"Game\"/>"},
          {"Garden", std::string("\0\x01\xff binary", 11)}};
}

void PutWord(std::string& bytes, size_t word, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[word * 4 + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t Word(const std::string& bytes, size_t word) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[word * 4 + i])) << (8 * i);
  return v;
}

TEST(SaveFileFormat, HeaderWordsDescribeTheBlocks) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string bytes = SaveFile::Build(Record("A", 1), &entries);
  SaveProgressHeader h = SaveFile::ReadHeader(bytes);
  EXPECT_EQ(h.version, 2);
  EXPECT_EQ(h.scene_block_offset, 24 + h.slot_block_length);
  EXPECT_EQ(h.scene_data_length, static_cast<int32_t>(SaveFile::EntriesToXml(entries).size()));
  EXPECT_EQ(h.Score(), 100000003u);
  EXPECT_EQ(h.checksum, h.version + h.slot_block_length + h.scene_data_length +
                            h.scene_block_offset + h.progress_score);
  std::optional<std::vector<SceneSaveEntry>> read = SaveFile::ReadSceneEntries(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, entries);
}

TEST(SaveFileFormat, ASlotWithoutScenesEndsAfterItsSlotBlock) {
  std::string bytes = SaveFile::Build(Record("Fresh"), nullptr);
  SaveProgressHeader h = SaveFile::ReadHeader(bytes);
  EXPECT_EQ(h.scene_data_length, 0);
  EXPECT_EQ(h.scene_block_offset, 24 + h.slot_block_length);
  EXPECT_EQ(bytes.size(), static_cast<size_t>(24 + h.slot_block_length));
  size_t offset = 0;
  auto contents = SaveFile::ReadSlotInfoFromBytes(bytes, &offset);
  ASSERT_TRUE(contents.has_value());
  EXPECT_EQ(contents->info.name, "Fresh");
  EXPECT_EQ(offset, bytes.size());
  EXPECT_FALSE(SaveFile::ReadSceneEntries(bytes).has_value());
}

// Changing any one header word makes the test fail; the offset is never read.
TEST(SaveFileFormat, HeaderTest) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string good = SaveFile::Build(Record("A"), &entries);
  struct Case {
    const char* what;
    size_t word;
    int delta;
    bool fix_checksum;
    bool valid;
  } cases[] = {
      {"version", 0, 1, false, false},
      {"version with a matching sum", 0, 1, true, false},
      {"slot block length", 1, 1, false, false},
      {"scene data length", 2, 1, false, false},
      {"scene block offset", 3, 1, false, false},
      {"progress score", 4, 1, false, false},
      {"checksum", 5, 1, false, false},
      {"offset and checksum together", 3, 1000, true, true},
      {"scene data length and checksum together", 2, 7, true, true},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    PutWord(bytes, c.word, Word(bytes, c.word) + c.delta);
    if (c.fix_checksum) PutWord(bytes, 5, Word(bytes, 5) + c.delta);
    EXPECT_EQ(SaveFile::ReadSlotInfoFromBytes(bytes).has_value(), c.valid) << c.what;
  }
  // A zero checksum fails even when the sum matches.
  SaveProgressHeader zero;
  zero.version = 2;
  zero.progress_score = -2;
  zero.Seal();
  EXPECT_EQ(zero.checksum, 0);
  EXPECT_FALSE(zero.IsValid());
}

TEST(SaveFileFormat, ATruncatedSceneBlockLeavesTheSlotRecordReadable) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string bytes = SaveFile::Build(Record("A"), &entries);
  bytes.resize(bytes.size() - 5);
  EXPECT_TRUE(SaveFile::ReadSlotInfoFromBytes(bytes).has_value());
  EXPECT_FALSE(SaveFile::ReadSceneEntries(bytes).has_value());
}

TEST(SaveFileFormat, LzfAndBase64RoundTrip) {
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += "<State record=\"SavedState\" object=\"Item" + std::to_string(i % 37) + "\"/>";
  std::string packed = Lzf::Compress(text);
  EXPECT_LT(packed.size(), text.size());
  std::string unpacked;
  ASSERT_TRUE(Lzf::Decompress(packed, unpacked));
  EXPECT_EQ(unpacked, text);
  EXPECT_FALSE(Lzf::Decompress("", unpacked));
  // A back-reference before the start of the output.
  EXPECT_FALSE(Lzf::Decompress(std::string("\xE0\xFF\xFF", 3), unpacked));
  // More output than allowed is damage, not a bigger buffer.
  EXPECT_FALSE(Lzf::Decompress(packed, unpacked, text.size() - 1));

  std::string bytes("\0\x01\x02\xfe\xff", 5), decoded;
  ASSERT_TRUE(Base64::Decode(Base64::Encode(bytes), decoded));
  EXPECT_EQ(decoded, bytes);
  for (const char* bad : {"abc", "ab=c", "a*cd", "====", "abcd\n"})
    EXPECT_FALSE(Base64::Decode(bad, decoded)) << bad;
}

class SaveFileOnDisk : public engine::testing::EngineTest {
 protected:
  std::string PathOf(const std::string& name) {
    return (DataFolder() / "persistent" / (name + ".save")).string();
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(PathOf(name), bytes));
  }
};

TEST_F(SaveFileOnDisk, DamagedFilesAreReportedWithoutHarmingOthers) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string good = SaveFile::Build(Record("Good"), &entries);
  std::string flipped_header = good;
  flipped_header[6] ^= 0x10;
  std::string flipped_block = good;
  const size_t slot_end = 24 + static_cast<size_t>(SaveFile::ReadHeader(good).slot_block_length);
  for (size_t i = 24; i < slot_end; i += 3) flipped_block[i] ^= 0x5A;
  std::string huge_length = good;
  PutWord(huge_length, 1, 0x7FFFFFF0u);
  PutWord(huge_length, 5, Word(huge_length, 5) + 0x7FFFFFF0u - Word(good, 1));
  std::string negative_length = good;
  PutWord(negative_length, 1, 0xFFFFFFF0u);
  PutWord(negative_length, 5, Word(negative_length, 5) + 0xFFFFFFF0u - Word(good, 1));

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"zero", ""},
      {"short", good.substr(0, 20)},
      {"truncated", good.substr(0, 30)},
      {"headerflip", flipped_header},
      {"blockflip", flipped_block},
      {"hugelength", huge_length},
      {"negativelength", negative_length},
  };
  Write("Good", good);
  for (const Case& c : cases) Write(c.name, c.bytes);
  // Oversized: larger than any save could be.
  {
    std::string big = good;
    big.resize(SaveFile::kMaxFileSize + 1, 'x');
    Write("oversized", big);
  }
  for (const Case& c : cases) {
    SaveSlotInfo info;
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf(c.name), &info), SlotFileStatus::kDamaged)
        << c.name;
  }
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("oversized"), nullptr), SlotFileStatus::kDamaged);
  SaveSlotInfo info;
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("Good"), &info), SlotFileStatus::kOk);
  EXPECT_EQ(info.name, "Good");
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("missing"), &info), SlotFileStatus::kMissing);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Damaged save file"));
  EXPECT_FALSE(SaveFile::ReadAllBytes(PathOf("oversized")).has_value());
}

TEST_F(SaveFileOnDisk, AKillBeforeTheRenameLeavesThePreviousSaveReadable) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string path = PathOf("Slot");
  ASSERT_TRUE(SaveFile::WriteSaveFile(path, Record("Slot", 1), &entries, nullptr));
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kBeforeRename);
  std::string error;
  EXPECT_FALSE(SaveFile::WriteSaveFile(path, Record("Slot", 2), &entries, &error));
  EXPECT_FALSE(error.empty());
  SaveSlotInfo info;
  ASSERT_EQ(SaveFile::LoadSlotInfoFromFile(path, &info), SlotFileStatus::kOk);
  EXPECT_EQ(info.reset_count, 1);
  // No temporary is left behind to be listed as a slot.
  EXPECT_EQ(engine::FileUtil::ListFiles((DataFolder() / "persistent").string()).size(), 1u);
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

using engine::Str;

// Damage after a sound header and slot record: the slot's scenes would be lost to the next
// save, so the file is damaged like one with a bad header.
TEST_F(SaveFileOnDisk, ADamagedSceneBlockMakesTheFileDamaged) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string good = SaveFile::Build(Record("Good"), &entries);
  const std::string fresh = SaveFile::Build(Record("Fresh"), nullptr);
  const size_t block = 24 + static_cast<size_t>(SaveFile::ReadHeader(good).slot_block_length);
  ASSERT_LT(block + 8, good.size());
  auto with = [&](auto change) {
    std::string bytes = good;
    change(bytes);
    return bytes;
  };
  std::mt19937 random(11);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      // A literal run's length becomes a back-reference before the start.
      {"flippedbit", with([&](std::string& b) { b[block] ^= 0x20; })},
      {"truncated", with([&](std::string& b) { b.resize(b.size() - 5); })},
      {"cutattheblock", good.substr(0, block + 1)},
      {"junkappended", with([](std::string& b) { b += "junk after the block"; })},
      {"zeroed", with([&](std::string& b) { std::fill(b.begin() + block, b.end(), '\0'); })},
      {"random", with([&](std::string& b) {
         for (size_t i = block; i < b.size(); ++i) b[i] = static_cast<char>(random());
       })},
      {"nosceneblock", good.substr(0, block)},
      {"junkafterfresh", fresh + "junk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Write(c.name, c.bytes);
    EXPECT_TRUE(SaveFile::ReadSlotInfoFromBytes(c.bytes).has_value());  // the record reads
    EXPECT_FALSE(SaveFile::CheckSceneBlock(c.bytes));
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf(c.name), nullptr), SlotFileStatus::kDamaged);
    EXPECT_TRUE(log.Contains(LogLevel::kError, Str("Damaged save file: ", PathOf(c.name))))
        << log.Dump();
  }
  for (const std::string& sound : {good, fresh}) {
    EXPECT_TRUE(SaveFile::CheckSceneBlock(sound));
    Write("Sound", sound);
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("Sound"), nullptr), SlotFileStatus::kOk);
  }
}

}  // namespace
}  // namespace cindral
