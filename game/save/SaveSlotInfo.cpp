/*
 * Turns a slot record into an XML document and back, and ranks copies of a slot by a single
 * number. ToXml and FromXml share their element names, with each value in an attribute "v", so a
 * name changed in one must change in the other. The status flags take no part: they are neither
 * written nor carried by copies, and a record that was read starts with none. Checkpoints are kept
 * as hashes, which ProgressScore only counts.
 */
#include "game/save/SaveSlotInfo.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/StringUtil.h"
#include "game/save/VariantXml.h"

namespace cindral {

namespace {

void AddInt(pugi::xml_node root, const char* name, int value) {
  root.append_child(name).append_attribute("v").set_value(value);
}

void AddBool(pugi::xml_node root, const char* name, bool value) {
  root.append_child(name).append_attribute("v").set_value(value ? "true" : "false");
}

void AddFloat(pugi::xml_node root, const char* name, float value) {
  root.append_child(name).append_attribute("v").set_value(VariantXml::FloatText(value).c_str());
}

// Missing elements keep the default; present ones must parse.
bool ReadInt(const pugi::xml_node& root, const char* name, int& out) {
  pugi::xml_node node = root.child(name);
  return !node || VariantXml::ParseInt(node.attribute("v").value(), out);
}

// Accepts just the two words that AddBool writes; "1" or "True" makes FromXml refuse the whole
// record. A missing element succeeds and leaves `out` as it was.
bool ReadBool(const pugi::xml_node& root, const char* name, bool& out) {
  pugi::xml_node node = root.child(name);
  if (!node) return true;
  std::string_view text = node.attribute("v").value();
  if (text != "true" && text != "false") return false;
  out = text == "true";
  return true;
}

bool ReadFloat(const pugi::xml_node& root, const char* name, float& out) {
  pugi::xml_node node = root.child(name);
  return !node || VariantXml::ParseFloat(node.attribute("v").value(), out);
}

}  // namespace

SaveSlotInfo::SaveSlotInfo(std::string slot_name)
    : name(std::move(slot_name)), options(GameOptions()) {}

// The members are listed by hand so that the flags can start at 0. A field added to the struct
// must be added here too, or copies silently hold its default.
SaveSlotInfo::SaveSlotInfo(const SaveSlotInfo& other)
    : name(other.name),
      level_index(other.level_index),
      new_game_count(other.new_game_count),
      reset_count(other.reset_count),
      dev_save_load_count(other.dev_save_load_count),
      hint_help_shown(other.hint_help_shown),
      finished(other.finished),
      checkpoints(other.checkpoints),
      options(other.options),
      play_time(other.play_time),
      best_time(other.best_time),
      status_flags(0) {}

SaveSlotInfo& SaveSlotInfo::operator=(const SaveSlotInfo& other) {
  if (this != &other) {
    // The copy constructor drops the flags, and the defaulted move then takes the finished copy
    // over. If copying throws, this object is still unchanged.
    SaveSlotInfo copy(other);
    *this = std::move(copy);
  }
  return *this;
}

uint32_t SaveSlotInfo::ProgressScore() const {
  // Counters read from a file may be anything; negative ones add nothing.
  auto part = [](int count, int64_t weight) { return std::max<int64_t>(count, 0) * weight; };
  // Summed in 64 bits so that the cap is applied to the true total. Even a count of 2,147,483,647
  // resets gives about 2.1e17, far below the 64-bit limit.
  int64_t score = part(reset_count, 100000000) + part(new_game_count, 1000000) +
                  part(dev_save_load_count, 2000) + static_cast<int64_t>(checkpoints.size());
  return static_cast<uint32_t>(std::min<int64_t>(score, kMaxProgressScore));
}

std::string SaveSlotInfo::ToXml() const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node root = doc.append_child("SaveSlotInfo");
  root.append_child("Name").append_attribute("v").set_value(name.c_str());
  AddInt(root, "LevelIndex", level_index);
  AddInt(root, "NewGameCount", new_game_count);
  AddInt(root, "ResetCount", reset_count);
  AddInt(root, "DevSaveLoadCount", dev_save_load_count);
  AddBool(root, "HintHelpShown", hint_help_shown);
  AddBool(root, "Finished", finished);
  // The list element is written even when no checkpoint was reached. Each hash becomes an "int"
  // child, in the order of the vector.
  pugi::xml_node list = root.append_child("Checkpoints");
  for (int hash : checkpoints) AddInt(list, "int", hash);
  // A record without options writes no element at all, so reading it back gives a record without
  // options rather than one with defaults.
  if (options) {
    pugi::xml_node node = root.append_child("Options");
    AddInt(node, "VolumeStep", options->volume_step);
    AddBool(node, "HintsEnabled", options->hints_enabled);
  }
  AddFloat(root, "PlayTime", play_time);
  AddFloat(root, "BestTime", best_time);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

// Any failure returns at once with the reason in `error`, which may be null; the partly filled
// record is dropped.
std::optional<SaveSlotInfo> SaveSlotInfo::FromXml(std::string_view xml, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<SaveSlotInfo> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), VariantXml::kParseOptions);
  if (!parsed) return fail(engine::Str("XML error: ", parsed.description()));
  pugi::xml_node root = doc.child("SaveSlotInfo");
  if (!root) return fail("the document holds no slot record");
  SaveSlotInfo info;
  // pugixml answers a missing element or attribute with an empty string, so a document without a
  // name gives an empty name here, not the default one.
  info.name = root.child("Name").attribute("v").value();
  bool ok = ReadInt(root, "LevelIndex", info.level_index) &&
            ReadInt(root, "NewGameCount", info.new_game_count) &&
            ReadInt(root, "ResetCount", info.reset_count) &&
            ReadInt(root, "DevSaveLoadCount", info.dev_save_load_count) &&
            ReadBool(root, "HintHelpShown", info.hint_help_shown) &&
            ReadBool(root, "Finished", info.finished) &&
            ReadFloat(root, "PlayTime", info.play_time) &&
            ReadFloat(root, "BestTime", info.best_time);
  if (!ok) return fail("a field of the slot record is not a value of its type");
  // A missing list gives an empty range, and the record simply has no checkpoints. One entry that
  // does not parse refuses the whole record.
  for (pugi::xml_node item : root.child("Checkpoints").children("int")) {
    int hash = 0;
    if (!VariantXml::ParseInt(item.attribute("v").value(), hash))
      return fail("a checkpoint is not a number");
    info.checkpoints.push_back(hash);
  }
  if (pugi::xml_node node = root.child("Options")) {
    // Starts from the default options, so an element missing inside keeps its default while the
    // record still counts as having options.
    GameOptions options;
    if (!ReadInt(node, "VolumeStep", options.volume_step) ||
        !ReadBool(node, "HintsEnabled", options.hints_enabled))
      return fail("the options of the slot record are not values of their types");
    info.options = options;
  }
  info.status_flags = 0;
  return info;
}

int SaveSlotInfo::CheckpointHash(std::string_view checkpoint_name) {
  uint32_t hash = 2166136261u;
  // Reading each byte as unsigned keeps UTF-8 bytes of 0x80 and more from sign-extending into the
  // hash. The XOR comes before the multiplication, and swapping them would change the stored
  // values.
  for (unsigned char c : checkpoint_name) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Hashes in the upper half come out negative: "a" gives 0xE40C292C, stored as -468965076.
  return static_cast<int>(hash);
}

}  // namespace cindral
