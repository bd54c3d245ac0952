/*
 * Gives a test a small running game that it drives with simulated touches. A test first writes its
 * item and puzzle definitions, then calls MakeGame, and then places receivers on the desk face,
 * which exists from that call on. Items reach the inventory through a loader backed by two
 * members: ready_ says whether an item's object counts as loaded, and templates_ holds the object
 * that is handed over. RestartGame writes the definitions again and needs another MakeGame before
 * the stored pointers are used.
 */
#pragma once

// Shared by the inventory tests: a game scene with the controller, a camera rig at a face that
// holds receivers, the HUD (an overlay canvas with the inventory bar of five slots, the drag
// icon, a message box and the item prompt, read through the event system), the inventory, and
// item definitions in the test's Resources folder whose objects are templates in a scene of
// their own, "loaded" when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/frontend/LocalizeText.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/playeraids/InventoryViewerSlot.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::testing {

class InventoryTest : public PuzzleTest {
 protected:
  // SetUp binds these two layer numbers to the names that InventoryItemInstance declares. They
  // must differ from each other and from layers already in use.
  static constexpr int kShownLayer = 24;
  static constexpr int kHiddenLayer = 25;
  static constexpr int kSlotCount = 5;
  static constexpr float kSlotY = 120.0f;

  void ConfigureWorld(engine::WorldSettings& settings) override {
    // SlotX and the points that tests drag to are pixels of this screen, so its size cannot change
    // without them. The last slot is centred at x 1200, well inside the width.
    settings.screen_width = 2048;
    settings.screen_height = 1536;
  }

  void SetUp() override {
    PuzzleTest::SetUp();
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    // The icon sizes are static state of InventoryItemInstance. Resetting them here and again in
    // TearDown keeps one test's sizes out of the next.
    InventoryItemInstance::ResetIconSizes();
    StartSlots();
    MakeCurrentSlot("One");
    // DefineItem creates its templates in this scene, so the scene has to exist before the first
    // definition.
    templates_ = MakeScene("Templates");
  }

  void TearDown() override {
    InventoryItemInstance::ResetIconSizes();
    PuzzleTest::TearDown();
  }

  // Writes an item definition; its object is a template that loads at once unless held back.
  void DefineItem(const std::string& name, const std::string& initial_state = "",
                  bool with_camera_rig = false) {
    std::filesystem::path folder = DataFolder() / "resources" / InventoryManager::kResourceFolder;
    std::filesystem::create_directories(folder);
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. For "Key"
    // the text key becomes Key_TEXT, the bundle items_Key and the asset Key. The stream is a
    // temporary, so the file is closed and complete once this statement ends.
    std::ofstream(folder / (name + ".json"))
        << R"({"type": "InventoryItemData", "fields": {"TextKey": ")" << name
        << R"(_TEXT", "InitialState": ")" << initial_state << R"(", "BundleName": "items_)" << name
        << R"(", "AssetName": ")" << name << R"("}})";
    // The suffix must match the one the loader in MakeGame appends when it searches for the
    // template by name.
    engine::GameObject* root =
        engine::GameObject::CreateIn(templates_, name + InventoryItemInstance::kInstanceSuffix);
    engine::GameObject* icon = engine::GameObject::Create("IconCamera", root->GetTransform());
    auto* icon_camera = icon->AddComponent<engine::Camera>();
    // The template's cameras stay disabled, so that an object waiting in its own scene does not
    // render beside the game's camera.
    icon_camera->SetEnabled(false);
    if (with_camera_rig) {
      // With this part the item has a camera controller of its own and an unlocked face, whose
      // view sits 3 units away along the negative z axis. A test that examines the item through
      // its rig needs it.
      engine::GameObject* rig = engine::GameObject::Create("Rig", root->GetTransform());
      rig->AddComponent<engine::Camera>()->SetEnabled(false);
      rig->AddComponent<TouchInterface>();
      rig->AddComponent<CameraController>();
      engine::GameObject* face = engine::GameObject::Create("Face", root->GetTransform());
      face->AddComponent<engine::BoxCollider>();
      engine::GameObject* view = engine::GameObject::Create("View", face->GetTransform());
      view->GetTransform()->SetLocalPosition({0, 0, -3});
      view->AddComponent<engine::Camera>()->SetEnabled(false);
      view->AddComponent<CameraLimitsPitch>();
      face->AddComponent<Face>()->Unlock();
    }
    auto* instance = root->AddComponent<InventoryItemInstance>();
    SetField(instance, "IconCamera", engine::Variant(static_cast<engine::Object*>(icon_camera)));
    // A test that wants the item to be still loading sets this flag to false after the call, and
    // back to true when the load should finish.
    ready_[name] = true;
  }

  // The game scene with its camera rig, the "Desk" face, the HUD and the inventory, started.
  void MakeGame() {
    game_scene_ = MakeSaveScene(kGameScene, /*game_scene=*/true);
    controller_ = CindralController::Instance();
    engine::GameObject* rig = engine::GameObject::CreateIn(game_scene_, "CameraRig");
    rig->SetTag("MainCamera");
    camera_ = rig->AddComponent<engine::Camera>();
    rig->AddComponent<TouchInterface>();
    driver_ = rig->AddComponent<CameraController>();
    controller_->SetCameraRig(rig->GetTransform());
    engine::GameObject* registry = engine::GameObject::CreateIn(game_scene_, "PuzzleStates");
    registry_ = registry->AddComponent<PuzzleStateRegistry>();

    engine::GameObject* desk = engine::GameObject::CreateIn(game_scene_, "Desk");
    desk->GetTransform()->SetPosition({0, 0, 6});
    desk->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    engine::GameObject* view = engine::GameObject::Create("DeskView", desk->GetTransform());
    // This is a world position, although the view is a child of the desk. The view ends up at the
    // origin, 6 units from the desk, and receivers placed at z 5 lie between the two.
    view->GetTransform()->SetPosition({0, 0, 0});
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    desk_ = desk->AddComponent<Face>();
    desk_->Unlock();

    // The HUD is built before the inventory, so it already stands when the manager first runs.
    MakeHud();
    engine::GameObject* inventory = engine::GameObject::CreateIn(game_scene_, "Inventory");
    inventory_ = inventory->AddComponent<InventoryManager>();
    // Both callbacks copy the name, because the definition is only a reference passed to this
    // call. They reach the map and the scene through this, so they see later changes to ready_ and
    // to templates_. A name that was not defined is inserted by ready_[name] as false and so
    // counts as not loaded.
    inventory_->SetItemLoader([this](const InventoryItemData& definition) {
      std::string name = definition.Name();
      return InventoryManager::ItemLoad{
          [this, name] { return ready_[name]; },
          [this, name]() -> engine::GameObject* {
            for (engine::GameObject* root : templates_->GetRootGameObjects())
              if (root->Name() == name + InventoryItemInstance::kInstanceSuffix) return root;
            return nullptr;
          }};
    });
    // The HUD's own raycaster comes with the HUD's buttons: until then, the same test here.
    controller_->SetHudRaycaster([this](const engine::Vector2& position) {
      // Without an event system the HUD claims nothing. Otherwise a single hit is enough, which is
      // why the texts and the drag icon are not raycast targets.
      engine::EventSystem* system = hud_->GetEventSystem();
      if (system == nullptr) return false;
      engine::PointerEventData data(system);
      data.position = position;
      std::vector<engine::RaycastResult> results;
      system->RaycastAll(data, results);
      return !results.empty();
    });
    Step();
    // The step before lets the new components run once before the desk becomes the current face,
    // and the step after lets them see the change.
    controller_->SetCurrentFace(desk);
    Step();
  }

  // Needs game_scene_ to be set. The parts are created and wired first; HudRoot is added last and
  // is given them by field name.
  void MakeHud() {
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    auto* canvas = hud->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::kScreenSpaceOverlay);
    hud->AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* bar_object = engine::GameObject::Create("Bar", hud->GetTransform());
    bar_ = bar_object->AddComponent<InventoryViewer>();
    engine::VariantList slots;
    for (int k = 0; k < kSlotCount; ++k) {
      engine::GameObject* slot =
          engine::GameObject::Create("Slot" + std::to_string(k), bar_object->GetTransform());
      auto* image = slot->AddComponent<engine::RawImage>();
      image->GetRectTransform()->SetSizeDelta({160, 160});
      // The overlay canvas measures in screen pixels, so a touch at SlotX(k), kSlotY lands on slot
      // k. Slots 160 wide and 200 apart leave gaps of 40.
      slot->GetTransform()->SetPosition({SlotX(k), kSlotY, 0});
      // No viewer is set on the slot, so it finds the bar by searching its parents.
      slots.push_back(
          engine::Variant(static_cast<engine::Object*>(slot->AddComponent<InventoryViewerSlot>())));
    }
    SetField(bar_, "IconSlots", engine::Variant(slots));
    engine::GameObject* drag = engine::GameObject::Create("DragIcon", hud->GetTransform());
    auto* drag_icon = drag->AddComponent<engine::RawImage>();
    // The icon stays under the finger during a drag. As a raycast target it would make the HUD
    // test in MakeGame report a hit wherever the finger goes.
    drag_icon->SetRaycastTarget(false);
    bar_->SetDragIcon(drag_icon);
    drag->SetActive(false);

    box_ = hud->AddComponent<MessageBox>();
    engine::GameObject* box_object = engine::GameObject::Create("Box", hud->GetTransform());
    box_->SetBoxAnimation(box_object->AddComponent<engine::Animation>());
    box_->SetText(MakeLocalizedText("Message", box_object));
    // The box starts hidden, as does the examine text further down, so a test that finds one
    // active knows it was opened since.
    box_object->SetActive(false);

    engine::GameObject* prompt_object = engine::GameObject::Create("Prompt", hud->GetTransform());
    prompt_ = prompt_object->AddComponent<FoundItemPopup>();
    engine::GameObject* prompt_icon =
        engine::GameObject::Create("Icon", prompt_object->GetTransform());
    prompt_->SetIcon(prompt_icon->AddComponent<engine::RawImage>());
    prompt_->SetTitle(MakeLocalizedText("Title", prompt_object));

    examine_text_ = engine::GameObject::Create("ExamineText", hud->GetTransform());
    MakeLocalizedText("Description", examine_text_);
    examine_text_->SetActive(false);

    hud_ = hud->AddComponent<HudRoot>();
    SetField(hud_, "inventoryBar", engine::Variant(static_cast<engine::Object*>(bar_)));
    SetField(hud_, "messageBox", engine::Variant(static_cast<engine::Object*>(box_)));
    SetField(hud_, "itemPrompt", engine::Variant(static_cast<engine::Object*>(prompt_)));
    SetField(hud_, "examineText", engine::Variant(static_cast<engine::Object*>(examine_text_)));
  }

  // A UI text under the parent that shows a key through the localiser.
  static LocalizeText* MakeLocalizedText(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->GetTransform());
    // Not a raycast target: a box left showing (no hide clip here) must not catch touches.
    object->AddComponent<engine::Text>()->SetRaycastTarget(false);
    // Added after the Text, so that the component it writes to is already on the object.
    return object->AddComponent<LocalizeText>();
  }
  // Reads the first text found below the parent. A parent without one gives an empty string, which
  // looks the same as a text with nothing in it.
  static std::string ShownText(engine::GameObject* parent) {
    engine::Text* text = parent->GetComponentInChildren<engine::Text>(true);
    return text != nullptr ? text->GetText() : std::string();
  }

  // A receiver on the desk face at a world point, expecting the items. Its puzzle state comes
  // from a definition written before MakeGame (Define).
  PuzzleItemReceiveInventory* MakeReceiver(const std::string& name, const engine::Vector3& at,
                                           std::vector<std::string> expected) {
    // Needs MakeGame to have run, since desk_ is null before it. The event component is what tests
    // subscribe to, and joining the desk's puzzle objects makes the receiver part of that face.
    auto* receiver = MakeItem<PuzzleItemReceiveInventory>(name, at);
    receiver->SetExpectedItems(std::move(expected));
    receiver->GetGameObject()->AddComponent<InventoryDroppedOnReceiverEvent>();
    desk_->PuzzleObjects().emplace_back(receiver->GetTransform());
    return receiver;
  }

  static void SetField(engine::Object* object, const char* field, const engine::Variant& value) {
    // The lookup uses the object's dynamic type, so a call through an engine::Object pointer still
    // finds the derived class's fields. An ASSERT that fails ends this function but not the test
    // that called it, which goes on with the field unset.
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeid(*object));
    ASSERT_NE(type, nullptr);
    const engine::FieldInfo* info = type->FindField(field);
    ASSERT_NE(info, nullptr) << field;
    ASSERT_TRUE(info->set(*object, value)) << field;
  }

  // Slots 0 to 4 lie at x 400, 600, 800, 1000 and 1200.
  static float SlotX(int k) { return 400.0f + 200.0f * static_cast<float>(k); }

  // The names on the bar's visible slots, "-" for an empty slot.
  std::vector<std::string> VisibleIcons() const {
    std::vector<std::string> names;
    for (int k = 0; k < kSlotCount; ++k) {
      // Slot k stands for item FirstIndex() + k: with seven items and a first index of 2, the last
      // slot shows item 6. The size check below keeps a slot past the end of the list from reading
      // an item.
      size_t index = static_cast<size_t>(bar_->FirstIndex() + k);
      bool active = bar_->Slots()[static_cast<size_t>(k)]->GetGameObject()->ActiveSelf();
      names.push_back(active && index < bar_->Items().size() ? bar_->Items()[index].item_name
                                                             : "-");
    }
    return names;
  }

  // A restarted game on the current slot with the given items defined again; MakeGame next.
  void RestartGame(const std::vector<std::string>& items) {
    Restart();
    StartSlots();
    slots_->SelectSlot("One");
    templates_ = MakeScene("Templates");
    // The items come back without an initial state and without a camera rig; a test that needs
    // either calls DefineItem itself. The scene pointer is renewed above, while the controller,
    // HUD and inventory pointers are renewed by MakeGame.
    for (const std::string& name : items) DefineItem(name);
  }

  // Adds without the prompt and steps until its object has spawned.
  void Collect(const std::string& name) {
    inventory_->AddItem(name, nullptr, true);
    Step();
  }

  // A finger from one screen point to another in a few moves, lifted at the end.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
    // The step after each touch change lets the event system see that position in a frame of its
    // own. From (400, 120) to (1900, 1400) in six moves, each covers 250 by about 213 pixels, so
    // the first already passes the drag threshold of 92. The last move has t equal to 1 and ends
    // on the target. With no steps the touch would be a tap at the start point.
    Touches().TouchDown(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Touches().TouchMove(0, from + (to - from) * t);
      Step();
    }
    Touches().TouchUp(0);
    Step();
  }

  engine::Scene* templates_ = nullptr;
  // By item name, whether the item's object counts as loaded.
  std::map<std::string, bool> ready_;
  // This pointer and those below are null until MakeGame sets them. They do not own what they
  // point to.
  CindralController* controller_ = nullptr;
  CameraController* driver_ = nullptr;
  Face* desk_ = nullptr;
  HudRoot* hud_ = nullptr;
  InventoryViewer* bar_ = nullptr;
  MessageBox* box_ = nullptr;
  FoundItemPopup* prompt_ = nullptr;
  engine::GameObject* examine_text_ = nullptr;
  InventoryManager* inventory_ = nullptr;
};

}  // namespace cindral::testing
