/*
 * Checks which differences between two game states change the digest and which do not. The table
 * tests take a base digest, alter one aspect per case and compare the outcome with the case's
 * expected flag. Scene entries come either from real SavedState objects through Scene or as
 * handwritten XML through WrittenScene, which can name record classes and quaternions directly.
 * The last test runs a scene with the save and slot managers and digests the live state.
 * Registered types and load resets stay for the rest of the process, so the names used for them
 * here are distinctive.
 */
#include "game/save/SaveStateDigest.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/base/StringUtil.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/VariantXml.h"

namespace cindral {
namespace {

// A scene entry of base records, each (object, field "v" as a float), in the order given.
SceneSaveEntry Scene(const std::string& name,
                     const std::vector<std::pair<std::string, float>>& records) {
  // The type name is the same for all records, so those of one scene differ by object and value
  // alone. Going through ToXml gives the digest the document that the scene state itself writes.
  SceneSaveState scene;
  scene.scene_name = name;
  for (const auto& [object, value] : records) {
    auto state = std::make_unique<SavedState>();
    state->object_name = object;
    state->type_name = "Lamp";
    state->fields.emplace_back("v", engine::Variant(value));
    scene.states.push_back(std::move(state));
  }
  return {name, scene.ToXml()};
}

// The checkpoints are given as plain hashes, since the digest sees no more than the numbers.
SaveSlotInfo Slot() {
  SaveSlotInfo slot("Playthrough");
  slot.checkpoints = {11, 22};
  slot.level_index = 3;
  return slot;
}

uint64_t DigestOf(const SaveSlotInfo& slot, const std::vector<SceneSaveEntry>& entries) {
  return SaveStateDigest::Digest(SaveStateDigest::CanonicalText(&slot, entries));
}

TEST(SaveStateDigestTest, OnlyWhatTheGameStateIsChangesTheDigest) {
  const SaveSlotInfo slot = Slot();
  const std::vector<SceneSaveEntry> entries = {Scene("Game", {{"A", 1.5f}, {"B", 2.0f}}),
                                               Scene("Foyer", {{"C", 0.0f}})};
  const uint64_t base = DigestOf(slot, entries);
  // The flag says whether the case must digest like the base; cases that must differ guard against
  // a digest that ignores too much.
  struct Case {
    const char* name;
    SaveSlotInfo slot;
    std::vector<SceneSaveEntry> entries;
    bool same;
  };
  // Three changes in one case: AppendNode drops the two times, and the status flags never reach
  // the record's XML.
  SaveSlotInfo timed = slot;
  timed.play_time = 1234.5f;
  timed.best_time = 99.0f;
  timed.status_flags = kCloudOutOfStep;
  SaveSlotInfo further = slot;
  further.checkpoints.push_back(33);
  // The same two hashes the other way round. Child elements are not sorted, so this has to count
  // as another state.
  SaveSlotInfo reordered_checkpoints = slot;
  reordered_checkpoints.checkpoints = {22, 11};
  const Case cases[] = {
      {"play time, best time and cloud status", timed, entries, true},
      {"records captured in another order", slot,
       {Scene("Game", {{"B", 2.0f}, {"A", 1.5f}}), Scene("Foyer", {{"C", 0.0f}})}, true},
      {"scenes stored in another order", slot,
       {Scene("Foyer", {{"C", 0.0f}}), Scene("Game", {{"A", 1.5f}, {"B", 2.0f}})}, true},
      {"minus zero", slot, {Scene("Game", {{"A", 1.5f}, {"B", 2.0f}}), Scene("Foyer", {{"C", -0.0f}})},
       true},
      {"a field's value", slot,
       {Scene("Game", {{"A", 1.5f}, {"B", 2.0000002f}}), Scene("Foyer", {{"C", 0.0f}})}, false},
      {"a record more", slot,
       {Scene("Game", {{"A", 1.5f}, {"B", 2.0f}, {"D", 0.0f}}), Scene("Foyer", {{"C", 0.0f}})},
       false},
      {"a scene less", slot, {Scene("Game", {{"A", 1.5f}, {"B", 2.0f}})}, false},
      {"a checkpoint more", further, entries, false},
      {"the checkpoints' order", reordered_checkpoints, entries, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the equality with the expectation, so one line serves both kinds of case; on
    // failure the canonical text shows what differed.
    EXPECT_EQ(DigestOf(c.slot, c.entries) == base, c.same)
        << SaveStateDigest::CanonicalText(&c.slot, c.entries);
  }
  // An entry that does not read still counts, by its bytes.
  std::vector<SceneSaveEntry> damaged = entries;
  // This text does not parse, so the scene is represented by a line with its name and the digest
  // of its bytes.
  damaged.push_back({"Garden", "<not a scene"});
  EXPECT_NE(DigestOf(slot, damaged), base);
  // Without a record the text starts with "slot none", which must not look like a filled slot.
  EXPECT_NE(SaveStateDigest::CanonicalText(nullptr, entries),
            SaveStateDigest::CanonicalText(&slot, entries));
}

TEST(SaveStateDigestTest, FloatsHaveOneTextAndOtherValuesStayAsTheyAre) {
  struct Case {
    const char* text;
    const char* canonical;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // "1.50" and "100000.0" are rewritten in the shortest form. "12" and "Door" contain no sign of a
  // float and are returned early, while "true" gets as far as the parser through its "e" and is
  // rejected there.
  for (const Case& c : {Case{"1.5", "1.5"}, Case{"1.50", "1.5"}, Case{"-0", "0"},
                        Case{"-0.0", "0"}, Case{"nan", "nan"}, Case{"-nan", "nan"},
                        Case{"1e+05", "1e+05"}, Case{"100000.0", "1e+05"}, Case{"12", "12"}, Case{"Door", "Door"},
                        Case{"true", "true"}, Case{"", ""}}) {
    EXPECT_EQ(SaveStateDigest::CanonicalValue(c.text), c.canonical) << c.text;
  }
  EXPECT_EQ(SaveStateDigest::CanonicalValue(VariantXml::FloatText(nan)), "nan");
  // The leading zero has to survive, as the result is always sixteen digits long.
  EXPECT_EQ(SaveStateDigest::ToHex(0x0123456789abcdefull), "0123456789abcdef");
  // With no bytes the loop does not run, so the start value itself comes back.
  EXPECT_EQ(SaveStateDigest::Digest(""), 14695981039346656037ull);  // FNV-1a's offset basis
}

// Records written as a scene's document holds them: each (object, record class, its values as
// the XML of its Data elements).
struct Written {
  const char* object;
  const char* record;
  // Inserted into the document as it is, so it has to be well-formed XML already.
  std::string values;
};
// The scene name and the component type are fixed, so cases differ by object, record class and
// values. Values are not escaped here; the names passed in must not need it.
SceneSaveEntry WrittenScene(const std::vector<Written>& records) {
  std::string xml = "<?xml version=\"1.0\"?><SceneSaveState version=\"1\" scene=\"Game\">";
  for (const Written& r : records)
    xml += engine::Str("<State object=\"", r.object, "\" record=\"", r.record,
                       "\" type=\"Gadget\">", r.values, "</State>");
  return {"Game", xml + "</SceneSaveState>"};
}
// The name sits on the Data element, where a load reset looks for it, and the four parts on the
// Quaternion inside, where the sign is normalised.
std::string Rotation(const char* name, float w, float x, float y, float z) {
  return engine::Str("<Data name=\"", name, "\"><Quaternion w=\"", VariantXml::FloatText(w),
                     "\" x=\"", VariantXml::FloatText(x), "\" y=\"", VariantXml::FloatText(y),
                     "\" z=\"", VariantXml::FloatText(z), "\"></Quaternion></Data>");
}
std::string Number(const char* name, float v) {
  return engine::Str("<Data name=\"", name, "\"><float v=\"", VariantXml::FloatText(v),
                     "\"></float></Data>");
}

// Neither type needs fields: the digest reads the values from the XML and uses the registry just
// to follow the chain of base classes.
struct ResetTestState : SavedState {};
struct DerivedResetTestState : ResetTestState {
  static void RegisterFields(SavedStateBuilder<DerivedResetTestState>& b) {
    // This link lets a reset declared for the base class reach records of the derived one.
    b.Base<ResetTestState>();
  }
};

// One state, two texts: a rotation and its negation turn alike, and what a load sets anew
// (its owner says which) is no part of the state; anything else still is.
TEST(SaveStateDigestTest, ARotationAndItsNegationAndWhatALoadSetsAnewDigestAlike) {
  // The registered names differ from the C++ names, and it is the registered ones that the record
  // attribute and LeaveOut have to use.
  SavedStateRegistry::Global().Register<ResetTestState>("DigestResetTestState");
  SavedStateRegistry::Global().Register<DerivedResetTestState>("DigestDerivedResetTestState");
  // With no object named, it covers Countdown in any record of this class or of one derived from
  // it.
  SaveStateDigest::LeaveOut({"DigestResetTestState", "", "Countdown"});
  // With no value named, the whole record is left out. The object name confines this to
  // DigestPutRight; without it the Wheel record, of the same class, would vanish too.
  SaveStateDigest::LeaveOut({"SavedState", "DigestPutRight", ""});
  const SaveSlotInfo slot = Slot();
  auto digest = [&](std::vector<Written> records) {
    return DigestOf(slot, {WrittenScene(records)});
  };
  // Half the square root of 2, so (h, 0, -h, 0) is a unit quaternion: a quarter turn about the y
  // axis.
  const float h = 0.70710677f;
  // One record for each rule: a rotation, a value reset through a base class next to one that is
  // restored, and a record left out as a whole.
  const uint64_t base = digest({{"Wheel", "SavedState", Rotation("Pose", h, 0, -h, 0)},
                                {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 1.0f)},
                                {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}});
  struct Case {
    const char* name;
    std::vector<Written> records;
    bool same;
  };
  // The negated rotation starts with -h, so all parts are flipped back to those of the base. In
  // the other rotation w is positive already, so y keeps its sign and the digest differs.
  // Countdown in the Wheel record counts, because SavedState does not derive from the class named
  // in the reset.
  const Case cases[] = {
      {"the rotation negated",
       {{"Wheel", "SavedState", Rotation("Pose", -h, 0, h, 0)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 1.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}},
       true},
      {"a countdown a load restarts (of a record derived from the one named)",
       {{"Wheel", "SavedState", Rotation("Pose", h, 0, -h, 0)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 20.0f) + Number("Stage", 1.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}},
       true},
      {"a record a load puts right",
       {{"Wheel", "SavedState", Rotation("Pose", h, 0, -h, 0)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 1.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 0.0f)}},
       true},
      {"another rotation",
       {{"Wheel", "SavedState", Rotation("Pose", h, 0, h, 0)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 1.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}},
       false},
      {"a value of the same record a load restores",
       {{"Wheel", "SavedState", Rotation("Pose", h, 0, -h, 0)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 2.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}},
       false},
      {"the same name in a record of another class",
       {{"Wheel", "SavedState", Rotation("Pose", h, 0, -h, 0) + Number("Countdown", 3.0f)},
        {"Timer", "DigestDerivedResetTestState", Number("Countdown", 45.0f) + Number("Stage", 1.0f)},
        {"DigestPutRight", "SavedState", Number("Shown", 1.0f)}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(digest(c.records) == base, c.same)
        << SaveStateDigest::CanonicalText(&slot, {WrittenScene(c.records)});
  }
}

// Uses the shared save fixture as it is; the slots are started in the test itself.
class SaveStateDigestGameTest : public testing::SaveTest {};

// The digest of the running game: what a save would write, the stored scenes included.
TEST_F(SaveStateDigestGameTest, TheCurrentStateIsStableUntilTheGameChanges) {
  StartSlots();
  MakeCurrentSlot("One");
  engine::Scene* scene = MakeSaveScene("Game", /*game_scene=*/true);
  auto* gadget = engine::GameObject::CreateIn(scene, "Gadget")->AddComponent<testing::Gadget>();
  Step();
  const uint64_t first = SaveStateDigest::OfCurrentState();
  Step(5);
  // Play time is dropped from the text, so neither it nor the five further frames may move the
  // digest.
  slots_->AddPlayTime(3.0f);
  EXPECT_EQ(SaveStateDigest::OfCurrentState(), first);
  // Changed directly and without any save request: the digest still sees it, because loaded scenes
  // are captured afresh when it is taken.
  gadget->count_ = 7;
  const uint64_t changed = SaveStateDigest::OfCurrentState();
  EXPECT_NE(changed, first);
  // Makes sure that the gadget's own record is in the text, and not merely that something changed.
  EXPECT_NE(SaveStateDigest::CanonicalTextOfCurrentState().find("object=\"Gadget\""),
            std::string::npos)
      << SaveStateDigest::CanonicalTextOfCurrentState();
  // A scene known only from the store is part of what a save writes.
  std::vector<SceneSaveEntry> stored = {Scene("Foyer", {{"C", 1.0f}})};
  // Foyer is not loaded here, so its record can reach the digest through the stored entries alone.
  manager_->Store().SetEntries(stored);
  EXPECT_NE(SaveStateDigest::OfCurrentState(), changed);
  // The slot keeps the hash of the name, not the name, so the text is searched for that number in
  // decimal. Having no sign of a float, it passes through CanonicalValue unchanged.
  slots_->AddCheckpoint("Door open");
  EXPECT_NE(SaveStateDigest::CanonicalTextOfCurrentState().find(
                std::to_string(SaveSlotInfo::CheckpointHash("Door open"))),
            std::string::npos);
}

}  // namespace
}  // namespace cindral
