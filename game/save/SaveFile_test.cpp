// The save file's layout, its header test and what the readers make of damaged files.
#include "game/save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/base/StringUtil.h"
#include "engine/io/Crc32.h"
#include "engine/io/FileUtil.h"
#include "engine/testing/EngineTest.h"
#include "game/save/Base64.h"
#include "game/save/Lzf.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The tests lean on these fixed values. With one reset and the three checkpoints the expected
// score is 100000003, and the checksum test later edits the middle checkpoint, 2, inside the XML.
SaveSlotInfo Record(const std::string& name, int resets = 0) {
  SaveSlotInfo info(name);
  info.reset_count = resets;
  info.checkpoints = {1, 2, 3};
  return info;
}

// Stores value little-endian at the word's index, not at a byte offset: word 1 covers bytes 4 to
// 7, so 0x7FFFFFF0 goes in as F0 FF FF 7F. The string must already hold at least (word + 1) * 4
// bytes. The checksum in word 5 is left alone, so a caller that wants a matching header has to
// adjust it too.
void PutWord(std::string& bytes, size_t word, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[word * 4 + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The inverse of PutWord. Each byte passes through unsigned char first, because where char is
// signed a byte such as 0xF0 would widen to 0xFFFFFFF0 and set all the higher bits of the result.
uint32_t Word(const std::string& bytes, size_t word) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[word * 4 + i])) << (8 * i);
  return v;
}

// Two scenes whose documents differ on purpose: Game has no states, and Garden starts with a UTF-8
// byte order mark and holds one State. Comparing entries after a round trip therefore also proves
// that the mark survives. Later tests change Garden through entries[1], so the order matters.
std::vector<SceneSaveEntry> Entries() {
  return {{"Game", "<?xml version=\"1.0\"?><SceneSaveState version=\"1\" scene=\"Game\"/>"},
          {"Garden",
           "\xEF\xBB\xBF<?xml version=\"1.0\"?><SceneSaveState version=\"1\" scene=\"Garden\">"
           "<State record=\"SavedState\" object=\"Gate\" type=\"GateItem\"/></SceneSaveState>"}};
}

// A file as the writer wrote it before slot records carried checksums.
std::string OlderFile(const SaveSlotInfo& record, const std::vector<SceneSaveEntry>* entries) {
  // Null entries leave this empty, which makes the scene data length 0 and appends no scene block
  // at the end.
  std::string scene_xml = entries != nullptr ? SaveFile::EntriesToXml(*entries) : "";
  // The record's document goes in exactly as ToXml gives it, without crc attributes on the root;
  // that is what makes the readers take the file as one without checksums.
  std::string slot_block = Lzf::Compress(record.ToXml());
  SaveProgressHeader header;
  header.version = 2;
  header.slot_block_length = static_cast<int32_t>(slot_block.size());
  // The header mixes two kinds of length: the slot block is measured compressed, as it lies in the
  // file, while the scene data length is that of the XML before compression.
  header.scene_data_length = static_cast<int32_t>(scene_xml.size());
  header.scene_block_offset = static_cast<int32_t>(24 + slot_block.size());
  header.progress_score = static_cast<int32_t>(record.ProgressScore());
  // Seal comes after the other words are set, since the checksum is their sum.
  header.Seal();
  return header.Encode() + slot_block + (scene_xml.empty() ? "" : Lzf::Compress(scene_xml));
}

// The slot record's document as the file holds it.
std::string SlotXml(const std::string& bytes) {
  // Word 1 is the compressed length of the slot block, which starts right after the six header
  // words of four bytes each, at byte 24.
  std::string xml;
  Lzf::Decompress(std::string_view(bytes).substr(24, Word(bytes, 1)), xml);
  return xml;
}

TEST(SaveFileFormat, HeaderWordsDescribeTheBlocks) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string bytes = SaveFile::Build(Record("A", 1), &entries);
  SaveProgressHeader h = SaveFile::ReadHeader(bytes);
  EXPECT_EQ(h.version, 2);
  EXPECT_EQ(h.scene_block_offset, 24 + h.slot_block_length);
  EXPECT_EQ(h.scene_data_length, static_cast<int32_t>(SaveFile::EntriesToXml(entries).size()));
  EXPECT_EQ(h.Score(), 100000003u);
  // The checksum is the plain sum of the five words before it, so it cannot notice changes in the
  // blocks.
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
  // Starts at 0 so that the later comparison shows the reader set it. With no scene block, the end
  // of the slot block is also the end of the file.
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
    // Index of the header word to change: 0 version, 1 slot block length, 2 scene data length, 3
    // scene block offset, 4 progress score, 5 checksum.
    size_t word;
    int delta;
    // When set, the checksum moves by the same delta, so the sum still matches: adding 1000 to
    // both the offset and the checksum keeps the header valid. The version has to be right in
    // itself, so a matching sum does not save it.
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
    // Only the slot reader is asked here. It accepts a scene data length that is 7 too large
    // because it does not hold that word against the scene block; reading the scene entries does.
    EXPECT_EQ(SaveFile::ReadSlotInfoFromBytes(bytes).has_value(), c.valid) << c.what;
  }
  // A zero checksum fails even when the sum matches.
  SaveProgressHeader zero;
  // Version 2 and score -2 add up to 0 while the other words are still 0, so Seal produces a
  // checksum that is correct and yet refused.
  zero.version = 2;
  zero.progress_score = -2;
  zero.Seal();
  EXPECT_EQ(zero.checksum, 0);
  EXPECT_FALSE(zero.IsValid());
}

TEST(SaveFileFormat, ATruncatedSceneBlockLeavesTheSlotRecordReadable) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string bytes = SaveFile::Build(Record("A"), &entries);
  // The five bytes come off the end of the scene block, so the header and the slot block stay
  // whole. This is why a readable record alone does not make a sound file; CheckSceneBlock has to
  // pass as well.
  bytes.resize(bytes.size() - 5);
  EXPECT_TRUE(SaveFile::ReadSlotInfoFromBytes(bytes).has_value());
  EXPECT_FALSE(SaveFile::ReadSceneEntries(bytes).has_value());
}

TEST(SaveFileFormat, LzfAndBase64RoundTrip) {
  // Only 37 different item names recur over 5000 elements, so the text has plenty of
  // back-references and must come out smaller.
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

  // The explicit length 5 keeps the leading zero byte, which would otherwise end the literal at
  // once and leave an empty string.
  std::string bytes("\0\x01\x02\xfe\xff", 5), decoded;
  ASSERT_TRUE(Base64::Decode(Base64::Encode(bytes), decoded));
  EXPECT_EQ(decoded, bytes);
  // In order: a length that is not a multiple of four, data after padding, a character outside the
  // alphabet, padding with no data, and a trailing newline. The decoder refuses them all instead
  // of skipping what it does not know.
  for (const char* bad : {"abc", "ab=c", "a*cd", "====", "abcd\n"})
    EXPECT_FALSE(Base64::Decode(bad, decoded)) << bad;
}

class SaveFileOnDisk : public engine::testing::EngineTest {
 protected:
  std::string PathOf(const std::string& name) {
    return (DataFolder() / "persistent" / (name + ".save")).string();
  }
  // ASSERT_TRUE returns from this helper only, not from the test that called it. A failed write is
  // still reported as a failure, but the calling test runs on.
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(PathOf(name), bytes));
  }
};

TEST_F(SaveFileOnDisk, DamagedFilesAreReportedWithoutHarmingOthers) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string good = SaveFile::Build(Record("Good"), &entries);
  std::string flipped_header = good;
  // Byte 6 is the third byte of word 1, so the flip changes the slot block length by 0x100000 and
  // the sum no longer matches.
  flipped_header[6] ^= 0x10;
  std::string flipped_block = good;
  const size_t slot_end = 24 + static_cast<size_t>(SaveFile::ReadHeader(good).slot_block_length);
  // Changes every third byte from the end of the header to the end of the slot block. The header
  // still passes its test, so the damage has to be found in the block itself.
  for (size_t i = 24; i < slot_end; i += 3) flipped_block[i] ^= 0x5A;
  std::string huge_length = good;
  PutWord(huge_length, 1, 0x7FFFFFF0u);
  // Adds the new length and takes away the old one in unsigned 32-bit arithmetic, which wraps, so
  // the sum matches again. The header test then has no reason to refuse the file, and it is left
  // to the bounds check on the slot block.
  PutWord(huge_length, 5, Word(huge_length, 5) + 0x7FFFFFF0u - Word(good, 1));
  std::string negative_length = good;
  // Read as int32_t this length is -16. A check against an upper bound alone would let it through.
  PutWord(negative_length, 1, 0xFFFFFFF0u);
  PutWord(negative_length, 5, Word(negative_length, 5) + 0xFFFFFFF0u - Word(good, 1));

  // The short case ends inside the 24-byte header; the truncated one has a whole header and six
  // bytes of its slot block.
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
  // The sound file lies in the same folder as the damaged ones and is loaded after them, to show
  // that their damage does not affect it.
  Write("Good", good);
  for (const Case& c : cases) Write(c.name, c.bytes);
  // Oversized: larger than any save could be.
  {
    std::string big = good;
    // One byte over the limit. The file still begins with a sound save, so a reader that skipped
    // the size test would find a valid header and record.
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
  // A missing file has a status of its own, so callers can tell an empty slot from a damaged one.
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("missing"), &info), SlotFileStatus::kMissing);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Damaged save file"));
  EXPECT_FALSE(SaveFile::ReadAllBytes(PathOf("oversized")).has_value());
}

TEST_F(SaveFileOnDisk, AKillBeforeTheRenameLeavesThePreviousSaveReadable) {
  std::vector<SceneSaveEntry> entries = Entries();
  std::string path = PathOf("Slot");
  ASSERT_TRUE(SaveFile::WriteSaveFile(path, Record("Slot", 1), &entries, nullptr));
  // Set after the first write, which has to succeed to leave a previous save behind. The second
  // write then fails just before its temporary would replace that save.
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kBeforeRename);
  std::string error;
  EXPECT_FALSE(SaveFile::WriteSaveFile(path, Record("Slot", 2), &entries, &error));
  EXPECT_FALSE(error.empty());
  SaveSlotInfo info;
  ASSERT_EQ(SaveFile::LoadSlotInfoFromFile(path, &info), SlotFileStatus::kOk);
  // The two writes differ only in the reset count, so 1 proves that the first file is still in
  // place.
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
  // Guarantees at least nine bytes of scene block, so the edits below stay inside it: cutting five
  // bytes from the end still leaves four of them.
  ASSERT_LT(block + 8, good.size());
  // Applies change to a fresh copy of the sound file, so no case carries another's damage.
  auto with = [&](auto change) {
    std::string bytes = good;
    change(bytes);
    return bytes;
  };
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(11);
  // The last two cases are opposites: in one the header gives scene data but the file ends with
  // the slot block, in the other the header gives none but bytes follow. Both must fail, since
  // header and file disagree.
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
    // A new capture for each case, so an error line logged for an earlier file cannot satisfy the
    // check below.
    engine::LogCapture log;
    Write(c.name, c.bytes);
    EXPECT_TRUE(SaveFile::ReadSlotInfoFromBytes(c.bytes).has_value());  // the record reads
    EXPECT_FALSE(SaveFile::CheckSceneBlock(c.bytes));
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf(c.name), nullptr), SlotFileStatus::kDamaged);
    EXPECT_TRUE(log.Contains(LogLevel::kError, Str("Damaged save file: ", PathOf(c.name))))
        << log.Dump();
  }
  // The file without scenes counts as sound too. ReadSceneEntries returns none for it, so that
  // result alone does not mean damage; CheckSceneBlock tells the two apart.
  for (const std::string& sound : {good, fresh}) {
    EXPECT_TRUE(SaveFile::CheckSceneBlock(sound));
    Write("Sound", sound);
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("Sound"), nullptr), SlotFileStatus::kOk);
  }
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

using engine::Crc32;
using engine::Str;

// The file with its slot record's document replaced (the header made to fit it).
std::string WithSlotXml(const std::string& bytes, const std::string& xml) {
  // Only the two words that depend on the slot block are changed. The scene data length and the
  // score stay, because the scene block is carried over byte for byte.
  SaveProgressHeader h = SaveFile::ReadHeader(bytes);
  // Must be cut out before slot_block_length is overwritten, as it needs the old length to find
  // where the scene block starts.
  std::string rest = bytes.substr(24 + static_cast<size_t>(h.slot_block_length));
  std::string block = Lzf::Compress(xml);
  h.slot_block_length = static_cast<int32_t>(block.size());
  h.scene_block_offset = static_cast<int32_t>(24 + block.size());
  // Without sealing again the header test would refuse the file before the replaced document was
  // ever looked at.
  h.Seal();
  return h.Encode() + block + rest;
}

// Replaces the first occurrence only. If the text is not found the test fails, since the case
// would otherwise run on an unchanged file. That check is an EXPECT because ASSERT macros cannot
// be used in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SaveFileChecksums, TheSlotRecordCarriesTheChecksumsOfItsOwnDocumentAndTheSceneBlock) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string bytes = SaveFile::Build(Record("A"), &entries);
  const std::string scene_block = bytes.substr(24 + Word(bytes, 1));
  // The record's checksum is taken over this text, without the attributes, because a checksum
  // cannot cover its own digits. A reader has to get back to exactly this form before comparing.
  const std::string plain = Record("A").ToXml();
  // The comparison is on the exact text, so the order of the attributes, crc before sceneCrc, is
  // fixed as well.
  EXPECT_EQ(SlotXml(bytes),
            Replaced(plain, "<SaveSlotInfo>",
                     Str("<SaveSlotInfo crc=\"", Crc32::Hex(Crc32::Of(plain)), "\" sceneCrc=\"",
                         Crc32::Hex(Crc32::Of(scene_block)), "\">")));
  auto contents = SaveFile::ReadSlotInfoFromBytes(bytes);
  ASSERT_TRUE(contents.has_value());
  EXPECT_TRUE(contents->checksummed);
  EXPECT_EQ(contents->scene_block_crc, Crc32::Of(scene_block));
  // A slot without scenes: the record's own checksum only.
  const std::string fresh = SaveFile::Build(Record("Fresh"), nullptr);
  const std::string fresh_plain = Record("Fresh").ToXml();
  EXPECT_EQ(SlotXml(fresh),
            Replaced(fresh_plain, "<SaveSlotInfo>",
                     Str("<SaveSlotInfo crc=\"", Crc32::Hex(Crc32::Of(fresh_plain)), "\">")));
  EXPECT_TRUE(SaveFile::CheckFile(fresh));
}

TEST_F(SaveFileOnDisk, FilesWrittenBeforeTheChecksumsReadAsBefore) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string older = OlderFile(Record("Old", 2), &entries);
  auto contents = SaveFile::ReadSlotInfoFromBytes(older);
  ASSERT_TRUE(contents.has_value());
  // The flag is what separates a file without checksums, which is accepted, from one whose
  // checksums fail, which is damaged.
  EXPECT_FALSE(contents->checksummed);
  EXPECT_EQ(contents->info.reset_count, 2);
  std::optional<std::vector<SceneSaveEntry>> read = SaveFile::ReadSceneEntries(older);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, entries);
  Write("Old", older);
  Write("OldFresh", OlderFile(Record("OldFresh"), nullptr));
  SaveSlotInfo info;
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("Old"), &info), SlotFileStatus::kOk);
  EXPECT_EQ(info.checkpoints, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("OldFresh"), &info), SlotFileStatus::kOk);
  EXPECT_EQ(info.name, "OldFresh");
  // Written over, the slot gets its checksums.
  ASSERT_TRUE(SaveManager::WriteSaveAndSync(PathOf("Old"), Record("Old", 2), entries, nullptr)
                  .written);
  std::string bytes;
  // Reads the raw bytes again, since LoadSlotInfoFromFile hands back only the record and not
  // whether it was checksummed.
  ASSERT_TRUE(engine::FileUtil::ReadFile(PathOf("Old"), bytes));
  EXPECT_TRUE(SaveFile::ReadSlotInfoFromBytes(bytes)->checksummed);
}

// Damage the header's sum cannot see, each of which still decompresses and parses: a changed
// record, a scene block whose record type name changed, and checksums not as the writer writes
// them. Each is a damaged slot, and a later save leaves the file as it is.
TEST_F(SaveFileOnDisk, DamageThatStillParsesDoesNotMatchTheChecksums) {
  std::vector<SceneSaveEntry> entries = Entries();
  const std::string good = SaveFile::Build(Record("Good"), &entries);
  const std::string fresh = SaveFile::Build(Record("Fresh"), nullptr);
  const std::string xml = SlotXml(good);
  const size_t scene_start = 24 + Word(good, 1);
  std::vector<SceneSaveEntry> renamed = entries;
  // The new name is as long as the old one, so the Base64 and the whole entry list keep their
  // length and the header's scene data length still fits. An unknown record type only gives a
  // warning, which leaves the checksum as the one thing that reveals the change.
  renamed[1].data = Replaced(renamed[1].data, "\"SavedState\"", "\"SavedStatf\"");
  const std::string renamed_block = Lzf::Compress(SaveFile::EntriesToXml(renamed));
  // Each document is changed in one place. The extra digit is a leading zero, which leaves the
  // number the same, so the form itself is checked. The 20 characters cut out for noscenecrc are
  // the whole attribute: 11 up to and including the opening quote, eight digits and the closing
  // quote.
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"checkpoint", WithSlotXml(good, Replaced(xml, "<int v=\"2\"/>", "<int v=\"7\"/>")),
       "the slot record does not match its checksum"},
      {"recordtype", good.substr(0, scene_start) + renamed_block,
       "the scene block does not match its checksum"},
      {"stampname", WithSlotXml(good, Replaced(xml, " crc=", " crb=")),
       "attributes this game does not write"},
      {"extradigit", WithSlotXml(good, Replaced(xml, " crc=\"", " crc=\"0")), "not in the form"},
      {"noscenecrc",
       WithSlotXml(good, Replaced(xml, xml.substr(xml.find(" sceneCrc="), 20), "")),
       "carries no checksum of the scene block"},
      {"scenecrcwithoutscenes",
       WithSlotXml(fresh, Replaced(SlotXml(fresh), "\">", "\" sceneCrc=\"00000000\">")),
       "a scene block the header says is absent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes sure the refusal comes from the checksums and not from a header the case broke by
    // accident.
    ASSERT_TRUE(SaveFile::ReadHeader(c.bytes).IsValid());
    engine::LogCapture log;
    Write(c.name, c.bytes);
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf(c.name), nullptr), SlotFileStatus::kDamaged);
    EXPECT_TRUE(log.Contains(LogLevel::kError, c.why)) << log.Dump();
    std::string error;
    // The save itself is a good one; it is refused because of what is already in the slot. The
    // bytes are compared afterwards to show that nothing was written.
    EXPECT_FALSE(SaveManager::WriteSaveAndSync(PathOf(c.name), Record(c.name), entries, &error)
                     .written);
    EXPECT_TRUE(engine::StartsWith(error, "the slot file")) << error;
    std::string kept;
    ASSERT_TRUE(engine::FileUtil::ReadFile(PathOf(c.name), kept));
    EXPECT_EQ(kept, c.bytes);
  }
}

// A scene state that cannot be read would be continued without that scene's progress: the slot
// is damaged, in files with checksums and without.
TEST_F(SaveFileOnDisk, AnUnreadableSceneStateMakesTheFileDamaged) {
  std::vector<SceneSaveEntry> entries = Entries();
  struct Case {
    const char* name;
    std::string data;
    const char* why;
  } broken[] = {
      {"xml", "<?xml version=\"1.0\"?><SceneSaveState version=\"1\" scene=\"Garden\"><State",
       "XML error"},
      {"noversion", "<SceneSaveState scene=\"Garden\"/>", "no version"},
      {"noscene", "<SaveSlotInfo/>", "no scene state"},
  };
  for (const Case& c : broken) {
    // Only Garden's data is broken, and Game stays readable: one bad scene is enough to condemn
    // the file.
    entries[1].data = c.data;
    // Build computes its checksums over the broken data, so they match. In both kinds of file the
    // damage therefore shows only when the scene state itself is read.
    for (bool older : {true, false}) {
      SCOPED_TRACE(Str(c.name, older ? " in an older file" : ""));
      std::string bytes = older ? OlderFile(Record("A"), &entries) : SaveFile::Build(Record("A"), &entries);
      ASSERT_TRUE(SaveFile::ReadSceneEntries(bytes).has_value());  // the list itself is sound
      engine::LogCapture log;
      Write("A", bytes);
      EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(PathOf("A"), nullptr), SlotFileStatus::kDamaged);
      EXPECT_TRUE(log.Contains(LogLevel::kError,
                               Str("the saved state of scene Garden cannot be read (")))
          << log.Dump();
      EXPECT_TRUE(log.Contains(LogLevel::kError, c.why)) << log.Dump();
    }
  }
}

// An unknown record type is treated more mildly than an unreadable scene state: the scene still
// loads, and the record stays in its list with its object name.
TEST_F(SaveFileOnDisk, ARecordOfAnUnknownTypeIsReadWithAWarningNamingSceneObjectAndType) {
  std::unique_ptr<SceneSaveState> scene = SceneSaveState::FromXml(
      "<SceneSaveState version=\"1\" scene=\"Garden\"><State record=\"FaceSavefState\" "
      "object=\"Lamp\" type=\"FaceItem\"><Pair name=\"solved\"><bool v=\"true\"/></Pair></State>"
      "</SceneSaveState>",
      nullptr);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->states.size(), 1u);
  EXPECT_EQ(scene->states[0]->object_name, "Lamp");
  EXPECT_TRUE(Logged().Contains(
      LogLevel::kWarning,
      "Saved record type 'FaceSavefState' of object Lamp (FaceItem) in scene Garden is not known"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral
