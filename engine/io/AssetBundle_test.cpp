// Asset bundles: folders read over a frame, their assets through the asset store, their scenes
// through the scene manager, and the manifest of a platform's bundles.
#include "engine/io/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/AssetBundleManifest.h"
#include "engine/io/AssetBundleSystem.h"
#include "engine/io/AssetStore.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data asset naming other assets.
class BundleNote : public Object {
 public:
  Ref<TextAsset> text;
  // The sample note gives its own name here, so loading it has to cope with a reference to itself.
  Ref<BundleNote> next;
  // Names "Shared", which the sample bundle does not hold, so it can only come from the resources
  // folder.
  Ref<TextAsset> resource;

  static void RegisterType(TypeBuilder<BundleNote>& t) {
    t.Field("text", &BundleNote::text)
        .Field("next", &BundleNote::next)
        .Field("resource", &BundleNote::resource);
  }
};

// Counts its wakings.
class BundleWaker : public Behaviour {
 public:
  // Shared by all instances and tests in the process, which is why SetUp sets it back to zero.
  static inline int woken = 0;
  Ref<GameObject> part;
  void Awake() override { ++woken; }
  static void RegisterType(TypeBuilder<BundleWaker>& t) {
    t.Base<Behaviour>().Field("part", &BundleWaker::part);
  }
};

class AssetBundleTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<BundleNote>("BundleNote");
    TypeRegistry::Global().Register<BundleWaker>("BundleWaker");
    BundleWaker::woken = 0;
  }

  fs::path Folder(const std::string& bundle) { return DataFolder() / "streaming" / bundle; }
  void Write(const std::string& bundle, const std::string& file, const std::string& text) {
    fs::path path = Folder(bundle) / file;
    // Makes the bundle folder on the first write and subfolders such as "textures" when a file
    // name has them.
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // bundle is read.
    std::ofstream(path) << text;
  }
  // A bundle of two texts, a note naming one of them, a scene and files that are not assets.
  void WriteSample(const std::string& bundle = "sample") {
    Write(bundle, "Readme.txt", "hello");
    Write(bundle, "textures/Stone.txt", "grey");
    Write(bundle, "Note.json",
          R"({"type": "BundleNote", "fields": {"text": "Stone", "next": "Note",
              "resource": "Shared"}})");
    Write(bundle, "Hall.scene.json", R"({"objects": [{"name": "HallRoot"}]})");
    Write(bundle, ".hidden", "x");
    Write(bundle, "Readme.txt.meta", "x");
  }
  // Loads through the asynchronous path with a single step, and gives null when the read failed.
  // It uses EXPECT because ASSERT cannot be used in a function that returns a value, so callers
  // check the pointer themselves.
  AssetBundle* LoadNow(const std::string& bundle = "sample") {
    auto request = AssetBundle::LoadFromFileAsync(Folder(bundle).string());
    Step();
    EXPECT_TRUE(request->IsDone());
    return request->Bundle();
  }
};

TEST_F(AssetBundleTest, AFolderIsReadAtTheEndOfTheNextFrame) {
  WriteSample();
  auto request = AssetBundle::LoadFromFileAsync(Folder("sample").string());
  EXPECT_FALSE(request->IsDone());
  Step();
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Failed());
  AssetBundle* bundle = request->Bundle();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->Name(), "sample");
  // The scene, the hidden file and the ".meta" file are left out, and the texture keeps its
  // subfolder in its name.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Note", "Readme", "textures/Stone"}));
  EXPECT_EQ(bundle->GetAllSceneNames(), (std::vector<std::string>{"Hall"}));
  EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), (std::vector<AssetBundle*>{bundle}));
}

TEST_F(AssetBundleTest, AMissingFolderOrASecondLoadOfOneFolderFails) {
  WriteSample();
  // Asked for in the same frame as the good read inside LoadNow, so the one step there finishes
  // both.
  auto missing = AssetBundle::LoadFromFileAsync(Folder("nothing").string());
  AssetBundle* bundle = LoadNow();
  ASSERT_TRUE(missing->IsDone());
  EXPECT_TRUE(missing->Failed());
  EXPECT_EQ(missing->Bundle(), nullptr);
  EXPECT_NE(missing->Error().find("no bundle folder"), std::string::npos) << missing->Error();
  ASSERT_NE(bundle, nullptr);
  // The path ends in "/./" yet names the folder already loaded, so the comparison has to be made
  // on canonical paths, not on the text given.
  auto again = AssetBundle::LoadFromFileAsync((Folder("sample") / "." / "").string());
  Step(2);
  EXPECT_TRUE(again->Failed());
  EXPECT_NE(again->Error().find("already loaded"), std::string::npos) << again->Error();
  bundle->Unload(false);
  EXPECT_NE(LoadNow(), nullptr);  // once let go, the folder loads again
}

TEST_F(AssetBundleTest, AssetsAreFoundByPathNameOrAnyCaseAndKeepTheirIdentity) {
  WriteSample();
  AssetBundle* bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  // The full path, the bare file name and a path in the wrong case must all lead to one object.
  auto* stone = bundle->LoadAsset<TextAsset>("textures/Stone");
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->Text(), "grey");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Stone"), stone);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("TEXTURES/stone"), stone);
  EXPECT_EQ(bundle->LoadAsset<BundleNote>("Stone"), nullptr);  // not of the type asked for
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Hall"), nullptr);    // scenes are not assets
  EXPECT_EQ(bundle->LoadAsset<TextAsset>(".hidden"), nullptr);
  EXPECT_TRUE(AssetStore::Current()->Owns(stone));
  // The store path is built from the bundle's name and the asset's path in the folder, without the
  // extension. This key lets a later load find the same object.
  EXPECT_EQ(AssetStore::Current()->PathOf(stone), "AssetBundles/sample/textures/Stone");
}

TEST_F(AssetBundleTest, DataAssetsNameBundleAssetsFirstThenResources) {
  WriteSample();
  // Written before the note is loaded, since its "resource" reference is looked up then.
  fs::create_directories(DataFolder() / "resources");
  std::ofstream(DataFolder() / "resources" / "Shared.txt") << "from resources";
  AssetBundle* bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  auto* note = bundle->LoadAsset<BundleNote>("Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text.Get(), bundle->LoadAsset<TextAsset>("Stone"));
  // The self reference must give the very object that was loaded, not a second copy.
  EXPECT_EQ(note->next.Get(), note);
  ASSERT_TRUE(note->resource);
  EXPECT_EQ(note->resource->Text(), "from resources");
}

TEST_F(AssetBundleTest, UnloadingKeepsOrDropsTheAssetsTakenFromIt) {
  WriteSample();
  AssetBundle* bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  // Held as Refs, not plain pointers, so that the test can ask whether the objects are gone after
  // the unload.
  Ref<TextAsset> stone(bundle->LoadAsset<TextAsset>("Stone"));
  Ref<AssetBundle> handle(bundle);
  bundle->Unload(false);
  EXPECT_FALSE(handle);
  ASSERT_TRUE(stone);
  bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Stone"), stone.Get());  // the same object again
  // The text was first taken through the earlier load of this folder, but the second bundle handed
  // it out too, so unloading that one with its assets drops it.
  bundle->Unload(true);
  EXPECT_FALSE(stone);
}

// A prefab file is a template object that never wakes; its copies are whole, working objects,
// and the template goes with the bundle's assets.
TEST_F(AssetBundleTest, APrefabIsATemplateWhoseCopiesWake) {
  // The file gives the root no name, so it takes "Key" from the file name. The "part" path starts
  // at that root and names the child.
  Write("items", "Key.prefab.json",
        R"({"components": [{"type": "BundleWaker", "fields": {"part": "/Key/Handle"}}],
            "children": [{"name": "Handle"}]})");
  // Valid JSON, but an array where a prefab needs one object.
  Write("items", "Broken.prefab.json", "[1, 2]");
  MakeScene("Game");
  AssetBundle* bundle = LoadNow("items");
  ASSERT_NE(bundle, nullptr);
  auto* key = bundle->LoadAsset<GameObject>("Key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Name(), "Key");
  EXPECT_EQ(bundle->LoadAsset<GameObject>("key"), key) << "the same template again";
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Key"), nullptr) << "a prefab is no text";
  // The template is active itself but sits under an inactive holder. That keeps it from waking,
  // while a copy made outside the holder is active at once.
  EXPECT_TRUE(key->ActiveSelf());
  EXPECT_FALSE(key->ActiveInHierarchy());
  EXPECT_EQ(BundleWaker::woken, 0) << "the template never wakes";
  Step();
  GameObject* copy = Instantiate(key);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(BundleWaker::woken, 1);
  ASSERT_EQ(copy->Children().size(), 1u);
  // The reference must point to the copy's own child. Had it been copied as it stood, it would
  // still point into the template and die with the bundle.
  EXPECT_EQ(copy->GetComponent<BundleWaker>()->part.Get(), copy->Children()[0].get())
      << "its references name its own parts";
  EXPECT_EQ(bundle->LoadAsset<GameObject>("Broken"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "the prefab 'Broken' is not one object"));
  Ref<GameObject> held(key);
  bundle->Unload(true);
  Step();
  EXPECT_FALSE(held);
  EXPECT_FALSE(copy->IsDestroyed()) << "copies are the scene's own";
  // The broken prefab accounts for the single error, so the failed type match, the copying and the
  // unload must have logged none.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(AssetBundleTest, AsyncAssetLoadsFinishNextFrameAndFailWithTheirBundle) {
  WriteSample();
  AssetBundle* bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  auto found = bundle->LoadAssetAsync<TextAsset>("Readme");
  auto missing = bundle->LoadAssetAsync<TextAsset>("Nothing");
  EXPECT_FALSE(found->IsDone());
  Step();
  ASSERT_TRUE(found->IsDone());
  EXPECT_FALSE(found->Failed());
  ASSERT_NE(found->AssetAs<TextAsset>(), nullptr);
  EXPECT_EQ(found->AssetAs<TextAsset>()->Text(), "hello");
  EXPECT_TRUE(missing->Failed());
  EXPECT_EQ(missing->Asset(), nullptr);

  // The unload comes before the frame in which the load would run. The request must still finish,
  // as failed, so that nobody waits on it forever.
  auto orphan = bundle->LoadAssetAsync<TextAsset>("Readme");
  bundle->Unload(true);
  Step();
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_TRUE(orphan->Failed());
  EXPECT_EQ(orphan->Asset(), nullptr);
}

TEST_F(AssetBundleTest, ScenesLoadOnlyWhileTheirBundleIsLoaded) {
  WriteSample();
  MakeScene("Main");
  EXPECT_FALSE(GetWorld().Scenes().CanLoad("Hall"));
  AssetBundle* bundle = LoadNow();
  ASSERT_NE(bundle, nullptr);
  // Additive, so "Main" stays loaded beside the bundle's scene.
  auto load = SceneManager::LoadSceneAsync("Hall", LoadSceneMode::kAdditive);
  ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }, 10));
  EXPECT_FALSE(load->Failed());
  ASSERT_NE(SceneManager::GetSceneByName("Hall"), nullptr);
  EXPECT_NE(GameObject::Find("HallRoot"), nullptr);

  // The source stays installed in the scene system but no longer finds a bundle with "Hall", so
  // the next load fails at once, without a step.
  bundle->Unload(false);
  EXPECT_FALSE(GetWorld().Scenes().CanLoad("Hall"));
  auto late = SceneManager::LoadSceneAsync("Hall", LoadSceneMode::kAdditive);
  EXPECT_TRUE(late->Failed());
}

TEST_F(AssetBundleTest, TheManifestListsBundlesVariantsAndDependencies) {
  // The manifest is an ordinary data asset in a bundle of its own. "shared" and "base" depend on
  // each other to form a cycle: from "game", the first pass takes "shared" and "textures.sd", the
  // second "base", and the third meets "shared" again and ends.
  Write("iOS", "AssetBundleManifest.json",
        R"({"type": "AssetBundleManifest", "fields": {"bundles": [
      {"name": "game", "dependencies": ["shared", "textures.sd"]},
      {"name": "shared", "dependencies": ["base"]},
      {"name": "base", "dependencies": ["shared"]},
      {"name": "textures.sd"}, {"name": "textures.hd"}]}})");
  AssetBundle* bundle = LoadNow("iOS");
  ASSERT_NE(bundle, nullptr);
  auto* manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetAllAssetBundles(),
            (std::vector<std::string>{"game", "shared", "base", "textures.sd", "textures.hd"}));
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(),
            (std::vector<std::string>{"textures.sd", "textures.hd"}));
  EXPECT_EQ(manifest->GetDirectDependencies("game"),
            (std::vector<std::string>{"shared", "textures.sd"}));
  // An unlisted name gives an empty list, the same answer as for a listed bundle without
  // dependencies.
  EXPECT_TRUE(manifest->GetDirectDependencies("unknown").empty());
  // Indirect ones too, each once, though shared and base name each other.
  EXPECT_EQ(manifest->GetAllDependencies("game"),
            (std::vector<std::string>{"shared", "textures.sd", "base"}));
}

}  // namespace
}  // namespace engine
