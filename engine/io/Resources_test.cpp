/*
 * Exercises asset loading, caching, unloading and prefabs against real files that the fixture
 * writes into the World's resources folder. Two registered test types, a data asset and a scene
 * component, carry references to other assets, so one load can pull in several. Many checks
 * compare pointers, because a path must keep giving the same object until it is unloaded. Frames
 * advance only through Step(), which is what completes asynchronous loads and unloads, and the
 * captured log shows whether a failure was reported or silent.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/base/StringUtil.h"
#include "engine/io/AssetStore.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Profiler.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Rarity { kCommon = 0, kRare = 1 };

// A data asset with fields of several kinds and references to other assets.
class TestItem : public Object {
 public:
  // The defaults matter: a field that cannot be read from the file keeps its value from here.
  int count = 0;
  float weight = 0.0f;
  std::string label;
  Rarity rarity = Rarity::kCommon;
  Color tint;
  std::vector<std::string> tags;
  Ref<TextAsset> note;
  // Lets assets form cycles and chains, which the loader and the unloading of unused assets both
  // have to handle.
  Ref<TestItem> next;
  std::vector<Ref<TestItem>> parts;

  // The names given here are the keys under "fields" in the JSON files below.
  static void RegisterType(TypeBuilder<TestItem>& t) {
    t.Field("count", &TestItem::count)
        .Field("weight", &TestItem::weight)
        .Field("label", &TestItem::label)
        .Field("rarity", &TestItem::rarity)
        .Field("tint", &TestItem::tint)
        .Field("tags", &TestItem::tags)
        .Field("note", &TestItem::note)
        .Field("next", &TestItem::next)
        .Field("parts", &TestItem::parts);
  }
};

// A scene component naming assets.
class ItemHolder : public Behaviour {
 public:
  Ref<TestItem> item;
  Ref<TextAsset> text;
  // A Ref to the base type, so it can name an asset of any type.
  Ref<Object> anything;

  static void RegisterType(TypeBuilder<ItemHolder>& t) {
    t.Base<Behaviour>()
        .Field("item", &ItemHolder::item)
        .Field("text", &ItemHolder::text)
        .Field("anything", &ItemHolder::anything);
  }
};

// Loads an asset in a coroutine and keeps what came.
class AsyncLoader : public Behaviour {
 public:
  // Differs from "(none)", so a coroutine that never resumed is not mistaken for a load that found
  // nothing.
  std::string loaded = "(waiting)";
  int frame_done = -1;
  // The path is taken by value, so the coroutine's frame owns a copy; a reference could dangle
  // once the coroutine has suspended.
  Coroutine Load(std::string path) {
    std::shared_ptr<ResourceRequest> request = Resources::LoadAsync<TestItem>(path);
    // Awaited as its base type; the typed pointer is kept to read the asset afterwards.
    co_await std::shared_ptr<AsyncOperation>(request);
    auto* item = request->AssetAs<TestItem>();
    loaded = item != nullptr ? item->label : "(none)";
    frame_done = Time::FrameCount();
  }
};

// Every test starts with four files: one text, and three items of which key names the other two
// and the text. The counts in the tests build on these four.
class ResourcesTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The registry is global and SetUp runs for each test, so the same types are registered again
    // and again.
    TypeRegistry& registry = TypeRegistry::Global();
    registry.RegisterEnum<Rarity>("Rarity", {{"Common", Rarity::kCommon}, {"Rare", Rarity::kRare}});
    registry.Register<TestItem>("TestItem");
    registry.Register<ItemHolder>("ItemHolder");
    registry.Register<AsyncLoader>("AsyncLoader");
    Write("Texts/hello.txt", "Hello, world");
    // Covers each field kind at once. Its "next" is the lock, whose "next" is the key again, and
    // "parts" holds a null beside a real reference.
    Write("Items/key.json", R"({"type": "TestItem", "fields": {
        "count": 3, "weight": 1.5, "label": "Brass key", "rarity": "Rare",
        "tint": [1, 0, 0, 1], "tags": ["small", "metal"], "note": "Texts/hello",
        "next": "Items/lock", "parts": ["Items/Spare/bow", null]}})");
    Write("Items/lock.json",
          R"({"type": "TestItem", "fields": {"label": "Lock", "next": "Items/key"}})");
    Write("Items/Spare/bow.json", R"({"type": "TestItem", "fields": {"label": "Bow"}})");
  }

  // The path is relative to the resources folder and includes the extension, unlike the paths
  // given to Load.
  void Write(const std::string& relative, const std::string& text) {
    fs::path p = fs::path(GetWorld().Settings().resources_path) / relative;
    ASSERT_TRUE(FileUtil::CreateDirectories(p.parent_path().string()));
    ASSERT_TRUE(FileUtil::WriteFileAtomic(p.string(), text));
  }

  static std::vector<std::string> Names(const std::vector<TestItem*>& items) {
    std::vector<std::string> names;
    for (const TestItem* i : items) names.push_back(i->Name());
    return names;
  }
};

TEST_F(ResourcesTest, AnyFileLoadsAsATextAsset) {
  Write("Texts/table.csv", "a,b\n1,2\n");
  // The length 3 is needed: taken as a C string, the literal would end at its leading zero byte
  // and give an empty file.
  Write("Texts/raw.bytes", std::string("\0\x01\xff", 3));
  Write("Texts/marked.xml", "\xEF\xBB\xBF<root/>");

  TextAsset* hello = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->Text(), "Hello, world");
  EXPECT_EQ(hello->Name(), "hello");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/table")->Text(), "a,b\n1,2\n");
  auto bytes = Resources::Load<TextAsset>("Texts/raw")->Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
  // The byte-order mark is not text, but it is part of the bytes.
  TextAsset* marked = Resources::Load<TextAsset>("Texts/marked");
  EXPECT_EQ(marked->Text(), "<root/>");
  // Three bytes of mark and the seven characters of "<root/>".
  EXPECT_EQ(marked->Bytes().size(), 10u);
  // A data asset's file is text too, when text is asked for.
  TextAsset* key_text = Resources::Load<TextAsset>("Items/key");
  ASSERT_NE(key_text, nullptr);
  // The text is the file's own JSON, not something derived from a built TestItem.
  EXPECT_NE(key_text->Text().find("Brass key"), std::string::npos);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(ResourcesTest, DataAssetsAreBuiltFromTheirRegisteredType) {
  // One load that also brings in the lock, the bow and the text, as the checks below show.
  TestItem* key = Resources::Load<TestItem>("Items/key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Name(), "key");
  EXPECT_EQ(key->count, 3);
  EXPECT_EQ(key->weight, 1.5f);
  EXPECT_EQ(key->label, "Brass key");
  EXPECT_EQ(key->rarity, Rarity::kRare);
  EXPECT_EQ(key->tint, Color(1, 0, 0, 1));
  EXPECT_EQ(key->tags, (std::vector<std::string>{"small", "metal"}));
  // References resolve through Resources, to the very objects it gives.
  EXPECT_EQ(key->note.Get(), Resources::Load<TextAsset>("Texts/hello"));
  ASSERT_EQ(key->parts.size(), 2u);
  EXPECT_EQ(key->parts[0].Get(), Resources::Load<TestItem>("Items/Spare/bow"));
  // A null in a list keeps its place, so the list still has two elements.
  EXPECT_EQ(key->parts[1].Get(), nullptr);
  // Assets naming each other load once each.
  ASSERT_NE(key->next.Get(), nullptr);
  EXPECT_EQ(key->next->label, "Lock");
  // Back to the very same object: the key could be found by path while the lock's references were
  // being resolved.
  EXPECT_EQ(key->next->next.Get(), key);
  // Without a type, a data asset comes before its text.
  EXPECT_EQ(Resources::Load("Items/key"), key);
  EXPECT_EQ(Resources::Load("Texts/hello"), key->note.Get());
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(ResourcesTest, AnAssetNamingItselfIsItsOwnReference) {
  // Loading must make the asset findable before its fields are read, or this reference would start
  // the load over without end.
  Write("Items/loop.json", R"({"type": "TestItem", "fields": {"next": "Items/loop"}})");
  TestItem* loop = Resources::Load<TestItem>("Items/loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->next.Get(), loop);
}

TEST_F(ResourcesTest, LoadedAssetsAreCachedByPath) {
  TestItem* key = Resources::Load<TestItem>("Items/key");
  EXPECT_EQ(Resources::Load<TestItem>("Items/key"), key);
  EXPECT_EQ(Resources::Load<TestItem>("items/KEY"), key);  // the same file in any case
  EXPECT_EQ(Resources::Load<TestItem>("Items\\key"), key);
  // The first load's path is reported, not the spelling of the later lookups with other case or
  // backslashes.
  EXPECT_EQ(AssetStore::Current()->PathOf(key), "Items/key");
  // A text asset is no TestItem, and a data asset no other type.
  EXPECT_EQ(Resources::Load<TestItem>("Texts/hello"), nullptr);
  // ItemHolder is a registered type too, so this shows that the type asked for is compared, not
  // just that it is known.
  EXPECT_EQ(Resources::Load<ItemHolder>("Items/key"), nullptr);

  Ref<TestItem> held(key);
  // Read before the unload, after which key must not be used.
  int first_id = key->InstanceId();
  Resources::UnloadAsset(key);
  // Unloading destroys the asset at once, and a Ref then reads as null.
  EXPECT_EQ(held.Get(), nullptr);
  TestItem* again = Resources::Load<TestItem>("Items/key");
  ASSERT_NE(again, nullptr);
  // The id tells the objects apart where comparing addresses could not be relied on, since memory
  // may be reused.
  EXPECT_NE(again->InstanceId(), first_id);
  EXPECT_EQ(again->label, "Brass key");
  Step();  // the unloaded one's memory goes at the end of the frame
}

TEST_F(ResourcesTest, MissingAssetsAreNullWithoutALogLine) {
  EXPECT_EQ(Resources::Load("Items/nothing"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Nowhere/nothing"), nullptr);
  EXPECT_EQ(Resources::Load("Items"), nullptr);            // a folder is not an asset
  EXPECT_EQ(Resources::Load("Texts/hello.txt"), nullptr);  // no extension in paths
  EXPECT_EQ(Logged().Count(LogLevel::kWarning) + Logged().Count(LogLevel::kError), 0);
}

TEST_F(ResourcesTest, UnsafePathsAreRefused) {
  // A real file, so that a null result cannot be put down to there being nothing to load.
  ASSERT_TRUE(FileUtil::WriteFileAtomic((DataFolder() / "secret.txt").string(), "secret"));
  // Climbing out at the start or in the middle, an absolute path, an empty segment and an empty
  // path.
  for (const char* path : {"../secret", "Texts/../../secret", "/etc/passwd", "Texts//hello", ""}) {
    // Cleared each round so that the error of an earlier path cannot satisfy this one's check.
    Logged().Clear();
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "unsafe")) << path;
  }
  EXPECT_TRUE(Resources::LoadAll("..").empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "unsafe"));
}

// A path safe as text could still lead out of the resources folder through a symbolic link
// (a folder of it or the file itself): such a prefab or asset is refused, naming the link, as
// an automated-play script's include is. A link that stays inside is followed.
TEST_F(ResourcesTest, AResourceASymbolicLinkLeadsOutToIsRefusedNamingTheLink) {
  const fs::path root = GetWorld().Settings().resources_path;
  const fs::path outside = DataFolder() / "outside";
  ASSERT_TRUE(FileUtil::CreateDirectories(outside.string()));
  ASSERT_TRUE(FileUtil::WriteFileAtomic((outside / "Done.prefab.json").string(),
                                        R"({"children": [{"name": "Next"}]})"));
  Write("Panels/Own.prefab.json", R"({"children": [{"name": "Next"}]})");
  // Three links: a folder leading outside, a file leading outside, and a folder that stays inside
  // under another name.
  fs::create_directory_symlink(outside, root / "Linked");
  fs::create_symlink(outside / "Done.prefab.json", root / "Panels" / "Lent.prefab.json");
  fs::create_directory_symlink(root / "Panels", root / "Alias");
  MakeScene("Game");
  // "Alias/Lent" passes through the permitted link Alias and then meets the file link, so the
  // message must name the second link, by the path it was reached through.
  const std::pair<const char*, fs::path> refused[] = {
      {"Linked/Done", root / "Linked"},
      {"Panels/Lent", root / "Panels/Lent.prefab.json"},
      {"Alias/Lent", root / "Alias/Lent.prefab.json"}};
  for (const auto& [path, link] : refused) {
    SCOPED_TRACE(path);
    Logged().Clear();
    EXPECT_EQ(Resources::Load<GameObject>(path), nullptr);
    // The logged path ends in ".prefab" because a prefab file is first loaded as the text asset of
    // that name.
    EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                  Str("Resources: '", path, ".prefab' is not loaded from '")))
        << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(
        LogLevel::kError,
        Str("the symbolic link '", link.string(), "' leads out of '", root.string(), "', to '")))
        << Logged().Dump();
  }
  // Listing a folder must not get round the refusal either.
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("Linked").empty());
  EXPECT_NE(Resources::Load<GameObject>("Alias/Own"), nullptr) << "a link inside is followed";
}

TEST_F(ResourcesTest, HiddenAndMetaFilesAreNotAssets) {
  Write("Texts/hello.txt.meta", "guid: 1");
  Write("Texts/.DS_Store", "x");
  Write("Texts/.hidden/inside.txt", "x");
  // Dropping only the last extension would turn "hello.txt.meta" into this path, so it must stay
  // unknown.
  EXPECT_EQ(Resources::Load("Texts/hello.txt"), nullptr);
  // Four files are in the folder and below it, and only hello.txt counts.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Texts").size(), 1u);
}

TEST_F(ResourcesTest, LoadAllGivesEveryAssetOfTheTypeSortedByName) {
  Write("Items/apple.json", R"({"type": "TestItem", "fields": {}})");
  Write("Items/readme.txt", "not an item");
  // Sorted by asset name, not by path: bow lies in the subfolder Spare and still stands between
  // apple and key. The readme is no TestItem and is left out.
  EXPECT_EQ(Names(Resources::LoadAll<TestItem>("Items")),
            (std::vector<std::string>{"apple", "bow", "key", "lock"}));
  EXPECT_EQ(Resources::LoadAll<TestItem>("Items/").size(), 4u);
  // As text, every file is there.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Items").size(), 5u);
  // The empty path is the resources folder itself here, although Load refuses it. The sixth asset
  // is the text hello.
  EXPECT_EQ(Resources::LoadAll("").size(), 6u);  // data assets as data, the rest as text
  // The same objects as Load gives.
  EXPECT_EQ(Resources::LoadAll<TestItem>("Items/Spare").front(),
            Resources::Load<TestItem>("Items/Spare/bow"));
  // A path naming an asset gives that asset; a missing one nothing.
  EXPECT_EQ(Names(Resources::LoadAll<TestItem>("Items/key")), std::vector<std::string>{"key"});
  EXPECT_TRUE(Resources::LoadAll<TestItem>("Nowhere").empty());
}

TEST_F(ResourcesTest, BadDataAssetsWarnAndFallBack) {
  Write("Bad/unknown.json", R"({"type": "NoSuchType", "fields": {"a": 1}})");
  Write("Bad/broken.json", R"({"type": "TestItem", "fields": {)");
  // Transform is a known type, but a component of scene objects and not a data asset.
  Write("Bad/scene.json", R"({"type": "Transform", "fields": {}})");
  Write("Bad/fields.json", R"({"type": "TestItem", "fields": {
      "count": "three", "weight": 2, "note": "Texts/none", "colour": 1}})");
  Write("Bad/plain.json", R"({"type": "level", "name": "Attic"})");

  // Each of these gives exactly one warning when loaded as an item, and remains available as text.
  for (const char* path : {"Bad/unknown", "Bad/broken", "Bad/scene"}) {
    Logged().Clear();
    EXPECT_EQ(Resources::Load<TestItem>(path), nullptr) << path;
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1) << path << Logged().Dump();
    // Still readable as text, and untyped it is text.
    EXPECT_NE(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_NE(dynamic_cast<TextAsset*>(Resources::Load(path)), nullptr) << path;
  }
  Logged().Clear();
  TestItem* partly = Resources::Load<TestItem>("Bad/fields");
  // Bad fields do not fail the asset; what can be read is kept.
  ASSERT_NE(partly, nullptr);
  EXPECT_EQ(partly->count, 0);  // the default is kept
  // The integer 2 in the file is accepted for a float field.
  EXPECT_EQ(partly->weight, 2.0f);
  EXPECT_EQ(partly->note.Get(), nullptr);
  // One each for the count that is no number, the note that does not exist and the unknown key
  // "colour".
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 3) << Logged().Dump();

  // JSON of its own with a "type" is just text, quietly.
  Logged().Clear();
  // Unlike unknown.json, this one has a "type" but no "fields", so it is not taken for a broken
  // data asset.
  EXPECT_NE(dynamic_cast<TextAsset*>(Resources::Load("Bad/plain")), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsWhatIsReferenced) {
  Ref<TestItem> key(Resources::Load<TestItem>("Items/key"));  // lock, bow and hello with it
  // The text of lock.json is a separate asset from the TestItem lock, with its own entry in the
  // store.
  Ref<TextAsset> held_text(Resources::Load<TextAsset>("Items/lock"));
  // A raw pointer does not keep an asset; watch it without holding it.
  std::weak_ptr<detail::ObjectLife> unheld = Resources::Load<TextAsset>("Items/Spare/bow")->Life();
  // Six assets by now: the items key, lock and bow, the text hello, and the texts of lock.json and
  // bow.json.
  size_t before = AssetStore::Current()->Count();

  auto op = Resources::UnloadUnusedAssets();
  EXPECT_FALSE(op->IsDone());
  Step();
  EXPECT_TRUE(op->IsDone());
  // Destroyed means either that the life record is gone or that it is marked dead, as memory may
  // outlast the destruction.
  auto life = unheld.lock();
  EXPECT_TRUE(life == nullptr || !life->alive);
  // Only the unheld text of bow.json goes. The lock, bow and hello survive although nothing but
  // the key leads to them.
  EXPECT_EQ(AssetStore::Current()->Count(), before - 1);
  EXPECT_NE(held_text.Get(), nullptr);
  ASSERT_NE(key.Get(), nullptr);
  EXPECT_NE(key->next.Get(), nullptr);
  EXPECT_NE(key->note.Get(), nullptr);
  EXPECT_NE(key->parts[0].Get(), nullptr);

  // Assets that only name each other go together.
  Ref<TestItem> lock = key->next;
  key.Reset();
  held_text.Reset();
  Resources::UnloadUnusedAssets();
  Step();
  EXPECT_NE(lock.Get(), nullptr);  // still held, and so is what it names
  EXPECT_NE(lock->next.Get(), nullptr);
  lock.Reset();
  Resources::UnloadUnusedAssets();
  Step();
  // The key and the lock still refer to each other, so counting references alone would keep both.
  // Unloading has to follow references from what is held outside.
  EXPECT_EQ(AssetStore::Current()->Count(), 0u);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsWaitsForTheNextFrameWhenAskedMidFrame) {
  // The result is dropped on purpose, which leaves the asset with nothing referring to it.
  Resources::Load<TextAsset>("Texts/hello");
  auto op = Resources::UnloadUnusedAssets();
  Step();
  ASSERT_TRUE(op->IsDone());
  // Asked during a frame (as a behaviour's Update would): not done at that frame's end.
  std::shared_ptr<AsyncOperation> mid;
  auto sub = GetWorld().FrameEnded.Add([&](Object*, const EventArgs&) {
    // Asks once only. Without the check, every frame would replace the operation with a new one,
    // and a finished one would never be seen.
    if (!mid) mid = Resources::UnloadUnusedAssets();
  });
  Step();
  ASSERT_NE(mid, nullptr);
  EXPECT_FALSE(mid->IsDone());
  Step();
  EXPECT_TRUE(mid->IsDone());
  // The handler refers to the local variable mid, so it must be removed before the test returns
  // while the World still runs.
  GetWorld().FrameEnded.Remove(sub);
}

TEST_F(ResourcesTest, LongChainsOfReferencesAreCut) {
  // Item i names item i + 1, so item0.json reads {"type": "TestItem", "fields": {"next":
  // "Chain/item1"}}. The last one, item39, names a file that is not there.
  for (int i = 0; i < 40; ++i)
    Write(Str("Chain/item", i, ".json"),
          Str(R"({"type": "TestItem", "fields": {"next": "Chain/item)", i + 1, R"("}})"));
  TestItem* first = Resources::Load<TestItem>("Chain/item0");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "deep"));
  int length = 0;
  // Walks until a reference is empty. The exact limit is left open; the test asks only that the
  // chain ended before all 40 items.
  for (TestItem* at = first; at != nullptr; at = at->next.Get()) ++length;
  EXPECT_LT(length, 40);
}

// A "<name>.prefab.json" file loads as a GameObject template that never wakes; copies of it
// are whole objects. A template registered under the path comes before any file.
TEST_F(ResourcesTest, PrefabFilesLoadAsTemplateGameObjects) {
  Write("Panels/Done.prefab.json",
        R"({"components": [{"type": "ItemHolder", "fields": {"item": "Items/key"}}],
            "children": [{"name": "Next"}, {"name": "Continue"}]})");
  Write("Panels/Broken.prefab.json", "[1, 2]");
  MakeScene("Game");
  GameObject* done = Resources::Load<GameObject>("Panels/Done");
  ASSERT_NE(done, nullptr);
  // The file gives no name, so the last part of the path is used.
  EXPECT_EQ(done->Name(), "Done");
  EXPECT_EQ(Resources::Load<GameObject>("Panels/Done"), done) << "built once";
  // The template's own flag is on, but it sits under an inactive holder. A copy is not under that
  // holder, so it becomes active below.
  EXPECT_FALSE(done->ActiveInHierarchy()) << "the template never wakes";
  GameObject* copy = Instantiate(done);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  ASSERT_EQ(copy->Children().size(), 2u);
  ASSERT_NE(copy->GetComponent<ItemHolder>(), nullptr);
  // The copy refers to the same shared asset; only the scene objects are duplicated.
  EXPECT_EQ(copy->GetComponent<ItemHolder>()->item->label, "Brass key");

  EXPECT_EQ(Resources::Load<GameObject>("Panels/Missing"), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << "a missing prefab logs nothing";
  EXPECT_EQ(Resources::Load<GameObject>("Panels/Broken"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "the prefab 'Panels/Broken' is not one object"));
  EXPECT_EQ(Resources::Load<GameObject>("Items/key"), nullptr) << "a data asset is no prefab";

  GameObject* registered = GameObject::Create("Registered");
  // Takes the place of the template built from the file above, which was registered under this
  // same path.
  PrefabLibrary::Register("Panels/Done", registered);
  EXPECT_EQ(Resources::Load<GameObject>("Panels/Done"), registered);
  // Only the broken prefab logged an error; asking for a data asset as a GameObject stayed silent.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

// A prefab is read as scene files are: a misspelt key is named with the key meant, a repeated
// key refuses the prefab with its place.
TEST_F(ResourcesTest, APrefabsKeysAreCheckedAsASceneFilesAre) {
  Write("Panels/Misspelt.prefab.json", R"({"chidren": [{"name": "Next"}]})");
  Write("Panels/Twice.prefab.json", "{\"children\": [],\n \"children\": [{\"name\": \"Next\"}]}");
  MakeScene("Game");
  GameObject* misspelt = Resources::Load<GameObject>("Panels/Misspelt");
  ASSERT_NE(misspelt, nullptr);
  // The unknown key is ignored with a warning, so the prefab loads without the child.
  EXPECT_EQ(misspelt->Children().size(), 0u);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "/Misspelt: an object entry has no key 'chidren' (did you mean "
                                "'children'?)"))
      << Logged().Dump();
  // A repeated key is stricter than a misspelt one: no template is built at all, since one of the
  // two lists would be lost.
  EXPECT_EQ(Resources::Load<GameObject>("Panels/Twice"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "Panels/Twice:2:2: the key 'children' is given again in the same "
                                "object (first at line 1, column 2); the prefab is not loaded"))
      << Logged().Dump();
}

TEST_F(ResourcesTest, AssetsAddedInMemoryComeFirstAndStay) {
  auto made = std::make_unique<TestItem>();
  made->label = "made";
  // Kept before the move, because Add takes over ownership and leaves made empty.
  TestItem* raw = made.get();
  EXPECT_EQ(AssetStore::Current()->Add("Items/Made/thing", std::move(made)), raw);
  EXPECT_EQ(raw->Name(), "thing");
  EXPECT_EQ(Resources::Load<TestItem>("Items/Made/thing"), raw);
  // There is no file behind an added asset, so it has no text to give.
  EXPECT_EQ(Resources::Load<TextAsset>("Items/Made/thing"), nullptr);
  EXPECT_EQ(Resources::LoadAll<TestItem>("Items/Made").size(), 1u);
  EXPECT_EQ(AssetStore::Current()->PathOf(raw), "Items/Made/thing");

  // A file's path is taken over by an added asset.
  auto over = std::make_unique<TestItem>();
  TestItem* over_raw = over.get();
  AssetStore::Current()->Add("Items/key", std::move(over));
  // The file key.json still exists, but the asset in memory is found first.
  EXPECT_EQ(Resources::Load<TestItem>("Items/key"), over_raw);

  // A second asset under a path already added is refused and the first one stays. An unsafe path
  // and a null asset are refused as well.
  EXPECT_EQ(AssetStore::Current()->Add("Items/Made/thing", std::make_unique<TestItem>()), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "already added"));
  EXPECT_EQ(AssetStore::Current()->Add("../x", std::make_unique<TestItem>()), nullptr);
  EXPECT_EQ(AssetStore::Current()->Add("Items/none", nullptr), nullptr);

  // Held once and let go, so nothing refers to the asset when unused ones are unloaded.
  Ref<TestItem> watch(raw);
  watch.Reset();
  Resources::UnloadUnusedAssets();
  Step();
  EXPECT_EQ(Resources::Load<TestItem>("Items/Made/thing"), raw);  // cannot be loaded again
  // Unloading it by name does remove it, and with no file behind it the path then gives null.
  Resources::UnloadAsset(raw);
  EXPECT_EQ(Resources::Load<TestItem>("Items/Made/thing"), nullptr);
}

TEST_F(ResourcesTest, UnloadAssetRefusesSceneObjectsAndStrangers) {
  MakeScene();
  GameObject* object = GameObject::Create("Thing");
  Resources::UnloadAsset(object);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "only be used on assets"));
  EXPECT_FALSE(object->IsDestroyed());
  // Lives on the stack, so the store must neither destroy nor free it; it only warns.
  TextAsset stranger("stranger", "x");
  Resources::UnloadAsset(&stranger);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "not a loaded asset"));
  EXPECT_FALSE(stranger.IsDestroyed());
}

TEST_F(ResourcesTest, AnAssetDestroyedDirectlyIsLoadedAfresh) {
  Ref<TextAsset> hello(Resources::Load<TextAsset>("Texts/hello"));
  // Goes past the store, whose entry for the path now names a dead asset. The next load has to
  // notice that and read the file again.
  DestroyImmediate(hello.Get());
  EXPECT_EQ(hello.Get(), nullptr);
  TextAsset* again = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsDestroyed());
  Step();
}

TEST_F(ResourcesTest, SceneFilesNameAssetsByResourcePath) {
  Scene* scene = MakeScene("Assets");
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [
      {"name": "Holder", "components": [{"type": "ItemHolder", "fields": {
          "item": "Items/key", "text": "Texts/hello", "anything": "Items/lock"}}]}]})",
                                       "test scene"));
  // Components are built from the scene text with their references already resolved.
  ItemHolder* holder = scene->FindByPath("/Holder")->GetComponent<ItemHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->item.Get(), Resources::Load<TestItem>("Items/key"));
  EXPECT_EQ(holder->text.Get(), Resources::Load<TextAsset>("Texts/hello"));
  EXPECT_EQ(holder->anything.Get(), Resources::Load("Items/lock"));

  // The other direction: references are written as the paths they were loaded from, so a saved
  // scene can be read back.
  nlohmann::json fields = SceneFile::Write(*scene)["objects"][0]["components"][0]["fields"];
  EXPECT_EQ(fields["item"], "Items/key");
  EXPECT_EQ(fields["text"], "Texts/hello");
  EXPECT_EQ(fields["anything"], "Items/lock");

  // A scene keeps its assets through UnloadUnusedAssets.
  Resources::UnloadUnusedAssets();
  Step();
  EXPECT_NE(holder->item.Get(), nullptr);
  // The component does not hold the note itself; it is kept because the item it does hold refers
  // to it.
  EXPECT_NE(holder->item->note.Get(), nullptr);
}

TEST_F(ResourcesTest, SceneFieldsWithMissingOrUnsafeAssetsStayEmpty) {
  Scene* scene = MakeScene("Assets");
  // Bad references do not fail the scene. The build succeeds, the fields stay empty, and a missing
  // asset gives a warning where an unsafe path gives an error.
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [
      {"name": "Holder", "components": [{"type": "ItemHolder", "fields": {
          "item": "Items/none", "text": "../secret"}}]}]})",
                                       "test scene"));
  ItemHolder* holder = scene->FindByPath("/Holder")->GetComponent<ItemHolder>();
  EXPECT_EQ(holder->item.Get(), nullptr);
  EXPECT_EQ(holder->text.Get(), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Items/none"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "unsafe"));
}

TEST(ResourcesWithoutWorld, LoadsNothing) {
  EXPECT_EQ(Resources::Load("Texts/hello"), nullptr);
  // Done at once, as there is no frame whose end could complete it.
  EXPECT_TRUE(Resources::UnloadUnusedAssets()->IsDone());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ResourcesTest, LoadAsyncIsDoneAtTheEndOfTheFrame) {
  auto key = Resources::LoadAsync<TestItem>("Items/key");
  // A file that exists but is of another type ends like a missing one: done, failed and null.
  auto text_as_item = Resources::LoadAsync<TestItem>("Texts/hello");
  auto missing = Resources::LoadAsync("Items/none");
  EXPECT_FALSE(key->IsDone());
  // Before the frame ends the request holds nothing, even for an asset that will be found.
  EXPECT_EQ(key->Asset(), nullptr);
  Step();
  ASSERT_TRUE(key->IsDone());
  EXPECT_FALSE(key->Failed());
  EXPECT_EQ(key->Progress(), 1.0f);
  EXPECT_EQ(key->Asset(), Resources::Load<TestItem>("Items/key")) << "the very asset Load gives";
  for (const auto& nothing : {text_as_item, missing}) {
    EXPECT_TRUE(nothing->IsDone());
    EXPECT_TRUE(nothing->Failed());
    EXPECT_EQ(nothing->Asset(), nullptr);
  }
}

TEST_F(ResourcesTest, ACoroutineAwaitsALoad) {
  MakeScene();
  auto* loader = GameObject::Create("Loader")->AddComponent<AsyncLoader>();
  loader->StartCoroutine(loader->Load("Items/lock"));
  auto* lost = GameObject::Create("Lost")->AddComponent<AsyncLoader>();
  lost->StartCoroutine(lost->Load("Items/gone"));
  // Taken after both coroutines have started, so the frames are counted from the request.
  int start = Time::FrameCount();
  Step(2);
  EXPECT_EQ(loader->loaded, "Lock");
  // With start at 10, the load is done at the end of frame 11 and the coroutine runs on in frame
  // 12.
  EXPECT_EQ(loader->frame_done, start + 2) << "resumed the frame after the load";
  EXPECT_EQ(lost->loaded, "(none)");
}

TEST_F(ResourcesTest, CountersFollowLoadsAndUnloads) {
  // The checks below use differences from these values, so loads made earlier in the World would
  // not disturb them.
  int loaded = Resources::LoadedCount();
  int unloaded = Resources::UnloadedCount();
  int unused = Resources::UnloadUnusedCount();
  TestItem* bow = Resources::Load<TestItem>("Items/Spare/bow");
  Resources::Load<TestItem>("Items/Spare/bow");  // cached: no second load
  Resources::Load<TextAsset>("Texts/hello");
  // Two files were read, the bow and the text; the repeated load of the bow came from the cache.
  EXPECT_EQ(Resources::LoadedCount(), loaded + 2);
  Resources::UnloadAsset(bow);
  EXPECT_EQ(Resources::UnloadedCount(), unloaded + 1);
  Resources::UnloadUnusedAssets();
  // Counts requests, so it rises at once, before the unloading itself has taken place.
  EXPECT_EQ(Resources::UnloadUnusedCount(), unused + 1);
  Step(2);
  // The bow was unloaded by name, and hello went because nothing held it.
  EXPECT_EQ(Resources::UnloadedCount(), unloaded + 2) << "the unreferenced text went too";
}

TEST_F(ResourcesTest, FindObjectsOfTypeAllSeesInactiveObjectsAndAssets) {
  MakeScene();
  GameObject* shown = GameObject::Create("Shown");
  shown->AddComponent<ItemHolder>();
  // Inactive by its own flag under an active parent, while OffRoot below is an inactive root.
  GameObject* hidden = GameObject::Create("Hidden", shown->GetTransform());
  hidden->SetActive(false);
  hidden->AddComponent<ItemHolder>();
  GameObject* off_root = GameObject::Create("OffRoot");
  off_root->SetActive(false);
  off_root->AddComponent<ItemHolder>();
  EXPECT_EQ(Resources::FindObjectsOfTypeAll<ItemHolder>().size(), 3u);
  // The ordinary search sees active objects only, which leaves the one on Shown.
  EXPECT_EQ(FindObjectsOfType<ItemHolder>().size(), 1u);

  EXPECT_TRUE(Resources::FindObjectsOfTypeAll<TestItem>().empty());
  TestItem* key = Resources::Load<TestItem>("Items/key");  // with the lock and the bow
  auto items = Resources::FindObjectsOfTypeAll<TestItem>();
  // The key, the lock and the bow, since loading the key resolves its references.
  EXPECT_EQ(items.size(), 3u);
  EXPECT_NE(std::find(items.begin(), items.end(), key), items.end());
  Resources::UnloadAsset(key);
  // Unloading the key does not take along the assets it named.
  EXPECT_EQ(Resources::FindObjectsOfTypeAll<TestItem>().size(), 2u);
}

TEST_F(ResourcesTest, AllocatedMemoryFollowsTheHeap) {
  int64_t before = Profiler::TotalAllocatedMemory();
  EXPECT_GT(before, 0);
  // 16 << 20 is 16777216 bytes, large enough to stand out from the small allocations around it.
  auto block = std::make_unique<char[]>(16 << 20);
  block[0] = 1;
  EXPECT_GE(Profiler::TotalAllocatedMemory() - before, int64_t{16 << 20});
  block.reset();
  // Asks only that the growth is below the block's size, not that it is zero, as other allocations
  // may have come or gone meanwhile.
  EXPECT_LT(Profiler::TotalAllocatedMemory() - before, int64_t{16 << 20});
}

}  // namespace
}  // namespace engine
