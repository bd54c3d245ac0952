/*
 * Turns a slot record and the scene entries into one canonical text and hashes it, so that equal
 * game states give equal numbers. Both inputs go through pugixml, and AppendNode writes the
 * elements back with normalised values and sorted attributes, without the times and the declared
 * load resets. AppendScene then sorts a scene's records, and CanonicalText sorts the scenes. The
 * list of load resets is shared by the whole process and shapes the text, so declare them before
 * taking digests that will be compared.
 */
#include "game/save/SaveStateDigest.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/base/StringUtil.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/VariantXml.h"

namespace cindral {

namespace {

// The slot record's times change with every frame played.
bool IsTimeElement(const pugi::xml_node& node) {
  // Goes by the element name alone, and AppendNode asks it about children at every depth.
  return std::strcmp(node.name(), "PlayTime") == 0 || std::strcmp(node.name(), "BestTime") == 0;
}

// Escaping the newline keeps a record on one line of the text, and escaping the quote keeps a
// value from running into the next attribute.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "&#10;"; break;
      default: out += c;
    }
  }
}

// Created on first use and never destroyed, so owners may declare resets during static
// initialisation, whatever the order of the source files.
std::vector<SaveStateDigest::LoadReset>& LoadResets() {
  static auto* resets = new std::vector<SaveStateDigest::LoadReset>();
  return *resets;
}

// q and -q turn alike: the one with w above 0 (or, at 0, the first non-zero part above 0)
// stands for both.
void CanonicalRotation(std::vector<std::pair<std::string, std::string>>& attributes) {
  float parts[4] = {0, 0, 0, 0};  // w, x, y, z
  const char* names[4] = {"w", "x", "y", "z"};
  int found = 0;
  for (const auto& [name, value] : attributes)
    for (int i = 0; i < 4; ++i)
      if (name == names[i] && VariantXml::ParseFloat(value, parts[i])) ++found;
  // Leaves the element alone unless it has exactly the four parts and all of them parse.
  if (found != 4 || attributes.size() != 4) return;
  bool negative = false;
  for (float part : parts) {
    // Zero and NaN have no sign that could decide, so the next part is asked.
    if (part == 0.0f || std::isnan(part)) continue;
    negative = part < 0.0f;
    break;
  }
  if (!negative) return;
  // Example: (-0.5, 0, 0.5, 0) becomes (0.5, 0, -0.5, 0). Negating a zero part gives -0, which
  // CanonicalValue turns back into 0.
  for (auto& [name, value] : attributes)
    for (int i = 0; i < 4; ++i)
      if (name == names[i]) value = SaveStateDigest::CanonicalValue(VariantXml::FloatText(-parts[i]));
}

// The record is of that class or of one derived from it.
bool RecordIsA(std::string_view record, const std::string& kind) {
  // A chain of registered bases ends; a bound keeps a damaged registry from looping.
  for (int depth = 0; depth < 64 && !record.empty(); ++depth) {
    // Compared before the lookup, so a record's own class name matches even when the registry does
    // not know it.
    if (record == kind) return true;
    const SavedStateType* type = SavedStateRegistry::Global().Find(record);
    if (type == nullptr) return false;
    record = type->base;
  }
  return false;
}

// The load reset that leaves out this value of the record (empty `value`: the whole record).
bool IsLoadReset(const pugi::xml_node& record, std::string_view value) {
  for (const SaveStateDigest::LoadReset& reset : LoadResets()) {
    // The match is exact both ways: a reset of a whole record does not answer for a single value,
    // nor the reverse.
    if (reset.value != value) continue;
    if (!reset.object.empty() && reset.object != record.attribute("object").value()) continue;
    if (RecordIsA(record.attribute("record").value(), reset.record)) return true;
  }
  return false;
}

// The flag is set for a scene's record itself and not passed on to its children, so load resets
// apply to the record's direct values and not to names nested deeper.
void AppendNode(std::string& out, const pugi::xml_node& node, bool record = false) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    AppendEscaped(out, node.value());
    return;
  }
  // Comments, declarations and the like are no part of the state.
  if (node.type() != pugi::node_element) return;
  out += '<';
  out += node.name();
  std::vector<std::pair<std::string, std::string>> attributes;
  for (pugi::xml_attribute a : node.attributes())
    attributes.emplace_back(a.name(), SaveStateDigest::CanonicalValue(a.value()));
  if (std::strcmp(node.name(), "Quaternion") == 0) CanonicalRotation(attributes);
  // Sorting happens after the values are normalised, so neither the order nor the spelling in the
  // document matters.
  std::sort(attributes.begin(), attributes.end());
  for (const auto& [name, value] : attributes) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  out += '>';
  // Children keep their document order, because in a list such as the checkpoints the order is
  // part of the state.
  for (pugi::xml_node child : node.children())
    if (!IsTimeElement(child) && !(record && *child.attribute("name").value() != '\0' &&
                                   IsLoadReset(node, child.attribute("name").value())))
      AppendNode(out, child);
  // The closing tag is always written out, so an empty element reads the same whichever way it was
  // stored.
  out += "</";
  out += node.name();
  out += '>';
}

std::string NodeText(const pugi::xml_node& node, bool record = false) {
  std::string text;
  AppendNode(text, node, record);
  return text;
}

void AppendScene(std::string& out, const SceneSaveEntry& entry) {
  pugi::xml_document doc;
  pugi::xml_node root;
  if (doc.load_buffer(entry.data.data(), entry.data.size(), VariantXml::kParseOptions))
    root = doc.child("SceneSaveState");
  // Reached both when the XML does not parse and when its root is another element.
  if (!root) {
    // Still part of the file: its bytes stand for it.
    out += engine::Str("scene ", entry.scene_name, " unreadable ",
                       SaveStateDigest::ToHex(SaveStateDigest::Digest(entry.data)), "\n");
    return;
  }
  out += engine::Str("scene ", entry.scene_name, " version ", root.attribute("version").value(),
                     "\n");
  using Record = std::tuple<std::string, std::string, std::string>;
  std::vector<Record> records;
  for (pugi::xml_node state : root.children()) {
    if (state.type() != pugi::node_element) continue;
    if (IsLoadReset(state, "")) continue;
    // The text is the last sort key, so records that share object and type still get a fixed
    // order. Equal records are all kept.
    records.emplace_back(state.attribute("object").value(), state.attribute("type").value(),
                         NodeText(state, /*record=*/true));
  }
  std::sort(records.begin(), records.end());
  for (const auto& [object, type, text] : records) out += engine::Str("  ", text, "\n");
}

}  // namespace

void SaveStateDigest::LeaveOut(LoadReset reset) {
  // Declaring the same reset again has no effect, so a type may be registered repeatedly.
  for (const LoadReset& known : LoadResets())
    if (known.record == reset.record && known.object == reset.object && known.value == reset.value)
      return;
  LoadResets().push_back(std::move(reset));
}

const std::vector<SaveStateDigest::LoadReset>& SaveStateDigest::LeftOut() { return LoadResets(); }

std::string SaveStateDigest::CanonicalValue(std::string_view text) {
  // Has none of the characters looked for below, so it needs its own test.
  if (text == "-0") return "0";
  // Whole numbers stay as text, since a float would lose digits: 16777217 would come back as
  // 16777216.
  if (text.find_first_of(".eEnNiI") == std::string_view::npos) return std::string(text);
  float value = 0.0f;
  // A word may contain one of those letters, as "true" does, and is kept because it does not
  // parse.
  if (!VariantXml::ParseFloat(text, value)) return std::string(text);
  if (std::isnan(value)) return "nan";
  if (value == 0.0f) return "0";
  return VariantXml::FloatText(value);
}

std::string SaveStateDigest::CanonicalText(const SaveSlotInfo* record,
                                           const std::vector<SceneSaveEntry>& entries) {
  std::string out;
  if (record == nullptr) {
    out += "slot none\n";
  } else {
    pugi::xml_document doc;
    std::string xml = record->ToXml();
    doc.load_buffer(xml.data(), xml.size(), VariantXml::kParseOptions);
    out += engine::Str("slot ", NodeText(doc.child("SaveSlotInfo")), "\n");
  }
  std::vector<const SceneSaveEntry*> scenes;
  for (const SceneSaveEntry& entry : entries) scenes.push_back(&entry);
  // Entries with the same scene name keep the order in which they were given.
  std::stable_sort(scenes.begin(), scenes.end(), [](const auto* a, const auto* b) {
    return a->scene_name < b->scene_name;
  });
  for (const SceneSaveEntry* entry : scenes) AppendScene(out, *entry);
  return out;
}

uint64_t SaveStateDigest::Digest(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  // Bytes are taken as unsigned: a signed char from 0x80 up would set the high bits too and make
  // the digest depend on the platform. The multiplication wraps modulo 2^64 by design.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string SaveStateDigest::ToHex(uint64_t digest) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, lowest four bits first, and keeps leading zeros: 0xab gives fourteen
  // zeros and then "ab".
  for (int i = 15; i >= 0; --i) {
    text[static_cast<size_t>(i)] = kDigits[digest & 0xF];
    digest >>= 4;
  }
  return text;
}

std::string SaveStateDigest::CanonicalTextOfCurrentState() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  SaveManager* saves = SaveManager::Instance();
  std::vector<SceneSaveEntry> entries;
  // Without a save manager the text has no scenes, and without a current slot it starts with "slot
  // none".
  if (saves != nullptr) entries = saves->EntriesToWrite();
  return CanonicalText(slots != nullptr ? slots->CurrentSlot() : nullptr, entries);
}

}  // namespace cindral
