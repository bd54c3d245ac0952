#pragma once

// Shared by the save system's tests: a fixture with a save manager and scenes holding a scene
// registration, and a fresh World on demand (a restarted game).
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/native/CloudDocuments.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::testing {

// Holds the save writer at the start of its next job until opened.
class WriterGate {
 public:
  void Install(SaveDataStore& store) {
    store.SetJobHookForTests([this] { Wait(); });
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

// Every field kind a marked field may have, for round trips.
struct Link {
  int weight = 0;
  engine::Ref<engine::GameObject> target;
  static void RegisterStruct(engine::StructBuilder<Link>& b) {
    b.Field("weight", &Link::weight).Field("target", &Link::target);
  }
};

enum class Mood { kCalm = 0, kAngry = 3 };

class Gadget : public SaveableBehaviour {
 public:
  bool flag_ = false;
  int count_ = 0;
  float ratio_ = 0.0f;
  std::string label_;
  Mood mood_ = Mood::kCalm;
  engine::Vector2 v2_;
  engine::Vector3 v3_;
  engine::Vector4 v4_;
  engine::Quaternion rotation_;
  engine::Color color_;
  engine::Rect rect_;
  engine::Bounds bounds_;
  engine::AnimationCurve curve_;
  engine::Ref<engine::GameObject> object_;
  engine::Ref<Gadget> other_;
  engine::Ref<engine::Transform> missing_;
  std::vector<int> ints_;
  std::vector<engine::Ref<engine::GameObject>> objects_;
  Link link_;
  std::vector<Link> links_;
  int not_saved_ = 0;

  // Every saved field back to its default.
  void Clear() {
    flag_ = false;
    count_ = 0;
    ratio_ = 0.0f;
    label_.clear();
    mood_ = Mood::kCalm;
    v2_ = {};
    v3_ = {};
    v4_ = {};
    rotation_ = {};
    color_ = {};
    rect_ = {};
    bounds_ = {};
    curve_ = {};
    object_ = nullptr;
    other_ = nullptr;
    missing_ = nullptr;
    ints_.clear();
    objects_.clear();
    link_ = {};
    links_.clear();
  }

  static void RegisterType(engine::TypeBuilder<Gadget>& t) {
    t.Base<SaveableBehaviour>()
        .SaveField("flag", &Gadget::flag_)
        .SaveField("count", &Gadget::count_)
        .SaveField("ratio", &Gadget::ratio_)
        .SaveField("label", &Gadget::label_)
        .SaveField("mood", &Gadget::mood_)
        .SaveField("v2", &Gadget::v2_)
        .SaveField("v3", &Gadget::v3_)
        .SaveField("v4", &Gadget::v4_)
        .SaveField("rotation", &Gadget::rotation_)
        .SaveField("color", &Gadget::color_)
        .SaveField("rect", &Gadget::rect_)
        .SaveField("bounds", &Gadget::bounds_)
        .SaveField("curve", &Gadget::curve_)
        .SaveField("object", &Gadget::object_)
        .SaveField("other", &Gadget::other_)
        .SaveField("missing", &Gadget::missing_)
        .SaveField("ints", &Gadget::ints_)
        .SaveField("objects", &Gadget::objects_)
        .SaveField("link", &Gadget::link_)
        .SaveField("links", &Gadget::links_)
        .Field("notSaved", &Gadget::not_saved_);
  }
};

// Distinct values in every field; the references point at the given objects, `missing` at one
// that the caller destroys before capturing.
inline void FillGadget(Gadget& g, engine::GameObject* target, engine::GameObject* child,
                       Gadget* other, engine::GameObject* doomed) {
  g.flag_ = true;
  g.count_ = -42;
  g.ratio_ = 0.1f;
  g.label_ = "two  spaces\r\nand <xml> & \"quotes\"";
  g.mood_ = Mood::kAngry;
  g.v2_ = {1.5f, -2.0f};
  g.v3_ = {1e-30f, 3.4e38f, -0.0f};
  g.v4_ = {1, 2, 3, 4};
  g.rotation_ = {0.1f, 0.2f, 0.3f, 0.9f};
  g.color_ = {0.25f, 0.5f, 0.75f, 1.0f};
  g.rect_ = {1, 2, 30, 40};
  g.bounds_ = engine::Bounds({1, 2, 3}, {4, 6, 8});
  g.curve_ = engine::AnimationCurve({{0, 0, 0, 1}, {1, 2, 1, 0}});
  g.curve_.SetPostWrapMode(engine::WrapMode::Loop);
  g.object_ = child;
  g.other_ = other;
  g.missing_ = doomed != nullptr ? doomed->GetTransform() : nullptr;
  g.ints_ = {3, 1, 2};
  g.objects_ = {target, nullptr, child};
  g.link_ = {7, target};
  g.links_ = {{1, child}, {2, nullptr}};
}

inline void ExpectFilled(const Gadget& g, engine::GameObject* target, engine::GameObject* child,
                         Gadget* other) {
  EXPECT_TRUE(g.flag_);
  EXPECT_EQ(g.count_, -42);
  EXPECT_EQ(g.ratio_, 0.1f);
  EXPECT_EQ(g.label_, "two  spaces\r\nand <xml> & \"quotes\"");
  EXPECT_EQ(g.mood_, Mood::kAngry);
  EXPECT_EQ(g.v2_.x, 1.5f);
  EXPECT_EQ(g.v3_.x, 1e-30f);
  EXPECT_EQ(g.v3_.y, 3.4e38f);
  EXPECT_TRUE(std::signbit(g.v3_.z));
  EXPECT_EQ(g.v4_.w, 4.0f);
  EXPECT_EQ(g.rotation_.w, 0.9f);
  EXPECT_EQ(g.color_.b, 0.75f);
  EXPECT_EQ(g.rect_.height, 40.0f);
  EXPECT_EQ(g.bounds_.Size().z, 8.0f);
  engine::AnimationCurve curve({{0, 0, 0, 1}, {1, 2, 1, 0}});
  curve.SetPostWrapMode(engine::WrapMode::Loop);
  EXPECT_TRUE(g.curve_ == curve);
  EXPECT_EQ(g.object_.Get(), child);
  EXPECT_EQ(g.other_.Get(), other);
  EXPECT_EQ(g.missing_.Get(), nullptr);
  EXPECT_EQ(g.ints_, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(g.objects_.size(), 3u);
  EXPECT_EQ(g.objects_[0].Get(), target);
  EXPECT_EQ(g.objects_[1].Get(), nullptr);
  EXPECT_EQ(g.objects_[2].Get(), child);
  EXPECT_EQ(g.link_.weight, 7);
  EXPECT_EQ(g.link_.target.Get(), target);
  ASSERT_EQ(g.links_.size(), 2u);
  EXPECT_EQ(g.links_[0].target.Get(), child);
  EXPECT_EQ(g.links_[1].weight, 2);
}

// The test types above, registered once.
inline void RegisterTestTypes() {
  engine::TypeRegistry::Global().Register<Gadget>("SaveTestGadget");
  engine::TypeRegistry::Global().RegisterEnum<Mood>(
      "SaveTestMood", {{"Calm", Mood::kCalm}, {"Angry", Mood::kAngry}});
}

class SaveTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterTestTypes();
    settings_ = GetWorld().Settings();
    MakeManager();
  }

  // The persistent save manager, slot manager and scene loader, as the start-up scene makes them.
  void MakeManager() {
    engine::GameObject* object = engine::GameObject::Create("SaveManager");
    manager_ = object->AddComponent<SaveManager>();
    slots_ = object->AddComponent<SaveSlotManager>();
    loader_ = object->AddComponent<SceneLoader>();
  }

  // Lets the slot manager start and build its list (at once without a cloud).
  void StartSlots() {
    Step();
    slots_->PollCloudRefresh();
  }

  // A slot with a file, selected.
  void MakeCurrentSlot(const std::string& name) {
    ASSERT_TRUE(slots_->CreateSlot(name));
    slots_->SelectSlot(name);
    slots_->SaveCurrentSlotInfo();
  }

  // A scene with its registration; the game scene's carries the controller and marker.
  engine::Scene* MakeSaveScene(const std::string& name, bool game_scene = false) {
    engine::Scene* scene = MakeScene(name);
    engine::GameObject* holder = engine::GameObject::CreateIn(scene, "SaveRegistration");
    if (game_scene) holder->AddComponent<CindralController>();
    holder->AddComponent<LevelSceneInfo>();
    holder->AddComponent<SceneSaveRegistration>();
    return scene;
  }

  SceneSaveRegistration* RegistrationOf(engine::Scene* scene) {
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (auto* r = root->GetComponent<SceneSaveRegistration>()) return r;
    return nullptr;
  }

  // Captures the scene through its XML document, runs `change`, and restores it.
  template <class F>
  void RoundTripScene(engine::Scene* scene, F&& change) {
    manager_->FlushPending();
    std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene)->CaptureScene();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    change();
    RegistrationOf(scene)->ApplySceneState(*read);
  }

  // The scene's saved state as a save file holds it, and its application as a load does, so a
  // state can outlive a restarted World.
  std::string CaptureSceneXml(engine::Scene* scene) {
    manager_->FlushPending();
    return RegistrationOf(scene)->CaptureScene()->ToXml();
  }
  void ApplySceneXml(engine::Scene* scene, const std::string& xml) {
    manager_->FlushPending();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
    ASSERT_NE(read, nullptr) << error;
    RegistrationOf(scene)->ApplySceneState(*read);
  }

  // Ends this World and starts a new one with the same folders, as a restarted game does.
  void RestartWorld() {
    world_.reset();
    world_ = std::make_unique<engine::World>(settings_);
    auto input = std::make_unique<engine::QueuedInputBackend>();
    input_ = input.get();
    world_->SetInputBackend(std::move(input));
    MakeManager();
  }

  engine::WorldSettings settings_;
  SaveManager* manager_ = nullptr;
  SaveSlotManager* slots_ = nullptr;
  SceneLoader* loader_ = nullptr;
};

// Devices of one cloud account: each device is a World with its own persistent folder; all of
// them share the account's container folder.
class CloudTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    account_ = (DataFolder() / "account").string();
    SignIn();
  }

  void SignIn() { engine::CloudDocuments::Current()->SetAccountFolder(account_); }

  // Ends this device's World and starts the named device's (signed in, slots not started).
  void UseDevice(const std::string& device) {
    world_.reset();
    settings_.persistent_data_path = (DataFolder() / device).string();
    engine::FileUtil::CreateDirectories(settings_.persistent_data_path);
    RestartWorld();
    SignIn();
  }

  // Starts the slot manager and waits for the cloud refresh to finish.
  bool StartSlotsWithCloud() {
    Step();
    return StepUntil([this] {
      slots_->PollCloudRefresh();
      return slots_->SlotsReady();
    });
  }

  std::string CloudFolder() const { return account_ + "/Documents"; }
  std::string CloudPath(const std::string& slot) const {
    return CloudFolder() + "/" + slot + SaveManager::kSaveFileExtension;
  }

  // A save file of the slot whose progress score is `checkpoints` (+ resets x 100,000,000).
  static std::string SaveBytes(const std::string& slot, int checkpoints, int resets = 0) {
    SaveSlotInfo info(slot);
    info.reset_count = resets;
    for (int i = 0; i < checkpoints; ++i) info.checkpoints.push_back(i);
    return SaveFile::Build(info, nullptr);
  }

  static uint32_t ScoreOfFile(const std::string& path) {
    std::string bytes;
    if (!engine::FileUtil::ReadFile(path, bytes)) return 0;
    SaveProgressHeader h = SaveFile::ReadHeader(bytes);
    return h.IsValid() ? h.Score() : 0;
  }

  std::string account_;
};

}  // namespace cindral::testing
