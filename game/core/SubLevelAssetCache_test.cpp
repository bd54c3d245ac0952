// The sub-level asset cache: area keys, merged texture lists, loading one asset at a time from
// counted bundles, switching areas without reloading what they share, and its failures.
#include "game/core/SubLevelAssetCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SubLevelManager.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

using engine::LogLevel;
using Names = std::vector<std::string>;

// Sets up two areas, GAR (garden) and STU (study), that both list Moss in shared_textures. Tests
// make their own cache, because Init reads the list files and some tests rewrite those first.
class SubLevelAssetCacheTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    // With low_end set, Release keeps textures and a current area does not limit the merge; tests
    // of the other behaviour clear the flag.
    GraphicsQualitySettings::Current().low_end = true;
    // Two shared bundles unless a test shares them all.
    GraphicsQualitySettings::Current().single_area_asset_folder = false;
    MakeScene("Main");
    bundles_ = std::make_unique<testing::BundleFolder>(DataFolder() / "streaming");
    // Garden and study share a texture bundle; each has its own bundles besides.
    bundles_->Bundle("shared_textures");
    bundles_->Bundle("gar_textures").Bundle("gar_prefabs").Bundle("stu_textures");
    bundles_->Bundle("stu_prefabs").Bundle("other_textures");
    for (const char* name : {"Stone", "Moss", "Wood"})
      bundles_->File("shared_textures", std::string(name) + ".txt", name);
    bundles_->File("gar_textures", "Leaf.txt", "leaf").File("gar_prefabs", "Statue.txt", "statue");
    bundles_->File("stu_textures", "Paper.txt", "paper").File("stu_prefabs", "Desk.txt", "desk");
    bundles_->File("other_textures", "Ink.txt", "ink");
    TextureList("GAR_Textures",
                {{"gar_textures", {"Leaf"}}, {"shared_textures", {"Stone", "Moss"}}});
    PrefabList("GAR_Prefabs", {{"gar_prefabs", {"Statue"}}});
    TextureList("STU_Textures", {{"stu_textures", {"Paper"}},
                                 {"shared_textures", {"Moss", "Wood"}},
                                 {"other_textures", {"Ink"}}});
    PrefabList("STU_Prefabs", {{"stu_prefabs", {"Desk"}}});
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    // Pump does nothing until the manifest is loaded, and some tests check the effect of their
    // first Pump.
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }

  void TearDown() override {
    // SetUp and several tests write to the shared settings, which would otherwise carry over into
    // the next test.
    GraphicsQualitySettings::ResetOverrides();
    EngineTest::TearDown();
  }

  using Groups = std::vector<std::pair<std::string, Names>>;
  // Writes one list asset as JSON in a file named after the list; Init takes the area key from the
  // list's name. An existing file is overwritten, which is how some tests replace GAR_Textures
  // before Init.
  void WriteList(const char* folder, const char* type, const std::string& name,
                 const Groups& groups) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [bundle, assets] : groups)
      list.push_back({{"bundleName", bundle}, {"assetNames", assets}});
    nlohmann::json asset = {{"type", type}, {"fields", {{"groups", list}}}};
    std::filesystem::path path = DataFolder() / "resources" / folder / (name + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << asset.dump();
  }
  void TextureList(const std::string& name, const Groups& groups) {
    WriteList(SubLevelAssetCache::kTextureListFolder, "AreaAssetList", name, groups);
  }
  void PrefabList(const std::string& name, const Groups& groups) {
    WriteList(SubLevelAssetCache::kPrefabListFolder, "AreaSecondaryAssetList", name, groups);
  }
  void MakeController() {
    engine::GameObject::Create("Controller")->AddComponent<CindralController>();
  }
  // Pumps once a frame until the cache is idle.
  bool PumpUntilIdle(SubLevelAssetCache& cache, int frames = 200) {
    for (int i = 0; i < frames; ++i) {
      cache.Pump();
      // A key can be pending while nothing is loading yet, so both are checked.
      if (!cache.IsBusy() && !cache.PendingKey()) return true;
      // Lets a frame pass for the asynchronous bundle and asset loads. A load that does not end
      // makes the helper return false after `frames` rounds.
      Step();
    }
    return false;
  }
  // Sorted, so that tests do not depend on the order of arrival.
  static Names NamesOf(const std::vector<engine::Object*>& assets) {
    Names out;
    for (const engine::Object* a : assets) out.push_back(a->Name());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Keeps the order of groups and names, because the order of the merge is part of what is tested.
  static Groups GroupsOf(const SubLevelTextureList& list) {
    Groups out;
    for (const BundleAssetNames& g : list.Groups()) out.emplace_back(g.bundle_name, g.asset_names);
    return out;
  }

  std::unique_ptr<testing::BundleFolder> bundles_;
};

// Three characters are just enough; two give no key and an error.
TEST_F(SubLevelAssetCacheTest, AreaKeysAreTheFirstThreeCharacters) {
  EXPECT_EQ(SubLevelAssetCache::AreaKey("GAR_Garden"), "GAR");
  EXPECT_EQ(SubLevelAssetCache::AreaKey("STU"), "STU");
  EXPECT_EQ(SubLevelAssetCache::AreaKey("GA"), std::nullopt);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'GA' is too short"));
}

TEST_F(SubLevelAssetCacheTest, AnAreasAssetsBecomeResidentOneAtATime) {
  SubLevelAssetCache cache;
  cache.Init();
  EXPECT_EQ(cache.TextureListCount(), 2u);
  cache.Request("GAR_Garden", {});
  EXPECT_FALSE(cache.IsBusy());  // the pump does the work
  cache.Pump();                  // switches: the bundles are asked for
  EXPECT_EQ(cache.LoadingKey(), "GAR");
  EXPECT_EQ(BundleManager::ReferenceCount("gar_prefabs"), 1);
  ASSERT_TRUE(PumpUntilIdle(cache));
  EXPECT_EQ(cache.CompletedKey(), "GAR");
  EXPECT_EQ(NamesOf(cache.ResidentTextures()), (Names{"Leaf", "Moss", "Stone"}));
  EXPECT_EQ(NamesOf(cache.ResidentPrefabs()), (Names{"Statue"}));

  // The completed key again: nothing loads, nothing is let go.
  cache.Request("GAR_Garden", {});
  // SwitchTo meets the completed key, clears the pending one and returns before any bundle call,
  // which is why the reference count below is still 1.
  cache.Pump();
  EXPECT_FALSE(cache.IsBusy());
  EXPECT_FALSE(cache.PendingKey());
  EXPECT_EQ(cache.ResidentTextures().size(), 3u);
  EXPECT_EQ(BundleManager::ReferenceCount("gar_textures"), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SubLevelAssetCacheTest, TheMergedTextureListTakesSharedBundlesOfOtherLoadableAreas) {
  MakeController();
  struct Case {
    bool share_all;
    Groups expected;
  };
  // STU's three groups go through the filter. The two shared bundle names admit only
  // shared_textures, where Wood is new and Moss is already there; the "*" entry admits the others
  // too, appended in STU's order after GAR's own.
  for (const Case& c :
       {Case{false, {{"gar_textures", {"Leaf"}}, {"shared_textures", {"Stone", "Moss", "Wood"}}}},
        Case{true,
             {{"gar_textures", {"Leaf"}},
              {"shared_textures", {"Stone", "Moss", "Wood"}},
              {"stu_textures", {"Paper"}},
              {"other_textures", {"Ink"}}}}}) {
    GraphicsQualitySettings::Current().single_area_asset_folder = c.share_all;
    SubLevelAssetCache cache;
    cache.Init();
    // Serves to store the scene names that BuildTextureList reads; the cache is not pumped here.
    cache.Request("GAR_Garden", {"GAR_Garden", "STU_Study"});
    std::unique_ptr<SubLevelTextureList> merged = cache.BuildTextureList("GAR");
    EXPECT_EQ(GroupsOf(*merged), c.expected) << c.share_all;
  }
}

// The controller is made halfway, so the second check rests on the empty scene names alone. Every
// bundle is let through, so the filter is not what keeps STU out.
TEST_F(SubLevelAssetCacheTest, WithoutAControllerOrSharedNamesTheListIsTheAreasOwn) {
  GraphicsQualitySettings::Current().single_area_asset_folder = true;
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {"STU_Study"});
  Groups own = {{"gar_textures", {"Leaf"}}, {"shared_textures", {"Stone", "Moss"}}};
  EXPECT_EQ(GroupsOf(*cache.BuildTextureList("GAR")), own);  // no controller
  MakeController();
  cache.Request("GAR_Garden", {});
  EXPECT_EQ(GroupsOf(*cache.BuildTextureList("GAR")), own);  // no shared names
}

TEST_F(SubLevelAssetCacheTest, SwitchingKeepsWhatTheNextAreaListsAndNeverRereadsSharedBundles) {
  MakeController();
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  ASSERT_TRUE(PumpUntilIdle(cache));
  engine::Ref<engine::Object> moss;
  engine::Ref<engine::Object> stone;
  for (engine::Object* t : cache.ResidentTextures()) {
    if (t->Name() == "Moss") moss = t;
    if (t->Name() == "Stone") stone = t;
  }
  ASSERT_TRUE(moss);
  cache.Request("STU_Study", {});
  cache.Pump();  // the switch
  // Study's bundles were taken before garden's were let go: the shared one never left.
  EXPECT_TRUE(BundleManager::IsLoaded("shared_textures"));
  // Loading STU's bundles raised the count to 2, and releasing GAR's brought it back to 1.
  EXPECT_FALSE(BundleManager::IsReading("shared_textures"));
  EXPECT_EQ(BundleManager::ReferenceCount("shared_textures"), 1);
  EXPECT_EQ(BundleManager::ReferenceCount("gar_textures"), 0);
  Names now = NamesOf(cache.ResidentTextures());
  EXPECT_EQ(now, (Names{"Moss"}));  // named by the study; Stone and Leaf dropped at once
  // STU lists Desk but not Statue, and Desk has not been requested yet.
  EXPECT_TRUE(cache.ResidentPrefabs().empty());
  ASSERT_TRUE(PumpUntilIdle(cache));
  EXPECT_EQ(NamesOf(cache.ResidentTextures()), (Names{"Ink", "Moss", "Paper", "Wood"}));
  // The resident Moss was not loaded again.
  bool same_moss = false;
  // Compares the object, since a reloaded Moss would have the same name.
  for (engine::Object* t : cache.ResidentTextures()) same_moss |= t == moss.Get();
  EXPECT_TRUE(same_moss);
}

TEST_F(SubLevelAssetCacheTest, ReleaseStopsLoadingAndOnHighEndDropsTexturesTheAreaDoesNotList) {
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  // The first Pump switches and the second gets no further than the first group, so the load is
  // still unfinished.
  cache.Pump();
  cache.Pump();
  ASSERT_TRUE(cache.IsBusy());
  cache.Release("");
  EXPECT_FALSE(cache.IsBusy());
  EXPECT_FALSE(cache.PendingKey());
  EXPECT_EQ(BundleManager::ReferenceCount("gar_textures"), 1);  // bundles stay

  // The first load never completed, so the area is switched to again; its bundles are taken once
  // more before the old references are released.
  cache.Request("GAR_Garden", {});
  ASSERT_TRUE(PumpUntilIdle(cache));
  cache.Release("STU_Study");  // not high end: textures stay
  EXPECT_EQ(cache.ResidentTextures().size(), 3u);
  GraphicsQualitySettings::Current().low_end = false;
  // Of Leaf, Stone and Moss, STU's own list names only Moss.
  cache.Release("STU_Study");
  EXPECT_EQ(NamesOf(cache.ResidentTextures()), (Names{"Moss"}));
}

TEST_F(SubLevelAssetCacheTest, ClearLetsEveryBundleAndAssetGo) {
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  ASSERT_TRUE(PumpUntilIdle(cache));
  // Acts at once, without a Pump: SwitchTo with an empty key makes one unload call per listed
  // group, which takes the counts below from 1 to 0.
  cache.Clear();
  EXPECT_FALSE(cache.IsBusy());
  EXPECT_FALSE(cache.CompletedKey());
  EXPECT_TRUE(cache.ResidentTextures().empty());
  EXPECT_TRUE(cache.ResidentPrefabs().empty());
  for (const char* bundle : {"gar_textures", "gar_prefabs", "shared_textures"}) {
    EXPECT_EQ(BundleManager::ReferenceCount(bundle), 0) << bundle;
    EXPECT_FALSE(BundleManager::IsLoaded(bundle)) << bundle;
  }
}

TEST_F(SubLevelAssetCacheTest, AnAreaWithoutListsLeavesTheLoadInProgressToFinish) {
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  cache.Pump();
  ASSERT_EQ(cache.LoadingKey(), "GAR");
  // KIT has no lists, so the pending key falls back to the loading key GAR and Pump sees no change
  // of area.
  cache.Request("KIT_Kitchen", {});
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "No asset lists for the area of 'KIT_Kitchen'"));
  ASSERT_TRUE(PumpUntilIdle(cache, 100));
  EXPECT_EQ(cache.CompletedKey(), "GAR");
  EXPECT_EQ(cache.ResidentTextures().size(), 3u);

  // Idle, the same request asks for nothing.
  cache.Request("KIT_Kitchen", {});
  // The pending key copied an empty loading key, so Pump finds the two equal and returns.
  cache.Pump();
  EXPECT_FALSE(cache.IsBusy());
  EXPECT_FALSE(cache.PendingKey());
}

TEST_F(SubLevelAssetCacheTest, AnAssetThatDoesNotLoadIsReportedOnceAndSkipped) {
  // Replaces the list from SetUp. Leaf loads first; the request for Ghost then ends without an
  // asset, its name joins skipped_, and the next scan finds the group finished.
  TextureList("GAR_Textures", {{"gar_textures", {"Leaf", "Ghost"}}});
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  ASSERT_TRUE(PumpUntilIdle(cache, 100));
  EXPECT_EQ(cache.CompletedKey(), "GAR");
  EXPECT_EQ(NamesOf(cache.ResidentTextures()), (Names{"Leaf"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Ghost' of the bundle 'gar_textures'"));
}

TEST_F(SubLevelAssetCacheTest, ABundleThatDoesNotLoadIsTriedOnceMoreThenSkipped) {
  bundles_->Missing("gone_textures");
  // The missing bundle comes first, so Leaf loads only if StepEntry moves past that group. The
  // switch asks for gone_textures once and StepEntry once more; after the second failure the index
  // advances to gar_textures.
  TextureList("GAR_Textures", {{"gone_textures", {"Nothing"}}, {"gar_textures", {"Leaf"}}});
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("GAR_Garden", {});
  ASSERT_TRUE(PumpUntilIdle(cache, 100));
  EXPECT_EQ(NamesOf(cache.ResidentTextures()), (Names{"Leaf"}));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'gone_textures' did not load again"));
  // The retry's reference goes with the lists.
  cache.Clear();
  EXPECT_EQ(BundleManager::ReferenceCount("gone_textures"), 0);
}

TEST_F(SubLevelAssetCacheTest, ASecondListOfOneKeyIsIgnoredWithAWarning) {
  TextureList("GAR_Extra", {{"other_textures", {"Ink"}}});
  SubLevelAssetCache cache;
  cache.Init();
  // Still one entry per key: GAR_Extra under GAR and STU_Textures under STU.
  EXPECT_EQ(cache.TextureListCount(), 2u);
  EXPECT_TRUE(
      Logged().Contains(LogLevel::kWarning, "A second texture list for the area key 'GAR'"));
  // GAR_Extra sorts before GAR_Textures: the first by name wins.
  EXPECT_EQ(GroupsOf(*cache.BuildTextureList("GAR")), (Groups{{"other_textures", {"Ink"}}}));
}

TEST_F(SubLevelAssetCacheTest, OnHighEndDevicesACurrentAreaLoadsOnlyItsOwnList) {
  MakeController();
  auto* areas = engine::GameObject::Create("Areas")->AddComponent<SubLevelManager>();
  SubLevelEntry garden;
  garden.scene_name = "GAR_Garden";
  // AreaIsCurrent looks the active scene's name up in these entries, so GAR_Garden has to be
  // listed here.
  areas->SubLevels().push_back(garden);
  Step();  // the manager starts
  GraphicsQualitySettings::Current().low_end = false;
  SubLevelAssetCache cache;
  cache.Init();
  cache.Request("STU_Study", {"GAR_Garden", "STU_Study"});
  // The active scene is still Main, which the manager does not list, so the merge goes ahead. The
  // filter keeps gar_textures out, so the three groups are STU's own, with Stone appended to the
  // second.
  Groups hub = GroupsOf(*cache.BuildTextureList("STU"));
  ASSERT_EQ(hub.size(), 3u);
  EXPECT_EQ(hub[1].second, (Names{"Moss", "Wood", "Stone"}));  // the garden's shared textures
  MakeScene("GAR_Garden");                                     // an area is current now
  // Names, filter and settings are unchanged; the active area alone ends the merge before Stone is
  // added.
  Groups in_area = GroupsOf(*cache.BuildTextureList("STU"));
  ASSERT_EQ(in_area.size(), 3u);
  EXPECT_EQ(in_area[1].second, (Names{"Moss", "Wood"}));
}

}  // namespace
}  // namespace cindral
