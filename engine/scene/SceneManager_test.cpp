/*
 * Drives scene loads, unloads and object moves through the static SceneManager and checks what can
 * be seen after them. The fixture registers three builders, each making one root named after its
 * scene, so finding a root by name shows which scenes are present. Most tests follow one path:
 * request an operation, run frames with Step(), then read the scene list, the operation object,
 * the events or the log. Hub is usually loaded first, so that additive loads and unloads have
 * another scene beside them.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectMoves.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadPacing.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class SceneManagerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"Hub", "AreaA", "AreaB"}) {
      // The builder keeps only the pointer in name. That is sound because the three names are
      // string literals, which outlive the loop and are still valid when a load runs the builder
      // later.
      GetWorld().Scenes().RegisterBuilder(name, [name](Scene& scene) {
        GameObject::CreateIn(&scene, std::string(name) + "Root");
        return true;
      });
    }
  }
};

TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveAdds) {
  SceneManager::LoadScene("Hub");
  Step();
  ASSERT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Hub");
  SceneManager::LoadScene("AreaA", LoadSceneMode::kAdditive);
  Step();
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // Hub stays active although AreaA arrived after it; the explicit SetActiveScene below is what
  // switches.
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Hub");  // additive does not switch
  EXPECT_NE(SceneManager::GetSceneByName("AreaA"), nullptr);
  EXPECT_EQ(SceneManager::GetSceneAt(1)->Name(), "AreaA");
  EXPECT_EQ(SceneManager::GetSceneByName("AreaA")->GetRootGameObjects()[0]->Name(), "AreaARoot");
  EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("AreaA")));
  // The fixture registers Hub, AreaA, AreaB in that order, so counting from zero AreaA has build
  // index 1. It also stands at 1 in the list of loaded scenes, which is a separate numbering.
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1)->Name(), "AreaA");
  // With no mode given the load replaces everything: both Hub and AreaA go, and the count drops
  // from 2 to 1.
  SceneManager::LoadScene("AreaB");
  Step();
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(GameObject::Find("HubRoot"), nullptr);
}

TEST_F(SceneManagerTest, HeldAdditiveLoadStopsAtNinetyPercentUntilAllowed) {
  SceneManager::LoadScene("Hub");
  Step();
  int loaded_events = 0;
  std::string loaded_name;
  // Added after Hub's frame, so the count covers only the two additive loads and must end at 2.
  GetWorld().Scenes().SceneLoaded.Add([&](Object*, const SceneEventArgs& e) {
    ++loaded_events;
    loaded_name = e.scene->Name();
  });
  auto op = SceneManager::LoadSceneAsync("AreaA", LoadSceneMode::kAdditive);
  op->SetAllowSceneActivation(false);
  // A load behind the held one waits too.
  auto behind = SceneManager::LoadSceneAsync("AreaB", LoadSceneMode::kAdditive);
  // Ten frames show that the load is parked: progress rests at 0.9 and neither time nor the load
  // queued behind moves it on.
  Step(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(behind->IsDone());
  EXPECT_EQ(SceneManager::GetSceneByName("AreaA"), nullptr);
  EXPECT_EQ(loaded_events, 0);
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_NE(SceneManager::GetSceneByName("AreaA"), nullptr);
  EXPECT_EQ(loaded_name, "AreaB");  // the one behind followed in the same frame
  // One event for AreaA and one for AreaB. Since loaded_name holds the last one heard, AreaB there
  // also proves that the queue kept its order.
  EXPECT_EQ(loaded_events, 2);
}

TEST_F(SceneManagerTest, ALoadHeldInItsReadingStaysBelowReadyUntilReleased) {
  SceneManager::LoadScene("Hub");
  Step();
  // This hold stops the reading itself at 0.4, unlike SetAllowSceneActivation(false), which lets
  // progress reach 0.9 and stops before activation.
  SceneLoadPacing::Current()->Hold("AreaA", 0.4f);
  auto op = SceneManager::LoadSceneAsync("AreaA", LoadSceneMode::kAdditive);
  auto behind = SceneManager::LoadSceneAsync("AreaB", LoadSceneMode::kAdditive);
  Step(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.4f);
  EXPECT_FALSE(op->IsDone()) << "activation is allowed, but the scene is still being read";
  EXPECT_FALSE(behind->IsDone());
  // A hold above 1 must not make the scene look ready, so the progress shown still has to stay
  // under the 0.9 that marks a finished read.
  SceneLoadPacing::Current()->Hold("AreaA", 2.0f);  // never shown as read
  Step();
  EXPECT_LT(op->Progress(), 0.9f);
  SceneLoadPacing::Current()->Release("AreaA");
  Step(2);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(behind->IsDone());
  EXPECT_NE(SceneManager::GetSceneByName("AreaA"), nullptr);
}

TEST_F(SceneManagerTest, UnloadsAreNotHeldUpByAHeldLoad) {
  SceneManager::LoadScene("Hub");
  Step();
  SceneManager::LoadScene("AreaA", LoadSceneMode::kAdditive);
  Step();
  auto held = SceneManager::LoadSceneAsync("AreaB", LoadSceneMode::kAdditive);
  held->SetAllowSceneActivation(false);
  // Taken before the unload, because the Ref turns false once its object is destroyed; the check
  // below uses that to prove the root is gone.
  Ref<GameObject> root(GameObject::Find("AreaARoot"));
  auto unload = SceneManager::UnloadSceneAsync("AreaA");
  Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(root);
  EXPECT_EQ(SceneManager::GetSceneByName("AreaA"), nullptr);
  // The unload finished in a single frame while the load requested before it is still waiting, so
  // the two do not share one blocking queue.
  EXPECT_FALSE(held->IsDone());
}

TEST_F(SceneManagerTest, AnUnloadIsAnnouncedWhileTheScenesObjectsStillExist) {
  SceneManager::LoadScene("Hub");
  Step();
  SceneManager::LoadScene("AreaA", LoadSceneMode::kAdditive);
  Step();
  // Declared before the two subscriptions, so it is destroyed after them and outlives the handlers
  // that write to it.
  std::vector<std::string> heard;
  SceneSystem* scenes = SceneManager::System();
  ScopedSubscription unloading = scenes->SceneUnloading.Add([&](Object*, const SceneEventArgs& e) {
    // Looking the root up inside the handler records the state at the moment of the event: "whole"
    // if it can still be found, "emptied" if not.
    heard.push_back("unloading " + e.scene->Name() +
                    (GameObject::Find("AreaARoot") != nullptr ? " whole" : " emptied"));
  });
  ScopedSubscription unloaded = scenes->SceneUnloaded.Add(
      [&](Object*, const SceneEventArgs& e) { heard.push_back("unloaded " + e.scene->Name()); });
  SceneManager::UnloadSceneAsync("AreaA");
  Step();
  // Comparing the full list checks order and number together: exactly one event of each kind, with
  // unloading first.
  EXPECT_EQ(heard, (std::vector<std::string>{"unloading AreaA whole", "unloaded AreaA"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndBadUnloadsFailCleanly) {
  // No Step() comes before the checks: a load of an unregistered name is already done and failed
  // when the call returns.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Nowhere"));
  auto unload = SceneManager::UnloadSceneAsync("Nowhere");
  EXPECT_TRUE(unload->Failed());
  SceneManager::LoadScene("Hub");
  Step();
  EXPECT_TRUE(SceneManager::UnloadSceneAsync("Hub")->Failed());  // the last scene stays
}

// A scene whose builder fails is loaded as far as it went: an error, then a load line that says
// it is incomplete, never a plain "loaded".
TEST_F(SceneManagerTest, AFailedBuildIsLoadedAsIncompleteNotAsLoaded) {
  GetWorld().Scenes().RegisterBuilder("Broken", [](Scene& scene) {
    // Created before the builder reports failure, so the scene holds part of its content when it
    // is loaded.
    GameObject::CreateIn(&scene, "Half");
    return false;
  });
  SceneManager::LoadScene("Broken");
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Scene 'Broken' was not built completely"));
  EXPECT_TRUE(
      Logged().Contains(LogLevel::kInfo, "Scene Broken loaded, incomplete (its build failed)"))
      << Logged().Dump();
  EXPECT_EQ(GetWorld().Scenes().FailedBuilds(), std::vector<std::string>{"Broken"});
  // Drops the lines about Broken; otherwise its "incomplete" entry would still be there for the
  // last check to find.
  Logged().Clear();
  SceneManager::LoadScene("Hub");
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Scene Hub loaded"));
  EXPECT_FALSE(Logged().Contains(LogLevel::kInfo, "incomplete"));
}

TEST_F(SceneManagerTest, ActiveSceneReceivesNewObjectsAndSingleLoadResetsLevelTime) {
  SceneManager::LoadScene("Hub");
  Step();
  SceneManager::LoadScene("AreaA", LoadSceneMode::kAdditive);
  Step();
  SceneManager::SetActiveScene(SceneManager::GetSceneByName("AreaA"));
  // No scene is named here, so the object lands in the active one, AreaA, and not in Hub, which
  // was loaded first.
  GameObject* o = GameObject::Create("new");
  EXPECT_EQ(o->GetScene()->Name(), "AreaA");
  Step(10);
  // Shows that the level clock has run well past 0.05 first, so the small value after the single
  // load can only come from a reset.
  EXPECT_GT(Time::TimeSinceLevelLoad(), 0.1f);
  SceneManager::LoadScene("Hub");
  Step();
  EXPECT_LT(Time::TimeSinceLevelLoad(), 0.05f);
}

// A persistent singleton that leaves its scene while waking, or removes a neighbour.
class WakeAction : public Behaviour {
 public:
  // Static because the builder creates the components and the test has no hold on them. The list
  // outlives a test, so it has to be cleared before use.
  static inline std::vector<std::string> woken;
  static inline Ref<GameObject> destroy_target;
  void Awake() override {
    // The name is recorded before anything is moved or destroyed, so the list gives the order in
    // which Awake began.
    woken.push_back(GetGameObject()->Name());
    if (GetGameObject()->Name() == "Keeper") DontDestroyOnLoad(GetGameObject());
    // The first object to wake destroys the target; for those that wake later Get() returns null
    // and nothing more happens.
    if (GameObject* other = destroy_target.Get()) DestroyImmediate(other);
  }
};

TEST_F(SceneManagerTest, RootsAfterOneLeavingOrDestroyedWhileWakingStillWake) {
  GetWorld().Scenes().RegisterBuilder("Boot", [](Scene& scene) {
    for (const char* name : {"Keeper", "Menu", "Gone", "Last"}) {
      GameObject* root = GameObject::CreateIn(&scene, name);
      root->AddComponent<WakeAction>();
      // Aims at the third of four roots, so Keeper, waking first, both leaves the root list and
      // removes a later entry while the roots are being woken.
      if (std::string(name) == "Gone") WakeAction::destroy_target = root;
    }
    return true;
  });
  WakeAction::woken.clear();
  SceneManager::LoadScene("Boot");
  Step();
  // Gone is destroyed before its turn and never wakes. Menu and Last stand after the two
  // disturbances and must be neither skipped nor woken twice.
  EXPECT_EQ(WakeAction::woken, (std::vector<std::string>{"Keeper", "Menu", "Last"}));
  ASSERT_NE(GameObject::Find("Menu"), nullptr);
  EXPECT_TRUE(GameObject::Find("Menu")->ActiveInHierarchy());
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

// A root carried to another scene is announced once, after it has woken there, with both
// scenes; a move that does not happen (to its own scene, of a child, of nothing) is not.
TEST_F(SceneManagerTest, AMovedRootIsAnnouncedOnceWithBothScenes) {
  Scene* hall = SceneManager::CreateScene("Hall");
  Scene* attic = SceneManager::CreateScene("Attic");
  GameObject* lamp = GameObject::CreateIn(hall, "Lamp");
  GameObject* bulb = GameObject::Create("Bulb", lamp->GetTransform());
  std::vector<std::string> heard;
  GameObjectMoves::Current()->Moved.Add([&heard](Object*, const GameObjectMovedEventArgs& moved) {
    // For the real move this gives "Lamp Hall>Attic awake"; the suffix appears only if the object
    // is already active when the event is raised.
    heard.push_back(moved.object->Name() + " " + moved.from->Name() + ">" + moved.to->Name() +
                    (moved.object->ActiveInHierarchy() ? " awake" : ""));
  });
  // Three requests that move nothing: a root to the scene it is in, a child that is not a root,
  // and null. The event list must still be empty after them.
  SceneManager::MoveGameObjectToScene(lamp, hall);
  SceneManager::MoveGameObjectToScene(bulb, attic);
  SceneManager::MoveGameObjectToScene(nullptr, attic);
  EXPECT_TRUE(heard.empty());
  SceneManager::MoveGameObjectToScene(lamp, attic);
  EXPECT_EQ(heard, (std::vector<std::string>{"Lamp Hall>Attic awake"}));
  EXPECT_EQ(lamp->GetScene(), attic);
}

}  // namespace
}  // namespace engine
