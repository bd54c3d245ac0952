// The main road of the game as the player takes it, through the sample content: the startup
// scene from its file, the front end and its buttons, the loading scene, the game scene from its
// bundle, an area streamed from its own, and the slot's file in the data folder. Each test
// plays its part frame by frame with touches given as it goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/input/QueuedInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoadPacing.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/SubLevelManager.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/PauseManager.h"
#include "game/platform/StartupSceneLoader.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

using engine::LogLevel;
using nlohmann::json;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kEscape = 27;

// Screen points (1024 x 768, origin bottom left) of the demo's controls.
struct Point {
  float x, y;
};
constexpr Point kFirstSlotRow{512, 534};
constexpr Point kNameConfirm{512, 284};
constexpr Point kPlay{512, 334};
constexpr Point kSlotOptions{512, 134};
constexpr Point kSlotDelete{512, 434};
constexpr Point kSlotReset{512, 334};
constexpr Point kPauseResume{512, 484};
constexpr Point kPauseQuit{512, 284};
constexpr Point kGardenDoor{707, 278};
constexpr Point kGardenExitButton{512, 384};

class MainRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    folder_ = fs::temp_directory_path() /
              ("cindral-main-road-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(source) / "content" / "demo", Content(), fs::copy_options::recursive);
    options_.scene_file = (Content() / "startup.scene.json").string();
    options_.data_dir = (folder_ / "data").string();
  }
  void TearDown() override {
    session_ = nullptr;
    fs::remove_all(folder_);
  }

  fs::path Content() const { return folder_ / "content"; }
  fs::path SlotFile() const { return folder_ / "data" / "Demo.save"; }

  json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
  }
  void WriteJson(const fs::path& path, const json& value) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << value.dump(1);
  }

  // A run of the content in a World of its own (a restarted game when there was one before);
  // `before_load` runs in the new World before the startup scene loads.
  void Open(const std::function<void()>& before_load = {}) {
    session_ = nullptr;
    session_ = std::make_unique<PlayerSession>();
    ASSERT_EQ(Player::Open(options_, *session_, before_load), Player::kRan) << log_.Dump();
    auto touches = std::make_unique<engine::QueuedInputBackend>();
    touches_ = touches.get();
    session_->world->SetInputBackend(std::move(touches));
  }

  double Now() const { return session_->world->Clock().unscaled_time; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session_->world->Step(kDt);
  }
  void StepFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kDt))); }
  void StepTo(double seconds) {
    while (Now() + 1e-6 < seconds) Step();
  }
  template <class P>
  bool StepUntil(P done, float max_seconds = 20.0f) {
    for (int i = 0; i < static_cast<int>(max_seconds / kDt); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  void Tap(Point at) {
    touches_->TouchDown(0, at.x, at.y);
    Step(6);
    touches_->TouchUp(0);
    Step();
  }
  void DoubleTap(Point at) {
    touches_->TouchDown(0, at.x, at.y);
    Step(3);
    touches_->TouchUp(0);
    Step(6);
    touches_->TouchDown(0, at.x, at.y);
    Step(3);
    touches_->TouchUp(0);
    Step();
  }
  void PressKey(int code) {
    touches_->KeyDown(code);
    Step(3);
    touches_->KeyUp(code);
    Step();
  }

  static CindralController* Controller() { return CindralController::Instance(); }
  static bool Running() {
    return Controller() != nullptr && Controller()->State() == CindralController::kRunning;
  }
  static MainMenu* Menu() {
    std::vector<MainMenu*> menus = engine::FindObjectsOfType<MainMenu>();
    return menus.empty() ? nullptr : menus.front();
  }
  // The front end at a panel, its cross-fade over.
  static bool MenuAt(int state) {
    MainMenu* menu = Menu();
    return menu != nullptr && menu->CurrentState() == state && menu->FadePhase() == 0;
  }

  // From the first launch, as the demo's player does: a slot named at the front end, which then
  // shows the slot's select-game panel.
  void MakeFirstSlot() {
    StepTo(5.0);
    Tap(kFirstSlotRow);
    StepTo(6.0);
    touches_->TypeText("Demo");
    StepTo(6.5);
    Tap(kNameConfirm);
    StepTo(10.5);
  }
  // And its new game, up and running at the hub.
  void StartFirstGame() {
    MakeFirstSlot();
    Tap(kPlay);
    ASSERT_TRUE(StepUntil(Running)) << log_.Dump();
  }

  static PuzzleItem* Item(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
  }
  // The hub's three puzzles, marked solved as the session's touches solve them: the entrance
  // opens once they are.
  static void SolveHubPuzzles() {
    for (const char* name : {"Button", "Dial", "Slider"}) {
      PuzzleItem* item = Item(name);
      ASSERT_NE(item, nullptr) << name;
      item->ItemSolved();
    }
    ASSERT_TRUE(Item("Door")->IsActive());
  }
  // A double tap on the entrance at the hub (opened first when it is still locked), then until
  // the area is current and input free.
  void EnterGarden() {
    ASSERT_NE(Item("Door"), nullptr);
    if (!Item("Door")->IsActive()) SolveHubPuzzles();
    DoubleTap(kGardenDoor);
    ASSERT_TRUE(StepUntil([] {
      return Controller()->IsInSubLevel() && !Controller()->IsInputBlocked();
    })) << log_.Dump();
  }
  // The area's exit button, then until the hub is back in view (the fade over) and input free.
  void LeaveGarden() {
    Tap(kGardenExitButton);
    ASSERT_TRUE(StepUntil([] {
      return !Controller()->IsInSubLevel() && !Controller()->IsInputBlocked() &&
             FadeManager::Instance()->IsClear();
    })) << log_.Dump();
  }
  // How many times the slot's file has been written so far.
  int SlotWrites() const {
    int writes = 0;
    for (const std::string& line : log_.Messages(LogLevel::kInfo))
      writes += line.starts_with("Saved the slot Demo to ") ? 1 : 0;
    return writes;
  }
  // Until the save writer has put the slot's file in place once more than `writes` times. The
  // writer is a thread: on a loaded machine it can take longer than any number of frames steps
  // in, so the wait is bounded by real time, with a pause between frames.
  bool StepUntilWrittenAfter(int writes) {
    auto written = [this, writes] {
      SaveManager* saves = SaveManager::Instance();
      return SlotWrites() > writes && saves != nullptr && !saves->IsBusy();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!written() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return written();
  }
  SaveSlotInfo SlotOnDisk() {
    SaveSlotInfo record;
    EXPECT_EQ(SaveFile::LoadSlotInfoFromFile(SlotFile().string(), &record), SlotFileStatus::kOk);
    return record;
  }

  engine::LogCapture log_;
  fs::path folder_;
  PlayerOptions options_;
  std::unique_ptr<PlayerSession> session_;
  engine::QueuedInputBackend* touches_ = nullptr;
};

// The startup scene waits for its next scene while the load is not more than 85 % done, however
// long it has shown, then fades to black for half a second and lets the scene in behind it.
TEST_F(MainRoadTest, TheStartupWaitsForTheLoadToPassTheReadyMarkThenFadesForHalfASecond) {
  Open([] { engine::SceneLoadPacing::Current()->Hold("FrontEnd", 0.85f); });
  std::vector<StartupSceneLoader*> loaders = engine::FindObjectsOfType<StartupSceneLoader>();
  ASSERT_EQ(loaders.size(), 1u);
  engine::Ref<StartupSceneLoader> loader(loaders.front());
  StepFor(4.0f);  // twice the least time the startup screen shows
  ASSERT_TRUE(loader);
  EXPECT_EQ(loader->GetState(), StartupSceneLoader::kLoading);
  EXPECT_TRUE(FadeManager::Instance()->IsClear());
  EXPECT_EQ(engine::SceneManager::GetSceneByName("FrontEnd"), nullptr);

  engine::SceneLoadPacing::Current()->Release("FrontEnd");
  ASSERT_TRUE(StepUntil(
      [&] { return loader->GetState() == StartupSceneLoader::kFadingAndActivating; }, 1.0f));
  EXPECT_TRUE(FadeManager::Instance()->IsFadingOut());
  int fading = 0;
  while (!FadeManager::Instance()->IsCovered() && fading < 120) {
    EXPECT_EQ(engine::SceneManager::GetSceneByName("FrontEnd"), nullptr)
        << "the front end comes in behind the cover, frame " << fading;
    Step();
    ++fading;
  }
  EXPECT_NEAR(fading * kDt, StartupSceneLoader::kFadeTime, 1.5f * kDt);
  ASSERT_TRUE(
      StepUntil([] { return engine::SceneManager::GetSceneByName("FrontEnd") != nullptr; }, 1.0f));
  EXPECT_TRUE(StepUntil([&] { return !loader; }, 0.5f)) << "the startup content goes";
  EXPECT_EQ(log_.Count(LogLevel::kError), 0) << log_.Dump();
}

// A started game adds the time of its frames to the slot, not while it is paused, and the slot's
// file keeps what was counted when the game saved: a restarted game reads it back.
TEST_F(MainRoadTest, AStartedGameCountsItsPlayTimeButNotWhilePausedAndTheSlotFileKeepsIt) {
  Open();
  StartFirstGame();
  SaveSlotManager* slots = SaveSlotManager::Instance();
  const float started = slots->PlayTime();
  EXPECT_LT(started, 0.1f) << "a new game starts from nothing";
  StepFor(2.0f);
  EXPECT_NEAR(slots->PlayTime() - started, 2.0f, 2.0f * kDt);

  // The back key pauses: time runs down to a stop, and stopped time is not played time.
  PressKey(kEscape);
  ASSERT_TRUE(StepUntil([] { return engine::Time::TimeScale() == 0.0f; }, 5.0f));
  const float paused = slots->PlayTime();
  StepFor(3.0f);
  EXPECT_EQ(slots->PlayTime(), paused);
  Tap(kPauseResume);
  ASSERT_TRUE(StepUntil([] { return engine::Time::TimeScale() == 1.0f; }, 5.0f));
  const float resumed = slots->PlayTime();
  StepFor(1.0f);
  EXPECT_NEAR(slots->PlayTime() - resumed, 1.0f, 2.0f * kDt);

  // The demo saves when an area is left: the count of that moment goes into the file.
  float at_save = -1.0f;
  const int writes = SlotWrites();
  EnterGarden();
  engine::ScopedSubscription left = Controller()->SubLevelUnloaded.Add(
      [&](engine::Object*, const SubLevelEventArgs&) { at_save = slots->PlayTime(); });
  LeaveGarden();
  ASSERT_TRUE(StepUntilWrittenAfter(writes)) << log_.Dump();
  ASSERT_GT(at_save, resumed);
  SaveSlotInfo saved = SlotOnDisk();
  EXPECT_NEAR(saved.play_time, at_save, 2.0f * kDt);
  EXPECT_GT(slots->PlayTime(), saved.play_time) << "the game counts on after the save";

  // A restarted game lists the slot with that time and continues counting from it.
  Open();
  ASSERT_TRUE(StepUntil([] { return MenuAt(MainMenu::kSelectGame); })) << log_.Dump();
  slots = SaveSlotManager::Instance();
  EXPECT_EQ(slots->PlayTime(), saved.play_time);
  Tap(kPlay);
  ASSERT_TRUE(StepUntil(Running)) << log_.Dump();
  EXPECT_GE(slots->PlayTime(), saved.play_time);
  StepFor(1.0f);
  EXPECT_NEAR(slots->PlayTime() - saved.play_time, 1.0f, 0.1f);
}

// The front end's own buttons reset a slot with progress: the progress is gone, the slot and its
// file stay, and playing it then starts a new game.
TEST_F(MainRoadTest, ResettingASlotByTheMenuClearsItsProgressKeepsTheSlotAndPlayStartsANewGame) {
  Open();
  StartFirstGame();
  int writes = SlotWrites();
  EnterGarden();
  LeaveGarden();
  ASSERT_TRUE(StepUntilWrittenAfter(writes)) << log_.Dump();
  ASSERT_FALSE(SlotOnDisk().checkpoints.empty());
  // Quit to the front end through the pause screen: it opens at the slot's select-game panel.
  PressKey(kEscape);
  StepFor(1.0f);
  Tap(kPauseQuit);
  ASSERT_TRUE(StepUntil([] { return MenuAt(MainMenu::kSelectGame); })) << log_.Dump();
  SaveSlotManager* slots = SaveSlotManager::Instance();
  ASSERT_TRUE(slots->IsInProgress());

  Tap(kSlotOptions);
  ASSERT_TRUE(StepUntil([] { return MenuAt(MainMenu::kSlotOptions); })) << log_.Dump();
  Tap(kSlotDelete);
  ASSERT_TRUE(StepUntil([] { return MenuAt(MainMenu::kSlotConfirm); })) << log_.Dump();
  writes = SlotWrites();
  Tap(kSlotReset);
  ASSERT_TRUE(StepUntil([] { return MenuAt(MainMenu::kSelectGame); })) << log_.Dump();
  ASSERT_TRUE(StepUntilWrittenAfter(writes)) << log_.Dump();

  EXPECT_TRUE(slots->SlotExists("Demo"));
  EXPECT_EQ(slots->CurrentSlotName(), "Demo");
  EXPECT_FALSE(slots->IsInProgress());
  EXPECT_EQ(slots->PlayTime(), 0.0f);
  ASSERT_TRUE(fs::exists(SlotFile())) << "the slot keeps its file";
  SaveSlotInfo reset = SlotOnDisk();
  EXPECT_TRUE(reset.checkpoints.empty());
  EXPECT_EQ(reset.level_index, -1);
  EXPECT_EQ(reset.play_time, 0.0f);
  EXPECT_EQ(reset.reset_count, 1);

  // Play now starts a new game: the area is unreached again and its button unsolved.
  log_.Clear();
  Tap(kPlay);
  ASSERT_TRUE(StepUntil(Running)) << log_.Dump();
  EXPECT_EQ(slots->CurrentSlot()->new_game_count, 1);
  EXPECT_FALSE(log_.Contains(LogLevel::kInfo, "Game loaded from")) << log_.Dump();
  SubLevelManager* areas = SubLevelManager::Instance();
  ASSERT_NE(areas, nullptr);
  EXPECT_EQ(areas->GetState(0), SubLevelEntry::kUnreached);
  EXPECT_EQ(Item("Door")->GetState(), PuzzleItem::kLocked) << "the entrance is closed again";
  EnterGarden();
  engine::GameObject* exit_button = engine::GameObject::Find("ExitButton");
  ASSERT_NE(exit_button, nullptr);
  EXPECT_FALSE(exit_button->GetComponent<PuzzleItem>()->IsSolved());
}

// With an overlay in the content, every frame of the change to the game scene is covered by
// it, and it goes once the game has started.
TEST_F(MainRoadTest, TheLoadingOverlayCoversTheChangeToTheGameAndGoesOnceTheGameStarts) {
  json startup = ReadJson(Content() / "startup.scene.json");
  startup["objects"].push_back({{"name", "LoadingOverlay"},
                                {"components",
                                 {{{"type", "Animation"},
                                   {"fields",
                                    {{"clip", "Loading/Cover"},
                                     {"animations", {"Loading/Cover"}},
                                     {"playAutomatically", false}}}},
                                  {{"type", "LoadingScreen"}}}}});
  WriteJson(Content() / "startup.scene.json", startup);
  WriteJson(Content() / "resources" / "Loading" / "Cover.json",
            {{"type", "AnimationClip"}, {"fields", {{"name", "Cover"}, {"length", 0.5}}}});
  Open();
  MakeFirstSlot();
  LoadingScreen* overlay = LoadingScreen::Instance();
  ASSERT_NE(overlay, nullptr) << log_.Dump();
  EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf()) << "not up over the front end";

  Tap(kPlay);
  bool loading_scene_seen = false;
  int covered_frames = 0;
  int frames = 0;
  for (; !Running() && frames < 1200; ++frames) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::string scene = active != nullptr ? active->Name() : std::string();
    if (scene == "Loading" || scene == "Game") {
      loading_scene_seen |= scene == "Loading";
      EXPECT_FLOAT_EQ(overlay->Amount(), 1.0f) << "uncovered in " << scene << ", frame " << frames;
      ++covered_frames;
    }
    Step();
  }
  ASSERT_TRUE(Running()) << log_.Dump();
  EXPECT_TRUE(loading_scene_seen);
  EXPECT_GT(covered_frames, 0);
  EXPECT_TRUE(overlay->IsHiding()) << "the start takes it down";
  ASSERT_TRUE(StepUntil([overlay] { return !overlay->GetGameObject()->ActiveSelf(); }, 1.0f));
  EXPECT_FLOAT_EQ(overlay->Amount(), 0.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Game");
}

// An area with an intro cutscene: the cutscene starts while the entry's fade still covers the
// screen and is seen as the fade clears; when it ends the area's first face is shown, and
// leaving the area returns to the hub.
TEST_F(MainRoadTest, AnAreaWithAnIntroPlaysItBehindTheFadeThenShowsItsFirstFaceAndLeavesToTheHub) {
  fs::path garden_file =
      Content() / "streaming" / "AssetBundles" / "iOS" / "garden_scene" / "Garden.scene.json";
  json garden = ReadJson(garden_file);
  for (json& object : garden["objects"]) {
    if (object["name"] != "GardenData") continue;
    json& info = object["components"][0]["fields"];
    info["cameraStart"] = "/GardenStart";
    info["cutscene"] = "/GardenIntro#Cutscene";
  }
  garden["objects"].push_back(
      {{"name", "GardenStart"}, {"transform", {{"position", {100, 5, -20}}}}});
  garden["objects"].push_back(
      {{"name", "GardenShot"}, {"transform", {{"position", {100, 3, -8}}}}});
  garden["objects"].push_back(json::parse(R"({
    "name": "GardenIntro", "components": [{"type": "Cutscene", "fields": {"length": 1.5}}],
    "children": [{"name": "Director", "components": [{"type": "CutsceneGroup"}],
      "children": [{"name": "Camera", "components": [{"type": "CutsceneCameraTrack"}],
        "children": [{"name": "Wide", "components": [{"type": "CutsceneShotClip",
          "fields": {"length": 1.5, "shot": "/GardenShot"}}]}]}]}]})"));
  WriteJson(garden_file, garden);
  Open();
  StartFirstGame();
  CindralController* controller = Controller();
  Face* hub_face = controller->CurrentFace();
  ASSERT_NE(hub_face, nullptr);
  std::vector<std::string> events;
  engine::ScopedSubscription ready = controller->SubLevelReady.Add(
      [&](engine::Object*, const SubLevelEventArgs& a) { events.push_back("ready " + a.Name); });
  engine::ScopedSubscription finished = controller->CutsceneFinished.Add(
      [&](engine::Object*, const CutsceneEventArgs& a) { events.push_back("cutscene " + a.Name); });

  SolveHubPuzzles();
  DoubleTap(kGardenDoor);
  engine::Cutscene* intro = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    engine::GameObject* object = engine::GameObject::Find("GardenIntro");
    intro = object != nullptr ? object->GetComponent<engine::Cutscene>() : nullptr;
    return intro != nullptr && intro->IsPlaying();
  })) << log_.Dump();
  FadeManager* fade = FadeManager::Instance();
  EXPECT_FALSE(fade->IsClear()) << "the intro begins behind the entry's cover";
  EXPECT_GE(fade->Amount(), 0.99f);
  bool seen_clearing = false;
  for (int i = 0; intro->IsPlaying() && i < 600; ++i) {
    seen_clearing |= fade->IsFadingIn() || fade->IsClear();
    Step();
  }
  EXPECT_FALSE(intro->IsPlaying());
  EXPECT_TRUE(seen_clearing) << "the fade clears while the intro plays";
  ASSERT_TRUE(StepUntil([&] { return !controller->IsInputBlocked(); }, 2.0f));
  Face* first = engine::GameObject::Find("GardenFace")->GetComponent<Face>();
  EXPECT_EQ(controller->CurrentFace(), first);
  engine::Transform* view = first->ViewCamera()->GetTransform();
  engine::Transform* camera = controller->GetCameraController()->GetTransform();
  EXPECT_LT(engine::Vector3::Distance(camera->Position(), view->Position()), 0.01f);
  EXPECT_EQ(events, (std::vector<std::string>{"cutscene GardenIntro"}))
      << "an area with an intro reports its end by the cutscene, not by ready";

  LeaveGarden();
  EXPECT_EQ(controller->CurrentAreaIndex(), -1);
  EXPECT_EQ(controller->CurrentFace(), hub_face);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Game");
  ASSERT_TRUE(
      StepUntil([] { return engine::SceneManager::GetSceneByName("Garden") == nullptr; }, 2.0f));
  ASSERT_TRUE(StepUntil([&] { return controller->GetCameraController()->IsIdle(); }, 5.0f));
  engine::Transform* hub_view = hub_face->ViewCamera()->GetTransform();
  EXPECT_LT(engine::Vector3::Distance(camera->Position(), hub_view->Position()), 0.05f);
}

}  // namespace
}  // namespace cindral::app
