// The bundle manager: the manifest, variants, loads counted by reference across their users and
// dependencies, operations for assets and scenes, and failures that finish what waits on them.
#include "game/platform/BundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/base/StringUtil.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/BundleAssetLoadOperation.h"
#include "game/platform/BundleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Gives each test its own streaming folder, a registered set of game types and an open scene. The
// usual order is to declare bundles through Bundles(), call Start(), then load, because a load
// asked for before the manifest is in gets refused.
class BundleManagerTest : public engine::testing::EngineTest {
 protected:
  // The base class is set up first because the scene and the log checks build on it. "Main" is the
  // scene that an additive load must leave open.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
  }

  // Made on first use, so a test that does not call it runs with no bundle folder at all; the test
  // of a start without bundles depends on that.
  testing::BundleFolder& Bundles() {
    if (!bundles_) bundles_ = std::make_unique<testing::BundleFolder>(DataFolder() / "streaming");
    return *bundles_;
  }
  // Initialises and steps until the manifest is in.
  void Start() {
    // The helper returns void because gtest's ASSERT macros leave the function with a plain
    // return.
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }
  // Count and Loaded take names whose variant is resolved already: ask for "textures.sd", not
  // "textures".
  static int Count(const std::string& name) { return BundleManager::ReferenceCount(name); }
  static bool Loaded(const std::string& name) { return BundleManager::IsLoaded(name); }
  // Four frames are enough here for a requested bundle and its dependencies to be read, and for a
  // read that was let go to end.
  void Settle() { Step(4); }

  std::unique_ptr<testing::BundleFolder> bundles_;
};

// Each area adds one reference to "shared": 2 after both loads, 1 once "garden" goes, 0 once
// "study" goes, and only at 0 is it unloaded.
TEST_F(BundleManagerTest, TwoAreasSharingADependencyKeepItUntilBothLetGo) {
  Bundles().Bundle("shared").Bundle("garden", {"shared"}).Bundle("study", {"shared"});
  Start();
  BundleManager::LoadAssetBundleByName("garden");
  BundleManager::LoadAssetBundleByName("study");
  Settle();
  EXPECT_EQ(Count("shared"), 2);
  EXPECT_NE(BundleManager::GetLoadedBundle("garden"), nullptr);
  EXPECT_NE(BundleManager::GetLoadedBundle("study"), nullptr);

  BundleManager::UnloadAssetBundle("garden");
  EXPECT_FALSE(Loaded("garden"));
  EXPECT_TRUE(Loaded("shared"));
  EXPECT_EQ(Count("shared"), 1);
  // "study" must still count as loaded, which it would not if unloading "garden" had taken the
  // shared dependency with it.
  EXPECT_NE(BundleManager::GetLoadedBundle("study"), nullptr);

  BundleManager::UnloadAssetBundle("study");
  EXPECT_FALSE(Loaded("study"));
  EXPECT_FALSE(Loaded("shared"));
  EXPECT_EQ(Count("shared"), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// Two loads of "game" walk the chain game, shared, base twice, so each of the three stands at 2.
// The first unload leaves 1 everywhere and nothing goes; the second brings all three to 0.
TEST_F(BundleManagerTest, EveryLoadCountsTheBundleAndEachDependencyDownTheChain) {
  Bundles().Bundle("base").Bundle("shared", {"base"}).Bundle("game", {"shared"});
  Start();
  BundleManager::LoadAssetBundleByName("game");
  BundleManager::LoadAssetBundleByName("game");  // already on its way: counted, not read again
  Settle();
  EXPECT_EQ(Count("game"), 2);
  EXPECT_EQ(Count("shared"), 2);
  EXPECT_EQ(Count("base"), 2);
  BundleManager::UnloadAssetBundle("game");
  EXPECT_TRUE(Loaded("game"));
  EXPECT_TRUE(Loaded("base"));
  BundleManager::UnloadAssetBundle("game");
  for (const char* name : {"game", "shared", "base"}) {
    EXPECT_FALSE(Loaded(name)) << name;
    EXPECT_EQ(Count(name), 0) << name;
  }
  // Unbalanced unloads are refused with an error and change nothing.
  BundleManager::UnloadAssetBundle("never");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'never' was never loaded"));
}

// Letting go does not cancel a read: the count drops to 0 at once while the bundle is still being
// read, and the unload follows when the read ends.
TEST_F(BundleManagerTest, ABundleLetGoWhileItIsReadIsUnloadedWhenTheReadEnds) {
  Bundles().Bundle("shared").Bundle("garden", {"shared"});
  Start();
  BundleManager::LoadAssetBundleByName("garden");
  BundleManager::UnloadAssetBundle("garden");
  EXPECT_TRUE(BundleManager::IsReading("garden"));
  EXPECT_EQ(Count("garden"), 0);
  // Someone else takes the dependency meanwhile; the late unload must not take it away.
  BundleManager::LoadAssetBundleByName("shared");
  Settle();
  EXPECT_FALSE(Loaded("garden"));
  // Asks the engine rather than the manager, so a "garden" that the manager had forgotten but not
  // unloaded would show up as a third bundle.
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().size() == 2u);  // manifest, shared
  EXPECT_TRUE(Loaded("shared"));
  EXPECT_EQ(Count("shared"), 1);
}

// A requested name is cut to its base and matched against the active variant: with the high-end
// variant on, "textures.sd" becomes "textures" and then "textures.hd". Names without variants, and
// names the manifest does not know, come back unchanged.
TEST_F(BundleManagerTest, VariantsFollowTheActiveVariant) {
  Bundles()
      .Bundle("textures.sd")
      .Bundle("textures.hd")
      .Bundle("music.sd")
      .Bundle("game", {"textures.sd"});
  Start();
  struct Case {
    bool high_end;
    const char* requested;
    const char* expected;
  };
  for (const Case& c :
       {Case{false, "textures", "textures.sd"}, Case{true, "textures", "textures.hd"},
        Case{true, "textures.sd", "textures.hd"},  // a variant name: by its base
        Case{false, "game", "game"}, Case{false, "other", "other"}}) {
    // The active variant is shared state that outlasts a case, so each case sets it before asking.
    BundleManager::SetActiveVariant(c.high_end);
    EXPECT_EQ(BundleManager::IsHdVariant(), c.high_end);
    EXPECT_EQ(BundleManager::RemapVariantName(c.requested), c.expected) << c.requested;
  }
  // None of the cases above had to fall back to another variant, so no warning may exist before
  // the fallback below is tried.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
  // Only a standard build exists: it is used, with a warning.
  BundleManager::SetActiveVariant(true);
  EXPECT_EQ(BundleManager::RemapVariantName("music"), "music.sd");
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no active variant of 'music'"));
}

// The manifest names the dependency "textures", which is resolved to "textures.sd" when "game"
// loads. Resolving it again after the switch would give "textures.hd", so the unload has to use
// the names kept from the load; otherwise "textures.sd" would stay loaded.
TEST_F(BundleManagerTest, DependenciesAreReleasedAsTheyWereLoadedAfterTheVariantChanges) {
  Bundles().Bundle("textures.sd").Bundle("textures.hd").Bundle("game", {"textures"});
  Start();
  BundleManager::LoadAssetBundleByName("game");
  Settle();
  EXPECT_TRUE(Loaded("textures.sd"));
  BundleManager::SetActiveVariant(true);
  BundleManager::UnloadAssetBundle("game");
  EXPECT_FALSE(Loaded("textures.sd"));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BundleManagerTest, ABundleCountsAsLoadedOnlyWithAllItsDependencies) {
  Bundles().Bundle("shared").Bundle("garden", {"shared"});
  Start();
  BundleManager::LoadAssetBundleByName("shared");
  Settle();
  BundleManager::LoadAssetBundleByName("garden");
  // No frame has passed since the request, so "garden" is still being read although its dependency
  // is already in.
  EXPECT_TRUE(BundleManager::IsBundleLoading("garden"));
  Settle();
  EXPECT_FALSE(BundleManager::IsBundleLoading("garden"));
  ASSERT_NE(BundleManager::GetLoadedBundle("garden"), nullptr);
  // The dependency goes (unbalanced, as a content mistake would do): the area no longer counts.
  BundleManager::UnloadAssetBundle("shared");
  // "shared" holds two references, one from its own load and one through "garden", so it takes two
  // unloads to bring it to 0.
  BundleManager::UnloadAssetBundle("shared");
  EXPECT_TRUE(Loaded("garden"));
  // The record of "garden" itself still exists; the lookup returns null because it also checks the
  // dependencies.
  EXPECT_EQ(BundleManager::GetLoadedBundle("garden"), nullptr);
}

// No frame is stepped after Initialize, so the manifest's load is started but not finished. A
// refused load must leave the count at 0, or a later unload would have something to balance.
TEST_F(BundleManagerTest, NothingLoadsBeforeTheManifestAndWhatAsksFinishesWithAFailure) {
  Bundles().Bundle("game");
  ASSERT_NE(BundleManager::Initialize(), nullptr);
  BundleManager::LoadAssetBundleByName("game");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "cannot load before the manifest"));
  EXPECT_EQ(Count("game"), 0);
  // A refused request still returns an operation, already done and failed, so a caller can wait on
  // it without a null check.
  auto scene = BundleManager::LoadLevelAsync("game", "Game", false);
  EXPECT_TRUE(scene->IsDone());
  EXPECT_TRUE(scene->Failed());
}

// The scene passes through three states: waiting for its bundles at progress 0, read but held back
// from activation, and open once activation is allowed.
TEST_F(BundleManagerTest, AScenesBundleLoadsFirstAndItsActivationCanBeHeld) {
  Bundles().Bundle("shared").Bundle("garden", {"shared"}).Scene("garden", "Garden");
  Start();
  auto load = BundleManager::LoadLevelAsync("garden", "Garden", true);
  // Set while the engine's scene request does not exist yet; the operation keeps the flag and
  // hands it over when it starts the request.
  load->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
  Step(6);
  // Progress above 0.85 without being done shows that the load went ahead and waits on the
  // activation alone; the scene must not be listed yet.
  EXPECT_FALSE(load->IsDone());
  EXPECT_GT(load->Progress(), 0.85f);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  load->SetAllowSceneActivation(true);
  ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }, 5));
  EXPECT_FALSE(load->Failed());
  EXPECT_NE(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Main"), nullptr);  // additive
  EXPECT_EQ(BundleManager::OperationCount(), 0);
}

// The bundle is asked for as "Items" and found as "items". An asset taken out as another type
// gives null and an error, not a wrongly typed pointer.
TEST_F(BundleManagerTest, AssetOperationsLowerTheBundleNameAndTypeTheirAsset) {
  Bundles().Bundle("items").File("items", "Key.txt", "a key");
  Start();
  auto op = BundleManager::LoadAssetAsync<engine::TextAsset>("Items", "Key");
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, 10));
  ASSERT_NE(op->GetAsset<engine::TextAsset>(), nullptr);
  EXPECT_EQ(op->GetAsset<engine::TextAsset>()->Text(), "a key");
  EXPECT_EQ(op->GetAsset<engine::AssetBundleManifest>(), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "not the type asked for"));
}

// An item's bundle named in mixed case: its asset load and its unload count the one bundle,
// however each writes the name.
TEST_F(BundleManagerTest, ABundleLoadedUnderOneCaseIsLetGoUnderAnother) {
  // "items" may name "shared" as a dependency before "shared" is declared.
  Bundles().Bundle("items", {"shared"}).File("items", "Key.txt", "a key").Bundle("shared");
  Start();
  struct Case {
    const char* name;
    // The asset operation, when the load makes one.
    std::function<std::shared_ptr<BundleAssetLoadOperation>()> load;
    const char* unload;
  };
  const Case cases[] = {
      {"asset", [] { return BundleManager::LoadAssetAsync<engine::TextAsset>("Items", "Key"); },
       "Items"},
      {"by name",
       [] {
         BundleManager::LoadAssetBundleByName("ITEMS");
         return std::shared_ptr<BundleAssetLoadOperation>();
       },
       "items"},
      {"any case",
       [] {
         BundleManager::LoadAssetBundleByName("items");
         return std::shared_ptr<BundleAssetLoadOperation>();
       },
       "iTeMs"},
  };
  // The cases share one manager, so each must bring both counts back to 0 or the next would start
  // with references left over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<BundleAssetLoadOperation> op = c.load();
    // Loads by name return no operation, so for them the two loaded bundles are the whole
    // condition.
    ASSERT_TRUE(StepUntil(
        [&] { return Loaded("items") && Loaded("shared") && (op == nullptr || op->IsDone()); },
        10));
    if (op != nullptr) {
      EXPECT_FALSE(op->Failed());
    }
    // One request is one reference, whether it came through an asset operation or by name.
    EXPECT_EQ(Count("items"), 1);
    BundleManager::UnloadAssetBundle(c.unload);
    Settle();
    EXPECT_FALSE(Loaded("items"));
    EXPECT_FALSE(Loaded("shared"));
    EXPECT_EQ(Count("items"), 0);
    EXPECT_EQ(Count("shared"), 0);
    // The log gathers over all cases, so an unload refused in an earlier one would fail here too.
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  }
}

// One operation waits on the unreadable bundle directly, the other through the dependency of
// "garden"; both must finish, or their callers would wait without end.
TEST_F(BundleManagerTest, ABundleThatCannotBeReadFinishesEveryOperationWaitingOnIt) {
  Bundles().Missing("broken").Bundle("garden", {"broken"}).Scene("garden", "Garden");
  Start();
  auto own = BundleManager::LoadAssetAsync<engine::TextAsset>("broken", "Anything");
  auto dependent = BundleManager::LoadLevelAsync("garden", "Garden", true);
  ASSERT_TRUE(StepUntil([&] { return own->IsDone() && dependent->IsDone(); }, 10));
  EXPECT_TRUE(own->Failed());
  EXPECT_TRUE(dependent->Failed());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "cannot read the bundle 'broken'"));
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_FALSE(Loaded("broken"));
  // One reference comes from the asset load and one through "garden".
  EXPECT_EQ(Count("broken"), 2);  // the references stay until their users let go
  EXPECT_EQ(BundleManager::OperationCount(), 0);
}

// Covers two moments of letting go: "garden" during its read, and "study" when it is loaded but
// its operation has not been updated yet.
TEST_F(BundleManagerTest, AnOperationWhoseBundleIsLetGoBeforeUseFinishesWithAFailure) {
  Bundles().Bundle("shared").Bundle("garden", {"shared"}).Scene("garden", "Garden");
  Bundles().Bundle("study", {"shared"}).Scene("study", "Study");
  Start();
  // Let go while its file is still being read.
  auto reading = BundleManager::LoadLevelAsync("garden", "Garden", true);
  BundleManager::UnloadAssetBundle("garden");
  // Let go once loaded, before the operation could start its scene load.
  BundleManager::LoadAssetBundleByName("study");
  Settle();
  auto loaded = BundleManager::LoadLevelAsync("study", "Study", true);
  // "study" was counted twice, by the load by name and by LoadLevelAsync, so two unloads are
  // needed. No frame runs in between, which keeps the operation from starting its scene.
  BundleManager::UnloadAssetBundle("study");
  BundleManager::UnloadAssetBundle("study");
  Settle();
  for (const auto& op : {reading, loaded}) {
    EXPECT_TRUE(op->IsDone()) << op->BundleName();
    EXPECT_TRUE(op->Failed()) << op->BundleName();
  }
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Study"), nullptr);
  EXPECT_EQ(BundleManager::OperationCount(), 0);
}

// Loading and unloading run with the default log mode. Other code may write information lines, so
// the check looks for the manager's prefix rather than for an empty log.
TEST_F(BundleManagerTest, InformationMessagesStayOutOfTheLog) {
  Bundles().Bundle("game");
  Start();
  BundleManager::LoadAssetBundleByName("game");
  Settle();
  BundleManager::UnloadAssetBundle("game");
  for (const std::string& line : Logged().Messages(LogLevel::kInfo))
    EXPECT_EQ(line.find(BundleManager::kLogPrefix), std::string::npos) << line;
}

TEST_F(BundleManagerTest, WithoutBundlesOrWithoutAManifestNothingWaitsForEver) {
  // No bundle folder at all (tools, most tests): quietly no operation, and what asks for a
  // bundle later is refused with an error.
  EXPECT_EQ(BundleManager::Initialize(), nullptr);
  // A start that finds no folder leaves nothing behind, which is what lets the second Initialize
  // below succeed.
  EXPECT_EQ(BundleManager::OperationCount(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning) + Logged().Count(LogLevel::kError), 0);
  auto scene = BundleManager::LoadLevelAsync("game_scene", "Game", false);
  EXPECT_TRUE(scene->IsDone());
  EXPECT_TRUE(scene->Failed());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "cannot load before the manifest"));
  // Once the bundles are there, a second start finds them.
  Bundles().Bundle("game_scene");
  ASSERT_NE(BundleManager::Initialize(), nullptr);
}

// The manifest bundle itself can still be read, but the asset inside it is gone, so the failure
// comes from the manifest operation and not from the bundle's read.
TEST_F(BundleManagerTest, AManifestBundleWithoutTheManifestIsReportedOnce) {
  Bundles().Bundle("game");
  // Root() is the platform's folder; the "iOS" below it is the manifest bundle, which carries the
  // same name.
  std::filesystem::remove(Bundles().Root() / "iOS" / "AssetBundleManifest.json");
  auto op = BundleManager::Initialize();
  ASSERT_NE(op, nullptr);
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, 10));
  // Further frames after the end would bring out an error that is repeated each frame.
  Step(3);
  EXPECT_FALSE(BundleManager::IsManifestLoaded());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

// The texts are compared, not the pointers. A number without a bundle folder gives null, which
// callers must check before using the result.
TEST_F(BundleManagerTest, PlatformFolders) {
  EXPECT_STREQ(BundleManager::GetPlatformFolder(8), "iOS");
  EXPECT_STREQ(BundleManager::GetPlatformFolder(1), "macOS");
  EXPECT_STREQ(BundleManager::GetPlatformFolder(2), "Windows");
  EXPECT_STREQ(BundleManager::GetPlatformFolder(11), "Android");
  EXPECT_STREQ(BundleManager::GetPlatformFolder(17), "WebGL");
  EXPECT_EQ(BundleManager::GetPlatformFolder(13), nullptr);
}

// A bundle is a folder of the content: a manifest's name with '..' opened a folder outside it,
// and a bundle folder that is a symbolic link out of the content was read from there. Neither
// is read; the refusal names the name or the link, and what waits on the bundle fails.
TEST_F(BundleManagerTest, ABundleNamedOutOfTheContentOrLinkedOutOfItIsNotRead) {
  namespace fs = std::filesystem;
  // The outside folders hold real scenes, so a read that did get through would open one; a missing
  // file cannot be mistaken for the refusal.
  const fs::path outside = DataFolder() / "outside";
  const fs::path streaming = DataFolder() / "streaming";
  for (const char* scene : {"Garden", "Cellar"}) {
    fs::create_directories(outside / engine::ToLower(scene));
    std::ofstream(outside / engine::ToLower(scene) / (std::string(scene) + ".scene.json"))
        << R"({"objects": [{"name": "Root"}]})";
  }
  // From the platform's folder, "../../../outside/cellar" is that folder outside the content.
  const std::string out_name = "../../../outside/cellar";
  // Three steps up from streaming/AssetBundles/iOS end in the data folder, beside "outside".
  // "study" is a proper bundle that fails through its dependency. Missing() lists "garden" in the
  // manifest without making its folder, which leaves that place free for the link.
  Bundles().Bundle("study", {out_name}).Scene("study", "Study").Missing("garden");
  fs::create_directory_symlink(outside / "garden", Bundles().Root() / "garden");
  Start();
  struct Case {
    const char* bundle;
    const char* scene;
    std::string says;
  };
  // The three ways out: a linked bundle folder, a dependency with a path for a name, and such a
  // name asked for directly.
  const Case cases[] = {
      {"garden", "Garden",
       std::string("cannot read the bundle 'garden': its folder lies outside the streaming "
                   "assets (the symbolic link '") +
           (Bundles().Root() / "garden").string() + "' leads out of '" + streaming.string() + "'"},
      {"study", "Study",
       "cannot read the bundle '" + out_name + "': the name '" + out_name +
           "' is no folder of the bundles: a relative path without '..' segments"},
      {"../../../outside/cellar", "Cellar", "the name '" + out_name + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundle);
    auto scene = BundleManager::LoadLevelAsync(c.bundle, c.scene, true);
    // The operation has to end by itself within a few frames, as a failure and with no scene
    // opened.
    ASSERT_TRUE(StepUntil([&] { return scene->IsDone(); }, 10));
    EXPECT_TRUE(scene->Failed());
    EXPECT_EQ(engine::SceneManager::GetSceneByName(c.scene), nullptr);
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.says)) << Logged().Dump();
  }
  EXPECT_FALSE(Loaded("garden"));
  EXPECT_FALSE(Loaded(out_name));
}

// The folders above the bundles are the content's too: the bundles' folder or the platform's,
// or the manifest bundle's own, a symbolic link out of the content, was read from outside.
class BundleFolderLinkTest : public BundleManagerTest,
                             public ::testing::WithParamInterface<const char*> {};

// Moves one folder out and puts a link in its place, so the files can still be reached by the same
// path and only their location can cause the refusal. With "AssetBundles/iOS", the folder goes to
// outside/AssetBundles/iOS.
TEST_P(BundleFolderLinkTest, AFolderOnTheWayThatLinksOutOfTheContentIsNotRead) {
  namespace fs = std::filesystem;
  Bundles().Bundle("game").Scene("game", "Game");
  const fs::path streaming = DataFolder() / "streaming";
  const fs::path link = streaming / GetParam();
  const fs::path moved = DataFolder() / "outside" / GetParam();
  // A rename does not create the target's parent folders.
  fs::create_directories(moved.parent_path());
  fs::rename(link, moved);
  fs::create_directory_symlink(moved, link);
  auto manifest = BundleManager::Initialize();
  // The folder still appears to exist through the link, so a load is started and the refusal
  // arrives through its operation.
  ASSERT_NE(manifest, nullptr);
  ASSERT_TRUE(StepUntil([&] { return manifest->IsDone(); }, 10));
  EXPECT_FALSE(BundleManager::IsManifestLoaded());
  // The bundle named is "iOS" at each level, since the manifest bundle is the first one read; the
  // link named is the one that leads out.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "cannot read the bundle 'iOS': its folder lies outside the "
                                "streaming assets (the symbolic link '" +
                                    link.string() + "' leads out of '" + streaming.string() + "'"))
      << Logged().Dump();
}

// The levels run from the folder of all bundles down to the manifest bundle's own.
INSTANTIATE_TEST_SUITE_P(Folders, BundleFolderLinkTest,
                         ::testing::Values("AssetBundles", "AssetBundles/iOS",
                                           "AssetBundles/iOS/iOS"));

}  // namespace
}  // namespace cindral
