/*
 * Checks the controller against real renderers and canvases, from key handling and nesting to
 * saving and loading. Most tests build objects with MakeShown, call Step so that Start runs,
 * change keys, and compare the renderer's state with the key list. The save tests take a record
 * with Capture and apply it to the same world or to a restarted one, before or after the first
 * Step. The key table is static and is never emptied, so keys registered by one test are still
 * known to later ones in the same process.
 */
#include "game/nodes/VisibilityController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/VisibilityControllerState.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::MeshRenderer;
using Strings = std::vector<std::string>;

// A party that hides objects under its own type's key.
class InventoryLock : public engine::Behaviour {};

constexpr int kBothReasons =
    static_cast<int>(VisibilityReason::kScript) | static_cast<int>(VisibilityReason::kPlacedItem);

class VisibilityControllerTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  }

  // An object with a renderer and a controller (woken, not yet started).
  VisibilityController* MakeShown(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject* object =
        parent != nullptr ? GameObject::Create(name, parent) : GameObject::CreateIn(scene_, name);
    object->AddComponent<MeshRenderer>();
    // Options such as the initial reasons or IncludeChildren have to be set between this call and
    // the first Step, because Start reads them and its Refresh collects the targets.
    return object->AddComponent<VisibilityController>();
  }

  static bool Drawn(const VisibilityController* controller) {
    // Reads the renderer rather than IsVisible, so a Refresh that failed to reach its target would
    // show up. The object must have a MeshRenderer, as those from MakeShown do.
    return controller->GetComponent<MeshRenderer>()->Enabled();
  }

  // Counts the changes a controller reports.
  struct Recorder {
    // Declared before the subscription so that it is built first and destroyed last; the handler
    // writes to it. The handler also captures this, so a Recorder must stay where it was
    // constructed.
    std::vector<bool> changes;
    engine::ScopedSubscription subscription;
    explicit Recorder(VisibilityController* controller)
        : subscription(controller->VisibilityChanged.Add(
              [this](engine::Object*, const VisibilityChangedArgs& a) {
                changes.push_back(a.visible);
              })) {}
  };

  const VisibilityControllerState* RecordOf(const SceneSaveState& saved, const std::string& name) {
    // Returns the first match by object name, so the names within a test scene need to differ. The
    // pointer belongs to the saved state and dies with it.
    for (const auto& state : saved.states)
      if (state->object_name == name && state->type_name == "VisibilityController")
        return dynamic_cast<const VisibilityControllerState*>(state.get());
    return nullptr;
  }

  // Capture, through the file form, then back.
  std::unique_ptr<SceneSaveState> Capture() {
    manager_->FlushPending();
    std::string error;
    auto saved = SceneSaveState::FromXml(RegistrationOf(scene_)->CaptureScene()->ToXml(), &error);
    // An ASSERT macro returns without a value, which this function's return type does not allow,
    // so callers get a null pointer after a failure here.
    EXPECT_NE(saved, nullptr) << error;
    return saved;
  }

  // Has to be assigned again after RestartWorld, before MakeShown creates further root objects in
  // it.
  engine::Scene* scene_ = nullptr;
};

TEST_F(VisibilityControllerTest, VisibleOnlyWhenEveryPartyHasShownIt) {
  VisibilityController::RegisterKeyName("Eyepiece", true);
  VisibilityController::RegisterKey(typeid(InventoryLock), true);
  VisibilityController* lamp = MakeShown("Lamp");
  Step();
  Recorder recorder(lamp);

  lamp->Hide("Eyepiece");
  lamp->SetVisible<InventoryLock>(false);
  EXPECT_FALSE(Drawn(lamp));
  EXPECT_EQ(lamp->GetHiddenKeys(), (Strings{"Eyepiece", "InventoryLock"}));

  lamp->Show("Eyepiece");
  EXPECT_FALSE(lamp->IsVisible());
  EXPECT_FALSE(Drawn(lamp));
  EXPECT_TRUE(lamp->IsVisibleForKey("Eyepiece"));
  EXPECT_FALSE(lamp->IsVisibleForSource(typeid(InventoryLock)));

  lamp->SetVisible<InventoryLock>(true);
  EXPECT_TRUE(Drawn(lamp));
  // Hiding what is hidden and showing what is shown change nothing.
  lamp->Show("Eyepiece");
  // Four effective edits give two events. The list goes from 0 keys to 1 (false), to 2, back to 1,
  // and to 0 (true); the steps between 1 and 2 leave the visible state as it was.
  EXPECT_EQ(recorder.changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(VisibilityControllerTest, InitialReasonsHideAtStartAndTheScriptAloneCannotShow) {
  VisibilityController* box = MakeShown("Box");
  box->SetInitialHiddenReasons(kBothReasons);
  Recorder recorder(box);
  // The initial reasons take effect only in Start, so the renderer is still on until the first
  // Step.
  EXPECT_TRUE(Drawn(box));
  Step();
  EXPECT_FALSE(Drawn(box));
  EXPECT_EQ(box->GetHiddenKeys(), (Strings{"Script", "PlacedItem"}));

  ToggleVisibilityNode node;
  node.TurnOn({box->GetGameObject()});
  // The node removes only "Script"; "PlacedItem" is still in the list and keeps the box hidden.
  EXPECT_FALSE(Drawn(box));
  box->SetVisibleForReason(true, VisibilityReason::kPlacedItem);
  EXPECT_TRUE(Drawn(box));
  // Starting hidden is not a change.
  EXPECT_EQ(recorder.changes, (std::vector<bool>{true}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(VisibilityControllerTest, AnUnregisteredKeyIsLoggedAndBecomesSavable) {
  VisibilityController* vase = MakeShown("Vase");
  // The key must not be used by any other test in this process, since a registration is never
  // withdrawn.
  ASSERT_FALSE(VisibilityController::IsKnownKey("MysteryKey"));
  vase->Hide("MysteryKey");
  EXPECT_FALSE(Drawn(vase));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "MysteryKey"));
  EXPECT_EQ(Logged().Entries().back().context, "Vase");
  EXPECT_TRUE(VisibilityController::IsKnownKey("MysteryKey"));
  EXPECT_TRUE(VisibilityController::IsSavableKey("MysteryKey"));
  // Reason names are recognised without registration.
  vase->Hide("Script");
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  EXPECT_FALSE(VisibilityController::IsKnownKey("Script"));
}

TEST_F(VisibilityControllerTest, ChildrenAreGovernedAndInnerControllersFollow) {
  VisibilityController* cabinet = MakeShown("Cabinet");
  engine::Transform* root = cabinet->GetTransform();
  GameObject* label = GameObject::Create("Label", root);
  auto* canvas = label->AddComponent<engine::Canvas>();
  // Has neither renderer, canvas nor controller, so it is no target itself, but the collection
  // must still pass through it to reach Leaf.
  GameObject* bare = GameObject::Create("Bare", root);
  auto* bare_renderer =
      GameObject::Create("Leaf", bare->GetTransform())->AddComponent<MeshRenderer>();
  VisibilityController* drawer = MakeShown("Drawer", root);
  auto* knob = GameObject::Create("Knob", drawer->GetTransform())->AddComponent<MeshRenderer>();
  VisibilityController* loner = MakeShown("Loner", root);
  loner->SetFollowParent(false);
  GameObject* spare = GameObject::Create("Spare", root);
  auto* spare_renderer = spare->AddComponent<MeshRenderer>();
  spare->SetActive(false);
  Step();

  VisibilityController::RegisterKeyName("Zoom", false);
  cabinet->Hide("Zoom");
  EXPECT_FALSE(Drawn(cabinet));
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FALSE(bare_renderer->Enabled());
  EXPECT_FALSE(Drawn(drawer));
  // Knob is not a target of the cabinet. It goes dark because the drawer, hidden under kParentKey,
  // refreshes its own targets.
  EXPECT_FALSE(knob->Enabled());
  EXPECT_EQ(drawer->GetHiddenKeys(), Strings{VisibilityController::kParentKey});
  EXPECT_TRUE(Drawn(loner));
  EXPECT_TRUE(loner->IsVisible());

  // The inner controller's own key holds it hidden when the outer one shows.
  drawer->Hide("Zoom");
  // The drawer's list shrinks from "ParentVisibility" and "Zoom" to "Zoom" alone, so it stays
  // hidden.
  cabinet->Show("Zoom");
  EXPECT_TRUE(Drawn(cabinet));
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_FALSE(Drawn(drawer));
  EXPECT_FALSE(knob->Enabled());

  // An object inactive at the first refresh is never switched, even once active.
  spare->SetActive(true);
  cabinet->Hide("Zoom");
  EXPECT_TRUE(spare_renderer->Enabled());
}

TEST_F(VisibilityControllerTest, WithoutChildrenOnlyTheOwnObjectIsSwitched) {
  VisibilityController* shelf = MakeShown("Shelf");
  // Must come before Step: the targets are collected once, and a later change of the option would
  // not drop the book.
  shelf->SetIncludeChildren(false);
  auto* book = GameObject::Create("Book", shelf->GetTransform())->AddComponent<MeshRenderer>();
  Step();
  shelf->SetVisibleForReason(false, VisibilityReason::kScript);
  EXPECT_FALSE(Drawn(shelf));
  EXPECT_TRUE(book->Enabled());
}

TEST_F(VisibilityControllerTest, AnObjectHiddenBeforeItWasActiveStaysHiddenWhenActivated) {
  GameObject* holder = GameObject::CreateIn(scene_, "Holder");
  holder->SetActive(false);
  VisibilityController* medal = MakeShown("Medal", holder->GetTransform());
  // The key is stored, but no targets are collected while the holder is inactive, so the renderer
  // stays on for now. After activation, the Refresh in Start collects it and applies the stored
  // key.
  medal->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
  holder->SetActive(true);
  Step();
  EXPECT_FALSE(Drawn(medal));
}

TEST_F(VisibilityControllerTest, SavesSavableKeysAndRestoresThemOverLaterChanges) {
  VisibilityController::RegisterKeyName("Lens", true);
  VisibilityController::RegisterKeyName("Area", true);
  VisibilityController::RegisterKeyName("Transient", false);
  VisibilityController* statue = MakeShown("Statue");
  Step();
  statue->Hide("Lens");
  statue->Hide("Transient");
  statue->SetVisibleForReason(false, VisibilityReason::kScript);
  statue->ApplyParentVisibility(false);

  std::unique_ptr<SceneSaveState> saved = Capture();
  const VisibilityControllerState* record = RecordOf(*saved, "Statue");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->hidden_keys, (Strings{"Lens", "Script"}));
  // Looks for single keys instead of comparing the whole list, because keys registered by other
  // tests may also appear in it.
  auto shown = [&](const std::string& key) {
    return std::find(record->shown_keys.begin(), record->shown_keys.end(), key) !=
           record->shown_keys.end();
  };
  EXPECT_TRUE(shown("Area"));
  EXPECT_FALSE(shown("Lens"));
  EXPECT_FALSE(shown("Transient"));
  EXPECT_FALSE(shown(VisibilityController::kParentKey));

  // Savable keys return to their saved state; the others keep what happened since.
  statue->Show("Lens");
  statue->Hide("Area");
  statue->Show("Transient");
  statue->SetVisibleForReason(true, VisibilityReason::kScript);
  RegistrationOf(scene_)->ApplySceneState(*saved);
  // Before the load the list is "ParentVisibility", "Area". Loading appends "Lens" and "Script"
  // from the hidden keys and then erases "Area", which the record lists as shown. "Transient" is
  // in neither list, so its removal stands.
  EXPECT_EQ(statue->GetHiddenKeys(), (Strings{VisibilityController::kParentKey, "Lens", "Script"}));
  EXPECT_FALSE(Drawn(statue));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(VisibilityControllerTest, UnsavedScriptVisibilityFallsBackToTheStartState) {
  VisibilityController* door = MakeShown("Door");
  door->SetSaveScriptVisibility(false);
  Step();
  ToggleVisibilityNode node;
  node.TurnOff({door->GetGameObject()});
  EXPECT_FALSE(Drawn(door));
  std::unique_ptr<SceneSaveState> saved = Capture();
  // "Script" was the only key hiding the door, and with its saving switched off nothing is left to
  // write.
  EXPECT_TRUE(RecordOf(*saved, "Door")->hidden_keys.empty());

  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  VisibilityController* again = MakeShown("Door");
  again->SetSaveScriptVisibility(false);
  Step();
  manager_->FlushPending();
  RegistrationOf(scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(Drawn(again));
}

TEST_F(VisibilityControllerTest, LoadingUndoesTheStartUpHidingBeforeApplyingTheSave) {
  MakeShown("Gate");
  Step();
  std::unique_ptr<SceneSaveState> saved = Capture();

  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  VisibilityController* again = MakeShown("Gate");
  again->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kPlacedItem));
  Step();
  EXPECT_FALSE(Drawn(again));
  manager_->FlushPending();
  RegistrationOf(scene_)->ApplySceneState(*saved);
  // The record has no hidden keys. The gate shows because LoadState first removes "PlacedItem",
  // the key that Start had added from the initial mask.
  EXPECT_TRUE(Drawn(again));
}

TEST_F(VisibilityControllerTest, ARecordLoadedBeforeTheFirstFrameOutlastsTheStartUpHiding) {
  VisibilityController::RegisterKeyName("Lens", true);
  VisibilityController* gate = MakeShown("Gate");
  VisibilityController* lamp = MakeShown("Lamp");
  Step();
  lamp->Hide("Lens");
  std::unique_ptr<SceneSaveState> saved = Capture();

  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  gate = MakeShown("Gate");
  gate->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kPlacedItem));
  lamp = MakeShown("Lamp");
  lamp->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kPlacedItem));
  Recorder changes(gate);
  manager_->FlushPending();
  // Applied before Step, so LoadState finds the controllers not yet started and marks them as
  // loaded.
  RegistrationOf(scene_)->ApplySceneState(*saved);
  Step();
  EXPECT_TRUE(Drawn(gate));
  EXPECT_TRUE(changes.changes.empty());
  EXPECT_FALSE(Drawn(lamp));
  // "PlacedItem" is absent because Start skips the initial reasons after such a load; only the
  // saved "Lens" hides the lamp.
  EXPECT_EQ(lamp->GetHiddenKeys(), (Strings{"Lens"}));
}

// A save applied before the first frame (as a load does) is not undone when the controller then
// starts and hides for its initial reasons.
TEST_F(VisibilityControllerTest, ASaveAppliedBeforeStartKeepsWhatItShowed) {
  VisibilityController* gate = MakeShown("Gate");
  gate->SetSaveScriptVisibility(true);
  Step();
  std::unique_ptr<SceneSaveState> shown = Capture();
  ToggleVisibilityNode node;
  node.TurnOff({gate->GetGameObject()});
  std::unique_ptr<SceneSaveState> hidden = Capture();

  // Both records meet the same initial "Script" reason. The first has no hidden keys and must
  // leave the gate visible; the second holds "Script" and must hide it, so neither result can come
  // from the start-up mask alone.
  for (bool was_shown : {true, false}) {
    SCOPED_TRACE(was_shown);
    RestartWorld();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    VisibilityController* again = MakeShown("Gate");
    again->SetSaveScriptVisibility(true);
    again->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
    manager_->FlushPending();
    RegistrationOf(scene_)->ApplySceneState(was_shown ? *shown : *hidden);
    Step();
    EXPECT_EQ(Drawn(again), was_shown);
    EXPECT_EQ(again->IsVisible(), was_shown);
  }
}

TEST_F(VisibilityControllerTest, ExcludedControllersAreNotSaved) {
  VisibilityController* ghost = MakeShown("Ghost");
  ghost->SetExcludeFromSave(true);
  Step();
  EXPECT_EQ(RecordOf(*Capture(), "Ghost"), nullptr);
}

TEST_F(VisibilityControllerTest, TypeKeysAreRegisteredNamesElsePlainClassNames) {
  EXPECT_EQ(VisibilityController::GetKey<VisibilityController>(), "VisibilityController");
  // The class sits in an unnamed namespace inside cindral, so GetKey has to cut everything up to
  // the last "::" of the demangled name.
  EXPECT_EQ(VisibilityController::GetKey<InventoryLock>(), "InventoryLock");
}

TEST_F(VisibilityControllerTest, ToggleNodeSwitchesRenderersOfObjectsWithoutController) {
  GameObject* plain = GameObject::CreateIn(scene_, "Plain");
  auto* renderer = plain->AddComponent<MeshRenderer>();
  VisibilityController* managed = MakeShown("Managed");
  Step();
  Logged().Clear();  // start-up lines (a game without string tables warns once)
  ToggleVisibilityNode node;
  int on = 0, off = 0, toggled = 0;
  node.TurnedOn.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, &node);
    ++on;
  });
  node.TurnedOff.Add([&](engine::Object*, const engine::EventArgs&) { ++off; });
  node.Toggled.Add([&](engine::Object*, const engine::EventArgs&) { ++toggled; });

  // One call covers three cases: a bare renderer is switched directly with a warning, the null
  // entry is passed over, and the managed object is hidden under the script reason.
  node.TurnOff({plain, nullptr, managed->GetGameObject()});
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_FALSE(managed->IsVisibleForReason(VisibilityReason::kScript));
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Plain"));

  node.Toggle({plain, managed->GetGameObject()});
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_TRUE(managed->IsVisible());
  // The count is still 1: toggling the same plain object again adds no second warning.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1);

  // An empty target list still raises TurnedOn. The events count calls, not objects, so each
  // counter ends at 1.
  node.TurnOn({});
  EXPECT_TRUE(node.Out());
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(toggled, 1);
}

}  // namespace
}  // namespace cindral
