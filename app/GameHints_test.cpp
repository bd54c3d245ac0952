// Every hint of the written game leads to something a player can do: each of its hint sets has
// two or three English stage texts, and its object stands on a face that a player reaches by
// touch (taps and double taps on child faces and their links, pinches back to a parent, the
// eyepiece at a face) from its scene's first face, as the scene streams from its bundle; an
// item whose play is done once solved withdraws its hint with the solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContentTestSupport.h"
#include "app/GameScenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/camera/FaceReach.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/curiosity/CuriosityAreaData.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/levels/study/StudyData.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

struct HintOfTheGame {
  std::string file;
  std::string scene;
  std::string object;  // the last part of its object path
  std::vector<std::string> sets;
};

std::vector<HintOfTheGame> HintsOfTheGame() {
  std::vector<HintOfTheGame> hints;
  for (const auto& entry : fs::directory_iterator(testing::GameContent() / "resources" / "Hints")) {
    std::ifstream in(entry.path());
    nlohmann::json definition = nlohmann::json::parse(in, nullptr, false);
    if (definition.is_discarded()) {
      ADD_FAILURE() << entry.path() << " is no JSON";
      continue;
    }
    const nlohmann::json fields = definition.value("fields", nlohmann::json::object());
    std::string path = fields.value("ObjectPath", "");
    HintOfTheGame hint{entry.path().filename().string(), fields.value("SceneName", ""),
                       path.substr(path.rfind('/') + 1),
                       fields.value("hintSets", std::vector<std::string>())};
    hints.push_back(hint);
  }
  std::sort(hints.begin(), hints.end(),
            [](const HintOfTheGame& a, const HintOfTheGame& b) { return a.file < b.file; });
  return hints;
}

TEST(GameHintsTextTest, EveryHintSetHasTwoOrThreeEnglishStages) {
  std::set<std::string> keys;
  std::ifstream in(testing::GameContent() / "resources" / "Localization" / "en.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    keys.insert(line.substr(0, line.find('=')));
  }
  const std::vector<HintOfTheGame> hints = HintsOfTheGame();
  ASSERT_GT(hints.size(), 100u);
  for (const HintOfTheGame& hint : hints) {
    EXPECT_FALSE(hint.sets.empty()) << hint.file << " has no hint set";
    for (const std::string& set : hint.sets) {
      int stages = 0;
      while (keys.count(set + "_H" + std::to_string(stages + 1)) != 0) ++stages;
      EXPECT_TRUE(stages == 2 || stages == 3)
          << hint.file << ": the hint set " << set << " has " << stages << " stage texts";
    }
  }
}

engine::GameObject* FindNamed(engine::GameObject& object, const std::string& name) {
  if (object.Name() == name) return &object;
  for (const auto& child : object.Children())
    if (engine::GameObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

class GameHintsTest : public testing::GameContentTest {};

TEST_F(GameHintsTest, EveryHintsObjectStandsOnAFaceAPlayerReachesByTouch) {
  ASSERT_NO_FATAL_FAILURE(OpenBundles());
  const std::vector<HintOfTheGame> hints = HintsOfTheGame();
  std::set<std::string> judged;
  for (const GameScenePlan& plan : GameScenes::Scenes()) {
    SCOPED_TRACE(plan.scene);
    engine::Scene* scene = Stream(plan);
    ASSERT_NE(scene, nullptr);
    Face* first = nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (auto* marker = root->GetComponent<LevelSceneInfo>();
          marker != nullptr && first == nullptr)
        first = marker->FirstFace();
    ASSERT_NE(first, nullptr) << "no first face";
    const std::vector<Face*> reached = FacesReachedByTouch({first});
    for (const HintOfTheGame& hint : hints) {
      if (hint.scene != plan.scene) continue;
      judged.insert(hint.file);
      engine::GameObject* object = nullptr;
      for (engine::GameObject* root : scene->GetRootGameObjects())
        if (object == nullptr) object = FindNamed(*root, hint.object);
      if (object == nullptr) {
        ADD_FAILURE() << hint.file << ": the scene holds no object " << hint.object;
        continue;
      }
      const bool stands = FaceHolding(reached, *object) != nullptr;
      EXPECT_TRUE(stands) << hint.file << ": " << hint.object
                          << " stands on no face a player reaches by touch from "
                          << first->GetGameObject()->Name();
    }
    if (plan.area) engine::SceneManager::UnloadSceneAsync(scene);
    Step(2);
  }
  EXPECT_EQ(judged.size(), hints.size()) << "a hint of a scene the game does not have";
}

// Items a player is done with once solved: offered and solved, each takes its hint away, so a
// stuck player is not sent back to it.
TEST_F(GameHintsTest, AnItemDoneOnceSolvedOffersItsHintNoMore) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  HintManager* hints = HintManager::Instance();
  ASSERT_NE(hints, nullptr);
  const std::pair<const char*, const char*> kDone[] = {
      {GameScenes::kGameScene, "DOL_GazeboLid"},    // the gazebo's lid, lifted
      {GameScenes::kGameScene, "DOL_Bell"},         // the bell the open gazebo hints
      {GameScenes::kGameScene, "DOL_Puzzle128"},    // the switch the ring's undoing hints
      {levels::kArtRoomScene, "ART_SecretPanel"},   // the panel the switch uncovers
      {levels::kArtRoomScene, "ART_Sketchbook"},    // the sketchbook the varnish hints
      {levels::kArtRoomScene, "ART_EaselLock"},     // the lock the charcoal hints
      // The desk's follow-on item and closing reveal's button, and the final item's lock, each
      // offered by the step before it.
      {levels::kStudyScene, "STU_DeskObject128"},
      {levels::kStudyScene, "STU_DeskObject167"},
      {levels::kStudyScene, levels::kStudyFinalItemTrigger},
      {levels::kCuriosityScene, levels::curiosity::kIronLatch},  // the emblem's sun disc's
  };
  for (auto [scene_name, name] : kDone) {
    SCOPED_TRACE(name);
    engine::Scene* scene = engine::SceneManager::GetSceneByName(scene_name);
    if (scene == nullptr) scene = Stream(*GameScenes::Find(scene_name));
    ASSERT_NE(scene, nullptr);
    Step(2);  // the streamed scene started
    engine::GameObject* object = nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (object == nullptr) object = FindNamed(*root, name);
    ASSERT_NE(object, nullptr);
    auto* item = object->GetComponent<PuzzleItem>();
    ASSERT_NE(item, nullptr);
    item->SetState(PuzzleItem::kActive);
    hints->SetHintAvailableInScene(scene_name, name, true);
    const std::string key = CrossSceneReference::MakeKey(scene_name, name);
    ASSERT_TRUE(hints->IsCandidate(key)) << "offered while it can be played";
    item->ItemSolved();
    Step(2);
    EXPECT_FALSE(hints->IsCandidate(key)) << "still offered once solved";
    EXPECT_EQ(item->GetState(), PuzzleItem::kDisabled);
  }
}

}  // namespace
}  // namespace cindral::app
