/*
 * Turns a scene's captured records into an XML document and back. Writing puts the version and
 * scene name on the root and hands each record to the SavedStateRegistry along with that root.
 * Reading and the readability check share ParseRoot, so both accept the same documents; reading
 * then builds the records from the State elements in document order.
 */
#include "game/save/SceneSaveState.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/StringUtil.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/VariantXml.h"

namespace cindral {

std::string SceneSaveState::ToXml() const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node root = doc.append_child("SceneSaveState");
  root.append_attribute("version").set_value(version);
  root.append_attribute("scene").set_value(scene_name.c_str());
  const SavedStateRegistry& records = SavedStateRegistry::Global();
  // Vector order becomes document order, and null entries are left out, so a document can hold
  // fewer records than the vector.
  for (const auto& state : states)
    if (state != nullptr) records.Write(*state, root);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

namespace {

// The document's root when it is a scene state; the version is read into `version`.
pugi::xml_node ParseRoot(pugi::xml_document& doc, std::string_view xml, int& version,
                         std::string* error) {
  pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), VariantXml::kParseOptions);
  if (!parsed) {
    if (error != nullptr) *error = engine::Str("XML error: ", parsed.description());
    return {};
  }
  pugi::xml_node root = doc.child("SceneSaveState");
  if (!root) {
    if (error != nullptr) *error = "the document holds no scene state";
    return {};
  }
  // A missing version attribute reads as empty text, which ParseInt refuses, so it ends here like
  // a malformed one.
  if (!VariantXml::ParseInt(root.attribute("version").value(), version)) {
    if (error != nullptr) *error = "the scene state has no version";
    return {};
  }
  return root;
}

}  // namespace

std::unique_ptr<SceneSaveState> SceneSaveState::FromXml(std::string_view xml, std::string* error) {
  pugi::xml_document doc;
  auto scene = std::make_unique<SceneSaveState>();
  pugi::xml_node root = ParseRoot(doc, xml, scene->version, error);
  if (!root) return nullptr;
  scene->scene_name = root.attribute("scene").value();
  const SavedStateRegistry& records = SavedStateRegistry::Global();
  for (pugi::xml_node element : root.children("State")) {
    std::string why;
    // A record that yields null is dropped and the rest are still read, so one unreadable element
    // does not cost the whole scene.
    std::unique_ptr<SavedState> state = records.Read(element, &why, scene->scene_name);
    if (state != nullptr) scene->states.push_back(std::move(state));
  }
  return scene;
}

bool SceneSaveState::IsReadable(std::string_view xml, std::string* error) {
  pugi::xml_document doc;
  int version = 0;
  return static_cast<bool>(ParseRoot(doc, xml, version, error));
}

}  // namespace cindral
