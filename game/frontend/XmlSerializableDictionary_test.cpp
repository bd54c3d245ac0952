/*
 * Checks the XML form of XmlSerializableDictionary in both directions. Write puts a dictionary
 * under a root element and returns the text, and Read parses a text and hands its root element to
 * ReadXml. The last test takes the same form through a whole SceneSaveState and back.
 */
#include "game/frontend/XmlSerializableDictionary.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/save/SavedStateRegistry.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

// Raw format without a declaration adds no line breaks or indentation, so the result can be
// compared character by character. ReadXml does not look at the owner's name, so the inputs below
// can use S as well as States.
std::string Write(const auto& dictionary) {
  pugi::xml_document doc;
  dictionary.WriteXml(doc.append_child("States"));
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

template <class D>
bool Read(const std::string& xml, D& dictionary) {
  pugi::xml_document doc;
  // Malformed text gives the same false as a rejection by ReadXml, so inputs meant to test ReadXml
  // must be well formed.
  if (!doc.load_string(xml.c_str())) return false;
  return dictionary.ReadXml(doc.first_child());
}

TEST(XmlSerializableDictionary, WritesItemsWithKeyAndValueElements) {
  XmlSerializableDictionary<std::string, int> states;
  states["Drawer"] = 2;
  EXPECT_EQ(Write(states),
            "<States><item><key><string v=\"Drawer\"/></key><value><int v=\"2\"/></value></item>"
            "</States>");
}

TEST(XmlSerializableDictionary, ReadsPairsInOrderAndKeepsPairsOnAnEmptyElement) {
  XmlSerializableDictionary<std::string, engine::Variant> board;
  board["lit"] = engine::Variant(true);
  board["position"] = engine::Variant(engine::Vector3(1, 2, 3));
  board["name"] = engine::Variant(std::string("x"));
  XmlSerializableDictionary<std::string, engine::Variant> read;
  ASSERT_TRUE(Read(Write(board), read));
  EXPECT_EQ(read.size(), 3u);
  EXPECT_EQ(read["lit"], engine::Variant(true));
  EXPECT_EQ(read["position"].GetKind(), engine::Variant::Kind::kVector3);

  ASSERT_TRUE(Read("<States/>", read));
  EXPECT_EQ(read.size(), 3u);
}

TEST(XmlSerializableDictionary, WrongElementsAndKindsEndTheRead) {
  // One dictionary serves all four reads. The first three fail before emplace and add nothing, so
  // "a" is still free in the last; there the first item stores 1 and the second is refused without
  // overwriting it.
  XmlSerializableDictionary<std::string, int> d;
  EXPECT_FALSE(Read("<S><entry/></S>", d));
  EXPECT_FALSE(
      Read("<S><item><key><int v=\"1\"/></key><value><int v=\"2\"/></value></item></S>", d));
  EXPECT_FALSE(
      Read("<S><item><key><string v=\"a\"/></key><value><string v=\"2\"/></value></item>"
           "</S>",
           d));
  // A repeated key ends it too; the pairs before it stay.
  EXPECT_FALSE(
      Read("<S><item><key><string v=\"a\"/></key><value><int v=\"1\"/></value></item>"
           "<item><key><string v=\"a\"/></key><value><int v=\"2\"/></value></item></S>",
           d));
  EXPECT_EQ(d.at("a"), 1);
}

struct RegistryState : SavedState {
  XmlSerializableDictionary<std::string, int> states;
  static void RegisterFields(SavedStateBuilder<RegistryState>& b) {
    b.Base<SavedState>().Field("states", &RegistryState::states);
  }
};

TEST(XmlSerializableDictionary, IsPartOfASavedRecord) {
  SavedStateRegistry::Global().Register<RegistryState>("DictionaryTestRegistryState");
  SceneSaveState scene;
  auto state = std::make_unique<RegistryState>();
  state->states = XmlSerializableDictionary<std::string, int>({{"Box", 1}, {"Dial", 3}});
  scene.states.push_back(std::move(state));
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(scene.ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  // The cast proves that the concrete record type came back, not just some saved state.
  auto* record = dynamic_cast<RegistryState*>(read->states[0].get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->states.at("Dial"), 3);
}

}  // namespace
}  // namespace cindral
