// Random and mutated bytes against the slot-file readers and the LZF decoder: whatever comes in,
// the readers answer (valid or not) without crashing, reading out of bounds or running away.
#include <gtest/gtest.h>

#include <random>

#include "game/save/Lzf.h"
#include "game/save/SaveFile.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {
namespace {

// A file with a slot record and two scenes of records of several kinds.
std::string ValidFile() {
  // Two scenes of five records each, with bool, float, string, list and vector fields, so that a
  // mutation can land in several kinds of stored value.
  SaveSlotInfo info("Fuzz");
  info.checkpoints = {1, 2, 3};
  std::vector<SceneSaveEntry> entries;
  for (const char* name : {"Game", "Garden"}) {
    SceneSaveState scene;
    scene.scene_name = name;
    for (int i = 0; i < 5; ++i) {
      auto state = std::make_unique<SavedState>();
      state->object_name = "Item" + std::to_string(i);
      state->type_name = "PuzzleItem";
      state->fields = {{"solved", engine::Variant(i % 2 == 0)},
                       {"angle", engine::Variant(1.5f * i)},
                       {"path", engine::Variant(std::string("/Root/Item#Face"))},
                       {"list", engine::Variant(engine::VariantList{engine::Variant(i)})},
                       {"pos", engine::Variant(engine::Vector3(1, 2, 3))}};
      scene.states.push_back(std::move(state));
    }
    entries.push_back({name, scene.ToXml()});
  }
  return SaveFile::Build(info, &entries);
}

// Header words made consistent again, so that mutations reach the blocks.
void Reseal(std::string& bytes) {
  // Fewer than 24 bytes hold no whole header to decode and put back, so a file cut that short
  // stays as it is.
  if (bytes.size() < 24) return;
  SaveProgressHeader h = SaveProgressHeader::Decode(bytes);
  h.Seal();
  bytes.replace(0, 24, h.Encode());
}

// Puts one input through each reader in turn. Whether the input is accepted does not matter: only
// the offset is checked, and otherwise the test is that the calls return.
void Exercise(const std::string& bytes) {
  size_t offset = 0;
  auto contents = SaveFile::ReadSlotInfoFromBytes(bytes, &offset);
  // The offset may stand at the end of the header even when the input is shorter: 10 bytes allow
  // up to 24, 300 bytes up to 300.
  EXPECT_LE(offset, bytes.size() < 24 ? 24 : bytes.size());
  auto entries = SaveFile::ReadSceneEntries(bytes);
  if (entries) {
    for (const SceneSaveEntry& entry : *entries) SaveFile::DeserializeScene(entry);
  }
  // The bytes after the header also go straight to the decoder, so it sees them even when the file
  // readers turn the input down earlier. The cap is 1 << 20, or 1048576 bytes of output.
  if (bytes.size() > 24) {
    std::string out;
    Lzf::Decompress(std::string_view(bytes).substr(24), out, 1 << 20);
  }
}

TEST(SaveFuzz, RandomBytes) {
  // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
  std::mt19937 rng(20240601);
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 299, which includes empty input and input shorter than a header.
    std::string bytes(rng() % 300, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    if (round % 2 == 0 && bytes.size() >= 24) {
      // A valid-looking header over random blocks.
      SaveProgressHeader h;
      h.version = 2;
      // For 100 bytes this gives -4 to 103: negative lengths, lengths that fit and lengths past
      // the end of the data.
      h.slot_block_length = static_cast<int32_t>(rng() % (bytes.size() + 8)) - 4;
      h.scene_data_length = static_cast<int32_t>(rng() % 3);
      h.progress_score = static_cast<int32_t>(rng());
      // Sealing comes after the last field is set, since it makes the header words agree with the
      // fields.
      h.Seal();
      bytes.replace(0, 24, h.Encode());
    }
    Exercise(bytes);
  }
}

TEST(SaveFuzz, MutatedFiles) {
  const std::string valid = ValidFile();
  // If the unmutated file did not read, the rounds below would only show that a bad file stays
  // bad.
  ASSERT_TRUE(SaveFile::ReadSceneEntries(valid).has_value());
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = valid;
    int mutations = 1 + static_cast<int>(rng() % 4);
    for (int m = 0; m < mutations; ++m) {
      size_t at = rng() % bytes.size();
      switch (rng() % 5) {
        case 0:
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
          break;
        case 1:
          bytes[at] = static_cast<char>(rng());
          break;
        case 2:
          // The cut may be at 0 and empty the string; the check after the switch puts one byte
          // back, so that the next round's modulo is not by zero.
          bytes.resize(at);
          break;
        case 3:
          bytes.insert(at, std::string(1 + rng() % 16, static_cast<char>(rng())));
          break;
        case 4:
          // A count that reaches past the end erases just what is left.
          bytes.erase(at, 1 + rng() % 16);
          break;
      }
      if (bytes.empty()) bytes.push_back('\0');
    }
    // Half of the files keep a header that may no longer match, the other half get past that check
    // to the blocks.
    if (rng() % 2 == 0) Reseal(bytes);
    Exercise(bytes);
  }
}

TEST(SaveFuzz, LzfDecoderOnGarbage) {
  std::mt19937 rng(99);
  std::string out;
  for (int round = 0; round < 5000; ++round) {
    std::string in(1 + rng() % 200, '\0');
    for (char& c : in) c = static_cast<char>(rng());
    // Refusing the input is a valid answer; an accepted one must keep to the 4096 byte limit it
    // was given.
    if (Lzf::Decompress(in, out, 4096)) {
      EXPECT_LE(out.size(), 4096u);
    }
  }
}

TEST(SaveFuzz, MutatedSceneDocuments) {
  SceneSaveState scene;
  scene.scene_name = "Game";
  auto state = std::make_unique<SavedState>();
  state->object_name = "A";
  state->type_name = "B";
  // A map and a curve, two value kinds that ValidFile does not write.
  state->fields = {{"m", engine::Variant(engine::VariantMap{{"k", engine::Variant(1)}})},
                   {"c", engine::Variant(engine::AnimationCurve({{0, 1}, {2, 3}}))}};
  scene.states.push_back(std::move(state));
  const std::string xml = scene.ToXml();
  std::mt19937 rng(3);
  for (int round = 0; round < 3000; ++round) {
    std::string doc = xml;
    size_t at = rng() % doc.size();
    // The literal has 13 characters, so the index reaches each of them but not its terminator.
    // They are mostly markup characters, which break tags, quotes and entities.
    doc[at] = "<>\"/=&#x01 av"[rng() % 13];
    if (rng() % 4 == 0) doc.resize(rng() % doc.size());
    SceneSaveState::FromXml(doc, nullptr);
  }
}

}  // namespace
}  // namespace cindral
