/*
 * Loads small scene texts and compares the live objects, their fields and the captured log with
 * what the text should give. The fixture first registers the component types and the enum, because
 * files refer to them by name; most tests then load through LoadSceneText, while some call
 * BuildFromText themselves to choose the source name or see its answer. Faults are checked from
 * two sides: the message must say where and what, and the values not taken must still be the
 * defaults. Other tests cover writing a scene back, finding scene files in a folder, the nesting
 * limit and number ranges.
 */
#include "engine/scene/SceneFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

enum class Shape { kRound = 0, kSquare = 1 };

// The second entry in kScene leaves out "b", so a struct in a list is also read from a partial
// object.
struct Pair {
  int a = 0;
  std::string b;
  static void RegisterStruct(StructBuilder<Pair>& s) {
    s.Field("a", &Pair::a).Field("b", &Pair::b);
  }
};

// The initial values are part of the tests: where input is refused, they are what the fields are
// compared with. Changing one means changing those expectations too.
class Gadget : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Shape shape = Shape::kRound;
  Vector3 offset;
  Quaternion turn = Quaternion::Identity();
  Color tint;
  AnimationCurve curve;
  std::vector<float> weights;
  std::vector<Pair> pairs;
  Ref<GameObject> other;
  Ref<Gadget> peer;
  // Given as an explicit null in kScene, which must leave the reference empty without a warning.
  Ref<Transform> missing;

  static void RegisterType(TypeBuilder<Gadget>& t) {
    t.Base<Behaviour>()
        .Field("flag", &Gadget::flag)
        .Field("count", &Gadget::count)
        .Field("speed", &Gadget::speed)
        .Field("label", &Gadget::label)
        .Field("shape", &Gadget::shape)
        .Field("offset", &Gadget::offset)
        .Field("turn", &Gadget::turn)
        .Field("tint", &Gadget::tint)
        .Field("curve", &Gadget::curve)
        .Field("weights", &Gadget::weights)
        .Field("pairs", &Gadget::pairs)
        .Field("other", &Gadget::other)
        .Field("peer", &Gadget::peer)
        .Field("missing", &Gadget::missing);
  }
};

// A count and a share with the values they may take.
class Meter : public Behaviour {
 public:
  // Both defaults lie inside their ranges and away from the ends, so a kept default cannot be
  // mistaken for a value clamped to a limit.
  int steps = 10;
  float level = 0.5f;
  static void RegisterType(TypeBuilder<Meter>& t) {
    // Range applies to the field named just before it, so the order of this chain matters: 1 to
    // 100 belongs to "steps" and 0 to 1 to "level".
    t.Base<Behaviour>()
        .Field("steps", &Meter::steps)
        .Range(1, 100)
        .Field("level", &Meter::level)
        .Range(0, 1);
  }
};

// The root's component refers to "/Root/Child", which comes later in the text, so references can
// only be resolved once the objects they name exist. The child is inactive and refers back to the
// root, which makes the references a cycle.
const char kScene[] = R"({
  "objects": [
    {"name": "Root", "layer": 3, "tag": "Respawn",
     "transform": {"position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [
       {"type": "Gadget", "enabled": false, "fields": {
         "flag": true, "count": 4, "speed": 1.5, "label": "hello", "shape": "Square",
         "offset": [1, 0, -1], "turn": {"euler": [0, 0, 90]}, "tint": "#FF000080",
         "curve": {"keys": [[0, 0, 0, 2], [1, 1, 2, 0]]}, "weights": [0.5, 0.25],
         "pairs": [{"a": 1, "b": "x"}, {"a": 2}],
         "other": "/Root/Child", "peer": "/Root/Child#Gadget", "missing": null}}],
     "children": [
       {"name": "Child", "active": false,
        "components": [{"type": "Gadget", "fields": {"count": 9, "peer": "/Root"}}]}]}
  ]
})";

class SceneFileTest : public testing::EngineTest {
 protected:
  // Registration has to come before any scene text is loaded, since a "type" that the registry
  // does not know is logged as an error and gives no component.
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Gadget>("Gadget");
    TypeRegistry::Global().Register<Meter>("Meter");
    // These are the spellings a file uses for the enum: "Square" is read as kSquare, while a name
    // outside the list, such as "Triangle", is warned about.
    TypeRegistry::Global().RegisterEnum<Shape>(
        "Shape", {{"Round", Shape::kRound}, {"Square", Shape::kSquare}});
  }
};

TEST_F(SceneFileTest, FieldsOfEveryKindAndReferencesByPath) {
  Scene* scene = LoadSceneText("Gadgets", kScene);
  ASSERT_NE(scene, nullptr);
  GameObject* root = scene->FindByPath("/Root");
  // The child is inactive, and lookup by path must find it all the same.
  GameObject* child = scene->FindByPath("/Root/Child");
  ASSERT_NE(root, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(root->Layer(), 3);
  EXPECT_EQ(root->Tag(), "Respawn");
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_EQ(root->GetTransform()->Position(), Vector3(1, 2, 3));
  // The root has no parent, so its world scale equals the scale written in the file.
  EXPECT_EQ(root->GetTransform()->LossyScale(), Vector3(2, 2, 2));
  auto* g = root->GetComponent<Gadget>();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->Enabled());
  EXPECT_TRUE(g->flag);
  EXPECT_EQ(g->count, 4);
  EXPECT_FLOAT_EQ(g->speed, 1.5f);
  EXPECT_EQ(g->label, "hello");
  EXPECT_EQ(g->shape, Shape::kSquare);
  EXPECT_EQ(g->offset, Vector3(1, 0, -1));
  EXPECT_TRUE(g->turn == Quaternion::Euler(0, 0, 90));
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(g->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_NEAR(g->curve.Evaluate(0.5f), 0.5f, 1e-5);
  EXPECT_EQ(g->weights, (std::vector<float>{0.5f, 0.25f}));
  ASSERT_EQ(g->pairs.size(), 2u);
  EXPECT_EQ(g->pairs[1].a, 2);
  EXPECT_EQ(g->other.Get(), child);
  EXPECT_EQ(g->peer.Get(), child->GetComponent<Gadget>());
  EXPECT_FALSE(g->missing);
  EXPECT_EQ(child->GetComponent<Gadget>()->peer.Get(), g);  // a component named by its object
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(SceneFileTest, WriteThenReadGivesTheSameScene) {
  Scene* scene = LoadSceneText("Gadgets", kScene);
  nlohmann::json first = SceneFile::Write(*scene);
  Scene* again = LoadSceneText("Again", first.dump());
  nlohmann::json second = SceneFile::Write(*again);
  // The scenes were loaded under different names, "Gadgets" and "Again", so the name is the one
  // part that may differ.
  first.erase("name");
  second.erase("name");
  EXPECT_EQ(first, second);
  // Equal JSON only shows that the same paths were written. This checks that the path leads to the
  // live component of the second scene.
  EXPECT_EQ(again->FindByPath("/Root")->GetComponent<Gadget>()->peer.Get(),
            again->FindByPath("/Root/Child")->GetComponent<Gadget>());
}

TEST_F(SceneFileTest, BadInputIsLoggedAndDefaultsKept) {
  // Mixes faults of different weight in one file: an unknown type, a known type with five bad
  // fields, an entry without a type, and a number where an object should be. None of them may keep
  // the object "A" and its Gadget from being built.
  const char text[] = R"({"objects": [
    {"name": "A", "components": [
      {"type": "NoSuchType"},
      {"type": "Gadget", "fields": {"count": "many", "nope": 1, "other": "/Nowhere",
                                     "offset": [1, 2], "shape": "Triangle"}},
      {"fields": {}}]},
    42]})";
  Scene* scene = LoadSceneText("Bad", text);
  ASSERT_NE(scene, nullptr);
  auto* g = scene->FindByPath("/A")->GetComponent<Gadget>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->count, 0);
  // Two numbers are too few for a vector, and the whole field keeps its default rather than taking
  // the first two.
  EXPECT_EQ(g->offset, Vector3::Zero());
  EXPECT_FALSE(g->other);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "NoSuchType"));
  // Each bad field has its own warning, so one fault does not hide those after it. The unknown
  // type above is an error instead, because a whole component is lost.
  for (const char* word : {"count", "nope", "/Nowhere", "offset", "Triangle"})
    EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, word)) << word;
  Scene* not_json = LoadSceneText("NotJson", "{oops");
  EXPECT_NE(not_json, nullptr);  // the scene exists, empty
  EXPECT_EQ(not_json->RootCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "not valid JSON"));
}

// A fault in a scene file names the file and the object (and suggests the name meant); a
// syntax error names the line and column.
TEST_F(SceneFileTest, FaultsNameTheFileTheObjectAndTheNameMeant) {
  // The logged text is matched as a part of a message at the given level, so a case may spell out
  // only the start or the telling piece.
  struct Case {
    const char* text;
    LogLevel level;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [
          {"type": "Gadgte"}]}]}]})",
       LogLevel::kError, "where.json:/A/B: unknown component type 'Gadgte' (did you mean 'Gadget'?)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "fields": {"cuont": 1}}]}]})",
       LogLevel::kWarning, "where.json:/A#Gadget: Gadget has no field 'cuont' (did you mean 'count'?)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Zzqx"}]}]})", LogLevel::kError,
       "where.json:/A: unknown component type 'Zzqx'"},
      {"{\"objects\": [\n  {\"name\": \"A\"},\n]}", LogLevel::kError, "where.json:3:1: "},
      {"{\"objects\": [\n  {\"name\": \"A\"}", LogLevel::kError, "where.json:2:16: "},
      {"[1, 2]", LogLevel::kError, "not a scene file"},
      // A misspelt key would drop what it holds: the key meant is named.
      {R"({"objects": [{"name": "A", "compnents": [{"type": "Gadget"}]}]})", LogLevel::kWarning,
       "where.json:/A: an object entry has no key 'compnents' (did you mean 'components'?)"},
      {R"({"objects": [{"name": "A", "chidren": [{"name": "B"}]}]})", LogLevel::kWarning,
       "where.json:/A: an object entry has no key 'chidren' (did you mean 'children'?)"},
      {R"({"objects": [{"name": "A", "transfrom": {"position": [1, 2, 3]}}]})", LogLevel::kWarning,
       "where.json:/A: an object entry has no key 'transfrom' (did you mean 'transform'?)"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "transform": {"positon": [1, 2, 3]}}]}]})",
       LogLevel::kWarning,
       "where.json:/A/B: a transform has no key 'positon' (did you mean 'position'?)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "feilds": {"count": 1}}]}]})",
       LogLevel::kWarning,
       "where.json:/A#Gadget: a component entry has no key 'feilds' (did you mean 'fields'?)"},
      {R"({"objects": [{"name": "A", "components": [{"tpye": "Gadget"}]}]})", LogLevel::kWarning,
       "where.json:/A: a component entry has no key 'tpye' (did you mean 'type'?)"},
      {R"({"objetcs": [], "objects": []})", LogLevel::kWarning,
       "where.json: a scene file has no key 'objetcs' (did you mean 'objects'?)"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", LogLevel::kWarning,
       "where.json:/A: an object entry has no key 'colour' (its keys are name, active, layer, tag, "
       "transform, components, children)"},
      // A repeated key keeps one of its values: at any depth it is an error, with its place.
      {"{\"objects\": [{\"name\": \"A\"}],\n \"objects\": []}", LogLevel::kError,
       "where.json:2:2: the key 'objects' is given again in the same object (first at line 1, "
       "column 2); the scene file is not loaded"},
      {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gadget\",\n"
       "  \"fields\": {\"count\": 1,\n    \"count\": 2}}]}]}",
       LogLevel::kError,
       "where.json:3:5: the key 'count' is given again in the same object (first at line 2, "
       "column 14)"},
      // The placement is the object's "transform" key; a Transform entry was taken unseen.
      {R"({"objects": [{"name": "A", "components": [{"type": "Transform",
          "fields": {"localPosition": [1, 2, 3]}}]}]})",
       LogLevel::kWarning,
       "where.json:/A#Transform: a Transform is not a component entry; the object's placement is "
       "its \"transform\" key (position, rotation or euler, scale)"},
      // Names from the file stay on the line: a line break in one made a line of its own that
      // read as the log's.
      {R"({"objects": [{"name": "A\n[error] forged", "children": [{"name": "B",
          "components": [{"type": "Zz\n[error] forged"}]}]}]})",
       LogLevel::kError,
       "where.json:/A\\n[error] forged/B: unknown component type 'Zz\\n[error] forged'"},
      {R"({"objects": [{"name": "A\r\n[error] forged", "components": [{"type": "Gadget",
          "fields": {"count\n[error] forged": 1}}]}]})",
       LogLevel::kWarning,
       "where.json:/A\\r\\n[error] forged#Gadget: Gadget has no field 'count\\n[error] forged'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A capture for each case keeps a message logged by an earlier one from satisfying this one.
    LogCapture log;
    Scene* scene = World::Current()->Scenes().CreateScene(Str("Where", n++));
    ASSERT_NE(scene, nullptr);
    // Called directly so that messages start with "where.json". The answer is not checked, because
    // some cases are refused and others are built with a warning.
    SceneFile::BuildFromText(*scene, c.text, "where.json");
    EXPECT_TRUE(log.Contains(c.level, c.logged)) << log.Dump();
    // In the raw strings \n is a JSON escape, which the parser turns into a real line break. The
    // log must show it as a backslash and a letter again, so no message may hold a carriage return
    // or line feed.
    for (const LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.message.find_first_of("\r\n"), std::string::npos) << entry.message;
  }
  // The fields of a Transform entry are set all the same: nothing written is lost.
  Scene* placed = LoadSceneText("Placed", R"({"objects": [{"name": "P", "components": [
      {"type": "Transform", "fields": {"localPosition": [1, 2, 3]}}]}]})");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->FindByPath("/P")->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
}

// A Transform entry's fields named as the "transform" key names them are read as that key: the
// warning used to say they were set while the position was dropped as no field of a Transform.
// A name neither knows is warned about, and nothing is said to be set that was not.
TEST_F(SceneFileTest, ATransformEntrysFieldsAreReadAsTheTransformKey) {
  Scene* placed = LoadSceneText("Placed", R"({"objects": [{"name": "P", "components": [
      {"type": "Transform", "fields": {"position": [1, 2, 3], "euler": [0, 90, 0],
                                       "scale": [2, 2, 2], "localScale": [3, 3, 3],
                                       "postion": [9, 9, 9]}}]}]})");
  ASSERT_NE(placed, nullptr);
  Transform* t = placed->FindByPath("/P")->GetTransform();
  EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 3));
  // The angle goes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(t->LocalRotation().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(t->LocalScale(), Vector3(3, 3, 3)) << "the field as the Transform has it, set last";
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "The entry's fields are read as that key's"))
      << Logged().Dump();
  // The misspelt "postion" sets nothing, so a message that everything was set would be untrue. Nor
  // may "position" be called unknown, since it was read.
  EXPECT_FALSE(Logged().Contains("all the same")) << Logged().Dump();
  EXPECT_FALSE(Logged().Contains("no field 'position'")) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Transform has no field 'postion'"))
      << Logged().Dump();
}

// What a misspelt key held is not guessed at: the rest of the entry is built as written. A
// repeated key refuses the file whole, since either of its values may be the one meant.
TEST_F(SceneFileTest, AMisspeltKeyIsSkippedAndARepeatedKeyRefusesTheFile) {
  Scene* scene = LoadSceneText("Misspelt", R"({"objects": [
    {"name": "A", "layer": 2, "chidren": [{"name": "Lost"}],
     "transform": {"positon": [9, 9, 9], "scale": [2, 2, 2]},
     "components": [{"type": "Gadget", "enabled": false, "feilds": {"count": 4}}]}]})");
  ASSERT_NE(scene, nullptr);
  GameObject* a = scene->FindByPath("/A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Layer(), 2);
  // The object "Lost" sits under the misspelt "chidren", so it must not be built, even though the
  // warning can tell which key was meant.
  EXPECT_EQ(a->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(a->GetTransform()->LocalPosition(), Vector3::Zero());
  // The correct "scale" beside the misspelt "positon" is still read: an unknown key costs only
  // what it holds.
  EXPECT_EQ(a->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  ASSERT_NE(a->GetComponent<Gadget>(), nullptr);
  EXPECT_FALSE(a->GetComponent<Gadget>()->Enabled());
  EXPECT_EQ(a->GetComponent<Gadget>()->count, 0);
  // One warning for each misspelt key: "chidren", "positon" and "feilds".
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 3) << Logged().Dump();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  Scene* repeated = LoadSceneText("Repeated", R"({"objects": [{"name": "First"}],
                                                  "objects": [{"name": "Second"}]})");
  ASSERT_NE(repeated, nullptr);
  // Neither "First" nor "Second" may appear. The scene itself still exists, as it does after a
  // syntax error.
  EXPECT_EQ(repeated->RootCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "the key 'objects' is given again"))
      << Logged().Dump();
}

TEST_F(SceneFileTest, ScenesAreFoundByNameInAFolder) {
  std::filesystem::path folder = DataFolder() / "scenes";
  std::filesystem::create_directories(folder);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the source looks for it.
  std::ofstream(folder / "Level.scene.json") << kScene;
  GetWorld().Scenes().AddSource(SceneFile::FolderSource(folder.string()));
  EXPECT_TRUE(GetWorld().Scenes().CanLoad("Level"));
  EXPECT_FALSE(GetWorld().Scenes().CanLoad("../Level"));
  // An absolute name would be the file itself, wherever it is.
  EXPECT_FALSE(GetWorld().Scenes().CanLoad((folder / "Level").string()));
  // The load is only requested here; the frame run by Step carries it out, so the lookup has to
  // come after.
  SceneManager::LoadScene("Level");
  Step();
  EXPECT_NE(GameObject::Find("/Root"), nullptr);
}

// A name safe as text could still lead out of the folder through a symbolic link, a folder of
// it or the scene file itself: refused, naming the link. A link that stays inside is followed.
TEST_F(SceneFileTest, ScenesFoundByNameDoNotFollowASymbolicLinkOutOfTheFolder) {
  namespace fs = std::filesystem;
  const fs::path folder = DataFolder() / "scenes";
  const fs::path outside = DataFolder() / "outside";
  fs::create_directories(folder / "Areas");
  fs::create_directories(outside);
  // A real scene file stands behind each link, so a refusal comes from where the link leads and
  // not from a file that is absent.
  std::ofstream(outside / "Level.scene.json") << kScene;
  std::ofstream(folder / "Areas" / "Own.scene.json") << kScene;
  fs::create_directory_symlink(outside, folder / "Linked");
  fs::create_symlink(outside / "Level.scene.json", folder / "Lent.scene.json");
  // This link also stands for another folder, but its target lies within the scenes folder, so
  // "Alias/Own" resolves to Areas/Own.scene.json and may be loaded.
  fs::create_directory_symlink(folder / "Areas", folder / "Alias");
  GetWorld().Scenes().AddSource(SceneFile::FolderSource(folder.string()));
  // Pairs each scene name with the link the error must name. For "Linked/Level" that is the linked
  // folder, not the file in it; for "Lent" it is the scene file itself.
  const std::pair<const char*, fs::path> refused[] = {{"Linked/Level", folder / "Linked"},
                                                      {"Lent", folder / "Lent.scene.json"}};
  for (const auto& [name, link] : refused) {
    SCOPED_TRACE(name);
    Logged().Clear();
    EXPECT_FALSE(GetWorld().Scenes().CanLoad(name));
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, Str("The scene '", name, "' is not loaded")))
        << Logged().Dump();
    // The expected text stops at the opening quote after "to", so the spelling of the resolved
    // target is left unchecked.
    EXPECT_TRUE(Logged().Contains(
        LogLevel::kError,
        Str("the symbolic link '", link.string(), "' leads out of '", folder.string(), "', to '")))
        << Logged().Dump();
  }
  EXPECT_TRUE(GetWorld().Scenes().CanLoad("Alias/Own"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A chain of objects nested `depth` levels deep, each with a Gadget whose count is its level.
std::string NestedScene(size_t depth) {
  // Each level opens an object and its "children" list, and the second loop closes both with "]}";
  // the last "]}" closes "objects" and the document. A depth of 2 gives counts 0 and 1, the inner
  // object having an empty list of children.
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < depth; ++i)
    text += Str(R"({"name": "L", "components": [{"type": "Gadget", "fields": {"count": )", i,
                R"(}}], "children": [)");
  for (size_t i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneFileTest, ObjectsNestedToTheLimitBuildWakeAndGo) {
  Scene* scene = LoadSceneText("Deep", NestedScene(SceneFile::kMaxDepth));
  ASSERT_NE(scene, nullptr);
  GameObject* deepest = scene->GetRootGameObjects().front();
  // Starts at 1 because the root is a level itself; each step down to the first child adds one.
  size_t levels = 1;
  while (deepest->GetTransform()->ChildCount() > 0) {
    deepest = deepest->GetTransform()->GetChild(0)->GetGameObject();
    ++levels;
  }
  EXPECT_EQ(levels, SceneFile::kMaxDepth);
  // Counts are numbered from 0, so the object at level 1000 holds 999. This shows that the deepest
  // object kept its own fields and not just its place.
  EXPECT_EQ(deepest->GetComponent<Gadget>()->count, static_cast<int>(SceneFile::kMaxDepth - 1));
  EXPECT_TRUE(deepest->ActiveInHierarchy());
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kWarning) + Logged().Count(LogLevel::kError), 0)
      << Logged().Dump();
  LoadSceneText("Other", R"({"objects": []})");
  // The unload is finished by the Step that follows, so the lookup by name must wait until after
  // it. The scene pointer must not be used from then on.
  GetWorld().Scenes().UnloadSceneAsync(scene);  // the whole chain is destroyed
  Step();
  EXPECT_EQ(GetWorld().Scenes().GetSceneByName("Deep"), nullptr);
}

TEST_F(SceneFileTest, ObjectsNestedPastTheLimitAreRefusedWhole) {
  // 1001 is the first depth past the limit, which catches a count that is off by one. 20000 is far
  // past it and shows that the check itself copes with such nesting, which is why NestingDepth
  // counts without recursion.
  for (size_t depth : {SceneFile::kMaxDepth + 1, size_t{20000}}) {
    SCOPED_TRACE(depth);
    std::string text = NestedScene(depth);
    // Starts as true, so finding it false proves both that the builder ran and that BuildFromText
    // refused the text.
    bool built = true;
    // The builder holds text and built by reference, so it may only run while this iteration
    // lasts. LoadSceneNow calls it before returning, and the next iteration registers its own
    // under the same name.
    GetWorld().Scenes().RegisterBuilder("Deep", [&](Scene& scene) {
      return built = SceneFile::BuildFromText(scene, text, "deep.scene.json");
    });
    Scene* scene = GetWorld().Scenes().LoadSceneNow("Deep", LoadSceneMode::kSingle);
    // A builder that answers false still leaves a scene behind, and it must be empty: no objects
    // from the levels within the limit.
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(built);
    EXPECT_EQ(scene->RootCount(), 0);
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "deep.scene.json: objects nest deeper than "
                                                    "1000 levels"))
        << Logged().Dump();
  }
}

TEST_F(SceneFileTest, NumbersPastTheirTypesRangeAreReportedAndDefaultsKept) {
  struct Case {
    const char* json;
    const char* logged;
  };
  // Several values are picked for what a careless cast would make of them: cut to 32 bits,
  // 4294967297 becomes 1, which is kSquare, and 4294967296 becomes 0. 18446744073709551616 is 2 to
  // the power 64, too large for any 64-bit integer, so it arrives as a double and is logged as
  // 1.8446744073709552e+19. 1e39 fits a double but passes the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"name": "A", "layer": 2147483648})", "layer 2147483648"},
      {R"({"name": "A", "layer": -9223372036854775808})", "layer -9223372036854775808"},
      {R"({"name": "A", "layer": 18446744073709551616})", "layer 1.8446744073709552e+19"},
      {R"({"name": "A", "layer": 32})", "layer 32"},
      {R"({"name": "A", "layer": -1})", "layer -1"},
      {R"({"name": "A", "transform": {"position": [1e39, 0, 0]}})", "not item 0 1e+39"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"count": 2147483648}}]})",
       "2147483648 is out of the integer range"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"count": -2147483649}}]})",
       "-2147483649 is out of the integer range"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"speed": -1e300}}]})",
       "-1e+300 is out of the float range"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"flag": 4294967296}}]})",
       "not 4294967296"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"shape": 4294967297}}]})",
       "4294967297 is out of the integer range"},
      {R"({"name": "A", "components": [{"type": "Gadget", "fields": {"offset": [0, 1e39, 0]}}]})",
       "offset"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    std::string name = Str("Range", n++);
    Scene* scene = LoadSceneText(name, Str(R"({"objects": [)", c.json, "]}"));
    ASSERT_NE(scene, nullptr);
    GameObject* a = scene->FindByPath("/A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::kWarning, c.logged)) << log.Dump();
    EXPECT_EQ(a->Layer(), 0);
    // One item out of range drops the whole vector, so the position does not end up with some
    // components from the file and some from the default.
    EXPECT_EQ(a->GetTransform()->LocalPosition(), Vector3::Zero());
    // The layer and transform cases have no component, so there is nothing more to compare for
    // them.
    if (auto* g = a->GetComponent<Gadget>()) {
      EXPECT_FALSE(g->flag);
      EXPECT_EQ(g->count, 0);
      EXPECT_EQ(g->speed, 0.0f);
      EXPECT_EQ(g->shape, Shape::kRound);
      EXPECT_EQ(g->offset, Vector3::Zero());
    }
  }
}

// A number outside its field's range is warned about with the range, and the field keeps its own
// value; the ends of the range are taken.
TEST_F(SceneFileTest, ANumberOutsideItsFieldsRangeIsReportedAndTheDefaultKept) {
  // Holds the values expected after loading, so a case that names one field also checks that the
  // other keeps its default of 10 or 0.5.
  struct Case {
    const char* fields;
    int steps;
    float level;
    const char* logged;  // empty: taken without a word
  };
  // Covers both ends of each range and values just outside: for "steps" 1 and 100 are taken while
  // 0 is refused. The last case has one bad and one good field, and the refused level must not
  // stop steps from becoming 7.
  const Case cases[] = {
      {R"({"steps": 1, "level": 0})", 1, 0.0f, ""},
      {R"({"steps": 100, "level": 1})", 100, 1.0f, ""},
      {R"({"steps": 0})", 10, 0.5f, "field 'steps' must be a whole number from 1 to 100, not 0"},
      {R"({"steps": -1})", 10, 0.5f, "not -1; the default is kept"},
      {R"({"steps": 2147483647})", 10, 0.5f, "not 2147483647"},
      {R"({"level": 1.5})", 10, 0.5f, "field 'level' must be a number from 0 to 1, not 1.5"},
      {R"({"level": -0.001, "steps": 7})", 7, 0.5f, "not -0.001"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    LogCapture log;
    Scene* scene = LoadSceneText(
        Str("Meter", n++),
        Str(R"({"objects": [{"name": "A", "components": [{"type": "Meter", "fields": )", c.fields,
            "}]}]}"));
    ASSERT_NE(scene, nullptr);
    auto* meter = scene->FindByPath("/A")->GetComponent<Meter>();
    ASSERT_NE(meter, nullptr);
    // A refused 2147483647 must leave 10 and not 100: values are not clamped to the nearest end of
    // the range.
    EXPECT_EQ(meter->steps, c.steps);
    EXPECT_FLOAT_EQ(meter->level, c.level);
    if (*c.logged == '\0')
      EXPECT_EQ(log.Count(LogLevel::kWarning), 0) << log.Dump();
    else
      EXPECT_TRUE(log.Contains(LogLevel::kWarning, c.logged)) << log.Dump();
  }
}

}  // namespace
}  // namespace engine
