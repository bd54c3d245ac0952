// The saver components, the saveable enabled base and the area asset lists.
#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/save/AreaAssetList.h"
#include "game/save/AreaSecondaryAssetList.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SaveableEnabledBase.h"
#include "game/save/TransformSaver.h"

namespace cindral {
namespace {

using engine::GameObject;

// A cog-like subclass: its record adds a field after the base's two.
struct CogState : SaveableEnabledState {
  int teeth = 0;
  static void RegisterFields(SavedStateBuilder<CogState>& b) {
    // Base copies the fields of SaveableEnabledState out of the registry at this moment, so that
    // type has to be registered before CogState. The resulting field order is engaged, enabled,
    // teeth.
    b.Base<SaveableEnabledState>().Field("teeth", &CogState::teeth);
  }
};

class Cog : public SaveableEnabledBase {
 public:
  int teeth_ = 8;
  // Chooses the record that CreateSavedState returns: CogState, or the plain SavedState of the
  // base.
  bool saves_ = true;
  std::unique_ptr<SavedState> CreateSavedState() override {
    return saves_ ? std::make_unique<CogState>() : SaveableEnabledBase::CreateSavedState();
  }
  void SaveState(SavedState& state) override {
    SaveableEnabledBase::SaveState(state);
    // The cast gives null for the plain record, so teeth is copied just when there is a field to
    // hold it.
    if (auto* s = dynamic_cast<CogState*>(&state)) s->teeth = teeth_;
  }
  void LoadState(const SavedState& state, int version) override {
    SaveableEnabledBase::LoadState(state, version);
    if (auto* s = dynamic_cast<const CogState*>(&state)) teeth_ = s->teeth;
  }
  static void RegisterType(engine::TypeBuilder<Cog>& t) { t.Base<SaveableEnabledBase>(); }
};

class Lamp : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<Lamp>& t) { t.Base<engine::Behaviour>(); }
};

class SaversTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    engine::TypeRegistry::Global().Register<Cog>("Cog");
    // The registered name differs from the class name, and the savers below look the lamp up by
    // the registered one.
    engine::TypeRegistry::Global().Register<Lamp>("SaverTestLamp");
    // SetUp runs before each test, but a repeated Register returns the existing entry without
    // calling RegisterFields again, so the fields are not appended twice.
    SavedStateRegistry::Global().Register<CogState>("CogState");
    scene_ = MakeSaveScene("Game", true);
  }

  template <class F>
  void RoundTrip(F&& change) {
    // The change has to overwrite the values under test; otherwise the checks after it would pass
    // even if the load did nothing.
    RoundTripScene(scene_, std::forward<F>(change));
  }

  ComponentEnabledSaver* SaverFor(GameObject* object, const std::string& type_name) {
    auto* saver = object->AddComponent<ComponentEnabledSaver>();
    saver->SetComponentTypeName(type_name);
    return saver;
  }

  engine::Scene* scene_ = nullptr;
};

TEST_F(SaversTest, TransformSaverKeepsTheLocalPlacement) {
  GameObject* parent = GameObject::CreateIn(scene_, "Parent");
  GameObject* drawer = GameObject::Create("Drawer", parent->GetTransform());
  drawer->AddComponent<TransformSaver>();
  drawer->GetTransform()->SetLocalPosition({1.0f, 2.5f, -3.0f});
  drawer->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  // Read back from the transform rather than computed again, so the exact comparisons below use
  // the very floats that were captured.
  engine::Quaternion saved_rotation = drawer->GetTransform()->LocalRotation();
  RoundTrip([&] {
    parent->GetTransform()->SetPosition({10, 0, 0});
    drawer->GetTransform()->SetLocalPosition({});
    drawer->GetTransform()->SetLocalRotation({});
  });
  EXPECT_EQ(drawer->GetTransform()->LocalPosition().y, 2.5f);
  EXPECT_EQ(drawer->GetTransform()->LocalRotation().y, saved_rotation.y);
  EXPECT_EQ(drawer->GetTransform()->LocalRotation().w, saved_rotation.w);
}

TEST_F(SaversTest, ComponentEnabledSaverFindsItsComponent) {
  GameObject* with_collider = GameObject::CreateIn(scene_, "Hatch");
  auto* collider = with_collider->AddComponent<engine::BoxCollider>();
  SaverFor(with_collider, "BoxCollider");
  GameObject* with_camera = GameObject::CreateIn(scene_, "Eye");
  auto* camera = with_camera->AddComponent<engine::Camera>();
  SaverFor(with_camera, "Camera");
  // A collider name on an object without one falls through to the exact type name.
  GameObject* lamp_object = GameObject::CreateIn(scene_, "Lamp");
  auto* lamp = lamp_object->AddComponent<Lamp>();
  SaverFor(lamp_object, "SaverTestLamp");
  GameObject* nothing = GameObject::CreateIn(scene_, "Nothing");
  // No component matches this name, so the saver has no target. Its record must then say enabled,
  // and switching the saver itself must do no harm.
  auto* none = SaverFor(nothing, "MeshColliderThatIsNotThere");
  Step();  // the savers resolve at start

  // All three are off at capture and on again before the load, so finding them off afterwards
  // shows that each saver reached its own component.
  collider->SetEnabled(false);
  camera->SetEnabled(false);
  lamp->SetEnabled(false);
  RoundTrip([&] {
    collider->SetEnabled(true);
    camera->SetEnabled(true);
    lamp->SetEnabled(true);
  });
  EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(camera->Enabled());
  EXPECT_FALSE(lamp->Enabled());
  std::unique_ptr<SavedState> state = none->CaptureState();
  EXPECT_TRUE(static_cast<ComponentEnabledSaverState&>(*state).enabled);
  none->SetEnabled(false);  // nothing to switch
}

// A load is applied before the loaded objects' first frame: the saver finds its component
// then, rather than dropping the flag for want of one.
TEST_F(SaversTest, AComponentEnabledSaverLoadedBeforeItsFirstFrameStillSwitchesItsComponent) {
  GameObject* lamp_object = GameObject::CreateIn(scene_, "Lamp");
  // The lamp is off when its saver starts and is switched on only after the Step, so the saved
  // flag must be the state at capture, not the one at start.
  lamp_object->AddComponent<Lamp>()->SetEnabled(false);
  SaverFor(lamp_object, "SaverTestLamp");
  Step();
  lamp_object->GetComponent<Lamp>()->SetEnabled(true);
  std::string saved = CaptureSceneXml(scene_);
  // The name is copied before the restart, since scene_ is replaced after it. The scene, the
  // object and the component types are then set up again as they were at capture.
  const std::string scene_name = scene_->Name();

  RestartWorld();
  scene_ = MakeSaveScene(scene_name, true);
  GameObject* again = GameObject::CreateIn(scene_, "Lamp");
  auto* lamp = again->AddComponent<Lamp>();
  // Off before the load, so the first check can succeed only if the load itself switches the lamp
  // on. No Step has run by then, which means the new saver has not started yet.
  lamp->SetEnabled(false);
  SaverFor(again, "SaverTestLamp");
  ApplySceneXml(scene_, saved);
  EXPECT_TRUE(lamp->Enabled());
  Step();
  EXPECT_TRUE(lamp->Enabled()) << "its start changes nothing";
}

TEST_F(SaversTest, SaveableEnabledBaseRestoresTheFlagAndTheSwitch) {
  auto* cog = GameObject::CreateIn(scene_, "Cog")->AddComponent<Cog>();
  // The saved values differ from the defaults and from those set in the change. For teeth, 8 is
  // the default, 12 is saved and 0 is set before the load, so only a real restore gives 12.
  cog->SetEnabled(false);
  cog->SetEngaged(false);
  cog->teeth_ = 12;
  RoundTrip([&] {
    cog->SetEnabled(true);
    cog->SetEngaged(true);
    cog->teeth_ = 0;
  });
  EXPECT_FALSE(cog->Enabled());
  EXPECT_FALSE(cog->Engaged());
  EXPECT_EQ(cog->teeth_, 12);

  // With the base's own record nothing of the two is saved.
  cog->saves_ = false;
  RoundTrip([&] {
    cog->SetEnabled(true);
    cog->SetEngaged(true);
  });
  EXPECT_TRUE(cog->Enabled());
  EXPECT_TRUE(cog->Engaged());
}

TEST_F(SaversTest, AreaAssetListsMatchExactNames) {
  AreaAssetList empty;
  EXPECT_FALSE(empty.Contains("anything"));
  std::string folder = GetWorld().Settings().resources_path + "/AreaAssets";
  ASSERT_TRUE(engine::FileUtil::CreateDirectories(folder));
  // The file goes below the resources path because Load takes a path relative to it, without the
  // .json ending.
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(folder + "/GAR_Assets.json",
                                                R"({"type": "AreaAssetList", "fields": {"groups": [
          {"bundleName": "garden", "assetNames": ["Fountain", "Bowl"]},
          {"bundleName": "shared", "assetNames": ["Bowl"]}]}})"));
  auto* list = engine::Resources::Load<AreaAssetList>("AreaAssets/GAR_Assets");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Groups().size(), 2u);
  EXPECT_EQ(list->Groups()[0].BundleName(), "garden");
  // "Bowl" stands in both groups, and a name counts as contained if a group lists it. The next two
  // checks show that letter case and a trailing space make a different name.
  EXPECT_TRUE(list->Contains("Bowl"));
  EXPECT_FALSE(list->Contains("bowl"));
  EXPECT_FALSE(list->Contains("Bowl "));
  AreaSecondaryAssetList secondary;
  // The braces fill one group: bundle name "b" with the single asset "X". This list is built in
  // memory and needs no file.
  secondary.Groups().push_back({"b", {"X"}});
  EXPECT_TRUE(secondary.Contains("X"));
}

}  // namespace
}  // namespace cindral
