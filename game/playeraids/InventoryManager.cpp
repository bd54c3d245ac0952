/*
 * Keeps the table of all items, moves each between not collected, held and used, and runs the
 * examine view and the drops onto receivers. Adding an item makes its icons and starts loading its
 * 3D object; Update spawns finished loads into a separate inventory scene, where each object
 * registers itself and draws its icons. After a game has been loaded, the late update restores
 * that scene once no load is pending. The HUD, controller, goggles and ambience are looked up when
 * needed, and steps that use them are skipped if they are absent.
 */
#include "game/playeraids/InventoryManager.h"

#include <algorithm>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/platform/BundleAssetLoadOperation.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManagerState.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/save/SaveManager.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {

namespace {

// Holds the inventory that woke last. A destroyed inventory clears it only if it is still the
// current one.
engine::Ref<InventoryManager> g_inventory_manager;

constexpr const char* kCloneSuffix = "(Clone)";

// An empty result tells StartItemLoad that the load could not begin. Otherwise both functions
// share the operation and keep it alive until the load is taken out and dropped.
InventoryManager::ItemLoad LoadFromBundle(const InventoryItemData& definition) {
  std::shared_ptr<BundleAssetLoadOperation> op = BundleManager::LoadAssetAsync<engine::GameObject>(
      definition.BundleName(), definition.AssetName());
  if (!op) return {};
  return {[op] { return op->IsDone(); }, [op] { return op->GetAsset<engine::GameObject>(); }};
}

// The length test comes first because the subtraction is unsigned: for "Key" and "_Instance", 3 -
// 9 would wrap round.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

InventoryManager* InventoryManager::Instance() { return g_inventory_manager.Get(); }

// ---- lifecycle ----

void InventoryManager::Awake() {
  SaveableBehaviour::Awake();
  if (g_inventory_manager && g_inventory_manager.Get() != this)
    engine::Log::Warning("A second inventory woke; it replaces the first", this);
  g_inventory_manager = this;
  BuildTable();
}

void InventoryManager::BuildTable() {
  // No other step here adds or removes rows, so pointers from FindItem and the index of the
  // examined item stay valid until the table is rebuilt.
  items_.clear();
  for (InventoryItemData* definition :
       engine::Resources::LoadAll<InventoryItemData>(kResourceFolder)) {
    InventoryEntry entry;
    entry.name = definition->Name();
    entry.definition = definition;
    entry.state_string = definition->InitialState();
    items_.push_back(std::move(entry));
  }
}

void InventoryManager::Start() {
  PrepareInventoryScene();
  controller_ = CindralController::Instance();
  HideAllInstances();
  RefreshHeldItemInstances();
  if (SaveManager* saves = SaveManager::Instance())
    game_loaded_subscription_ = saves->GameLoaded.Add(this, &InventoryManager::OnGameLoaded);
}

void InventoryManager::PrepareInventoryScene() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(kSceneName);
  if (scene == nullptr) {
    scene = engine::SceneManager::CreateScene(kSceneName);
  } else if (scene->IsLoaded()) {
    // Left over from an earlier visit to the game scene.
    for (engine::GameObject* root : scene->GetRootGameObjects()) engine::Destroy(root);
  }
  if (scene == nullptr) {
    engine::Log::Error("The inventory scene cannot be created; items get no objects", this);
    return;
  }
  // The registration is added after the move, so it starts out in the inventory scene;
  // InventoryScene() later finds the scene through it.
  engine::GameObject* holder = engine::GameObject::Create(kHolderName);
  engine::SceneManager::MoveGameObjectToScene(holder, scene);
  SceneSaveRegistration* registration = holder->AddComponent<SceneSaveRegistration>();
  // Restored by the manager itself once every item object has spawned.
  registration->SetApplyOnLoad(false);
  save_registration_ = registration;
}

void InventoryManager::Update() { SpawnFinishedLoads(); }

void InventoryManager::LateUpdate() { LateRefresh(); }

void InventoryManager::OnDestroy() {
  // Items with a live object go through the full removal, which also takes their saveables out of
  // the registration. The loop runs over a copy, so it does not depend on what the removal does to
  // the table.
  SaveableBehaviour::OnDestroy();
  // The HUD and the eyepiece may be gone already in a scene teardown: RemoveItem asks for each.
  for (const InventoryEntry& entry : std::vector<InventoryEntry>(items_))
    if (FindItemInstance(entry.name) != nullptr) RemoveItem(entry.name);
  if (g_inventory_manager.Get() == this) g_inventory_manager.Reset();
}

// ---- the table ----

InventoryEntry* InventoryManager::FindItem(const std::string& name) {
  // With duplicate names the first row wins. The pointer leads into the table itself, so changes
  // made through it are kept.
  for (InventoryEntry& entry : items_)
    if (entry.name == name) return &entry;
  return nullptr;
}

// True for any item in the table, collected or not; IsHeld asks whether the player has it.
bool InventoryManager::HasItem(const std::string& name) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const InventoryEntry& e) { return e.name == name; });
}

bool InventoryManager::IsHeld(const std::string& name) const {
  for (const InventoryEntry& entry : items_)
    if (entry.name == name) return entry.held_state == InventoryEntry::kHeld;
  return false;
}

void InventoryManager::ResetItem(const std::string& name) {
  // Changes the state and nothing else: the icon and the object, if there are any, stay.
  if (InventoryEntry* entry = FindItem(name)) entry->held_state = InventoryEntry::kNotCollected;
}

// Moves an item to held from either other state, so a used item can be collected again. The
// dismissed callback is dropped for an unknown or already held item, and when the message is
// suppressed.
void InventoryManager::AddItem(const std::string& name, Callback dismissed, bool suppress_message) {
  InventoryEntry* entry = FindItem(name);
  if (entry == nullptr) return;
  if (entry->held_state == InventoryEntry::kHeld) {
    engine::Log::Error(engine::Str("The item ", name, " is already in the inventory"), this);
    return;
  }
  entry->held_state = InventoryEntry::kHeld;
  InventoryItemData* definition = entry->definition.Get();
  if (definition == nullptr) {
    engine::Log::Error(engine::Str("The item ", name, " has lost its definition"), this);
    return;
  }
  // Both icons must exist before the object spawns and the HUD is told: the object later draws
  // into these same textures, over the picture copied from the definition.
  definition->SetLargeIcon(InventoryItemInstance::RenderIcon(definition->IconTexture(), false));
  definition->SetSmallIcon(InventoryItemInstance::RenderIcon(definition->IconTexture(), true));
  // An object that is already there is kept rather than loaded twice.
  if (FindItemInstance(name) == nullptr) StartItemLoad(*definition);
  if (!suppress_message) ShowAddedMessage(*entry, std::move(dismissed));
  if (HudRoot* hud = HudRoot::Instance())
    hud->AddInventoryIcon(name, definition->SmallIcon(), definition->LargeIcon());
}

void InventoryManager::StartItemLoad(const InventoryItemData& definition) {
  ItemLoad load = item_loader_ ? item_loader_(definition) : LoadFromBundle(definition);
  if (!load.is_done || !load.prefab) {
    engine::Log::Error(
        engine::Str("The object of the item ", definition.Name(),
                    " cannot be loaded from the bundle '", definition.BundleName(), "'"),
        this);
    return;
  }
  // A bundle without the item's object finishes with nothing: the item could never be shown
  // or examined, so that is said once the load is done.
  load.prefab = [prefab = std::move(load.prefab), item = definition.Name(),
                 bundle = definition.BundleName(), self = engine::Ref<InventoryManager>(this)] {
    engine::GameObject* object = prefab();
    if (object == nullptr)
      engine::Log::Error(engine::Str("The bundle '", bundle, "' holds no object for the item ",
                                     item, "; it cannot be shown or examined"),
                         self.Get());
    return object;
  };
  // From here SpawnFinishedLoads polls the load on each update, and LateRefresh holds back the
  // scene's restore while the list has entries.
  pending_loads_.push_back(std::move(load));
}

void InventoryManager::RemoveItem(const std::string& name) {
  InventoryEntry* entry = FindItem(name);
  // The view closes first, while the item is still held and its icons exist, because closing draws
  // the icons of the held items again.
  if (examining_ && entry != nullptr && entry == ExaminedEntry()) CloseExamineSilently();
  if (entry == nullptr) return;
  entry->held_state = InventoryEntry::kUsed;
  if (HudRoot* hud = HudRoot::Instance()) hud->RemoveInventoryIcon(name);
  InventoryItemData* definition = entry->definition.Get();
  // Freed after the HUD has been told to drop its icon, since the HUD was handed a plain pointer
  // to this texture.
  if (definition != nullptr) definition->SetLargeIcon(nullptr);
  if (InventoryItemInstance* instance = FindItemInstance(name)) {
    // Taken off the list before the object is destroyed: its OnDestroy calls UnregisterInstance,
    // which then finds nothing and does not come back here.
    std::erase_if(instances_, [instance](const auto& ref) { return ref.Get() == instance; });
    engine::GameObject* object = instance->GetGameObject();
    if (SceneSaveRegistration* registration = save_registration_.Get()) {
      for (SaveableBehaviour* saveable : object->GetComponentsInChildren<SaveableBehaviour>(true))
        registration->Remove(saveable);
    }
    engine::Destroy(object);
  }
  // Objects that another loader gave did not come from a bundle.
  if (definition != nullptr && !item_loader_)
    BundleManager::UnloadAssetBundle(definition->BundleName());
}

void InventoryManager::ShowAddedMessage(InventoryEntry& entry, Callback dismissed) {
  if (HudRoot* hud = HudRoot::Instance())
    hud->ShowItemAddedPrompt(entry.definition.Get(), std::move(dismissed));
  if (added_sound_.IsValid()) added_sound_.PlayAttached(GetTransform());
}

void InventoryManager::ShowAddedMessageByName(const std::string& name) {
  if (InventoryEntry* entry = FindItem(name)) ShowAddedMessage(*entry, nullptr);
}

void InventoryManager::SetExamineExitAllowed(bool allowed) {
  // The flag is kept even while nothing is examined; the next ExamineItem passes it to the panel.
  exit_allowed_ = allowed;
  if (ExaminedEntry() == nullptr) return;
  if (HudRoot* hud = HudRoot::Instance()) hud->SetExamineBackVisible(allowed);
}

InventoryEntry* InventoryManager::ExaminedEntry() const {
  // An index of -1 means that nothing is examined. With three rows, 0 to 2 are valid and anything
  // else gives null.
  if (examined_index_ < 0 || examined_index_ >= static_cast<int>(items_.size())) return nullptr;
  return const_cast<InventoryEntry*>(&items_[static_cast<size_t>(examined_index_)]);
}

void InventoryManager::OnDescriptionChanged(const InventoryEntry* entry) {
  // Comparing pointers is enough, as both lead into the same table. A change to an item that is
  // not on view needs no redraw.
  if (entry == nullptr || entry != ExaminedEntry()) return;
  if (HudRoot* hud = HudRoot::Instance()) hud->RefreshItemDescription(entry);
}

// ---- item objects ----

engine::Scene* InventoryManager::InventoryScene() const {
  if (SceneSaveRegistration* registration = save_registration_.Get())
    return registration->GetGameObject()->GetScene();
  return engine::SceneManager::GetSceneByName(kSceneName);
}

void InventoryManager::SpawnFinishedLoads() {
  // The index moves on only past unfinished loads. With loads A, B and C and just B done, erasing
  // B puts C at index 1, which is looked at next.
  for (size_t i = 0; i < pending_loads_.size();) {
    if (!pending_loads_[i].is_done()) {
      ++i;
      continue;
    }
    // Taken out first: spawning runs item code that may add or remove items.
    ItemLoad load = std::move(pending_loads_[i]);
    pending_loads_.erase(pending_loads_.begin() + static_cast<std::ptrdiff_t>(i));
    SpawnInstance(load.prefab());
  }
}

InventoryItemInstance* InventoryManager::SpawnInstance(engine::GameObject* prefab) {
  if (prefab == nullptr) return nullptr;
  engine::GameObject* object = engine::Instantiate(prefab);
  if (object == nullptr) return nullptr;
  InventoryItemInstance* instance = object->GetComponent<InventoryItemInstance>();
  if (instance == nullptr) {
    engine::Log::Warning(engine::Str("The item object ", object->Name(),
                                     " has no InventoryItemInstance; it is not used"),
                         this);
    return nullptr;
  }
  if (Face* face = instance->ExamineView()) face->SetParentFace(nullptr);
  std::string name = object->Name();
  // Items are matched by object name, so the suffix must go before the lookup below:
  // "Key_Instance(Clone)" loses its last 7 characters and becomes "Key_Instance".
  if (EndsWith(name, kCloneSuffix)) object->SetName(name.substr(0, name.size() - 7));
  InventoryEntry* entry = FindEntryForInstance(instance);
  InventoryItemData* definition = entry != nullptr ? entry->definition.Get() : nullptr;
  // An object whose name matches no item is returned without being registered or given icons.
  if (definition == nullptr) return instance;
  instance->Initialise(definition->SmallIcon(), definition->LargeIcon());
  instance->RenderIcons();
  if (engine::Scene* scene = InventoryScene())
    engine::SceneManager::MoveGameObjectToScene(object, scene);
  // Initialise has registered the object by now, so the count includes it: with a spacing of 2,
  // the first object stands 2 to the right and the second 4.
  object->GetTransform()->SetPosition(engine::Vector3::Right() *
                                      (static_cast<float>(instances_.size()) * item_spacing_));
  return instance;
}

void InventoryManager::RegisterInstance(InventoryItemInstance* instance) {
  if (instance == nullptr) return;
  instances_.emplace_back(instance);
}

void InventoryManager::UnregisterInstance(InventoryItemInstance* instance) {
  auto it = std::find_if(instances_.begin(), instances_.end(),
                         [instance](const auto& ref) { return ref.Get() == instance; });
  // An object this manager never registered (one left from an earlier visit) takes no item.
  if (it == instances_.end()) return;
  InventoryEntry* entry = FindEntryForInstance(instance);
  if (entry != nullptr && entry->held_state == InventoryEntry::kHeld) {
    // A held item's object is going away without RemoveItem having been called, so the whole
    // removal runs. It erases the list entry itself, which makes the iterator stale; hence the
    // return.
    RemoveItem(entry->name);
    return;
  }
  instances_.erase(it);
}

InventoryItemInstance* InventoryManager::FindItemInstance(const std::string& name) const {
  // For "Key" this looks for "Key_Instance"; references whose object is gone are skipped.
  const std::string object_name = name + InventoryItemInstance::kInstanceSuffix;
  for (const auto& ref : instances_) {
    InventoryItemInstance* instance = ref.Get();
    if (instance != nullptr && instance->GetGameObject()->Name() == object_name) return instance;
  }
  return nullptr;
}

InventoryEntry* InventoryManager::FindEntryForInstance(const InventoryItemInstance* instance) {
  if (instance == nullptr) return nullptr;
  std::string name = instance->GetGameObject()->Name();
  const std::string suffix = InventoryItemInstance::kInstanceSuffix;
  // The reverse of FindItemInstance: "Key_Instance" leads to the item "Key", and a name without
  // the suffix is looked up unchanged.
  if (EndsWith(name, suffix)) name.erase(name.size() - suffix.size());
  return FindItem(name);
}

// Given null, it hides every live instance, as none of them matches.
void InventoryManager::ShowOnlyInstance(InventoryItemInstance* shown) {
  for (const auto& ref : instances_) {
    InventoryItemInstance* instance = ref.Get();
    if (instance == nullptr) continue;
    if (instance == shown) {
      instance->Show();
    } else {
      instance->Hide();
    }
  }
}

void InventoryManager::HideAllInstances() {
  for (const auto& ref : instances_)
    if (InventoryItemInstance* instance = ref.Get()) instance->Hide();
}

void InventoryManager::RefreshHeldItemInstances() {
  for (const InventoryEntry& entry : items_) {
    if (entry.held_state != InventoryEntry::kHeld) continue;
    if (InventoryItemInstance* instance = FindItemInstance(entry.name)) instance->RenderIcons();
  }
}

void InventoryManager::LateRefresh() {
  // The restore waits until no load is pending, so that the saved state of item objects finds them
  // in place. The icons are drawn again afterwards because the restore may have changed the
  // objects.
  if (pending_loads_.empty() && restore_pending_) {
    if (SaveManager* saves = SaveManager::Instance()) saves->RestoreScene(kSceneName);
    RefreshHeldItemInstances();
    restore_pending_ = false;
  }
  // Counts down by one per call: a value of 2 draws the icons again in two late updates and then
  // stops.
  if (extra_refresh_frames_ > 0) {
    RefreshHeldItemInstances();
    --extra_refresh_frames_;
  }
}

void InventoryManager::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  // Only a note for LateRefresh, since objects of the loaded items may still be on their way.
  restore_pending_ = true;
}

// ---- the examine view ----

CindralController* InventoryManager::Controller() const {
  // Falls back to a new lookup when the reference taken in Start is empty or its controller is
  // gone.
  if (CindralController* cached = controller_.Get()) return cached;
  return CindralController::Instance();
}

void InventoryManager::ExamineItem(const std::string& name) {
  InventoryEntry* entry = FindItem(name);
  if (entry == nullptr) return;
  CindralController* controller = Controller();
  // The refusals all come before the first change, so a request turned down here leaves the
  // current view untouched.
  if (controller != nullptr && controller->IsInputBlocked()) return;
  ControlManagerBase* input = ControlManagerBase::Instance();
  if (input != nullptr && input->HasInterceptor()) return;
  InventoryItemInstance* instance = FindItemInstance(name);
  if (instance == nullptr) return;  // still loading

  ShowOnlyInstance(instance);
  if (controller != nullptr) controller->ExamineInventoryItem(name);
  // The entry came from FindItem, so the difference is its row: the third row gives 2. It is set
  // before the event below, so handlers can already ask for the examined item.
  examined_index_ = static_cast<int>(entry - items_.data());
  examining_ = true;
  if (GogglesController* goggles = GogglesController::Instance()) {
    goggles->Deactivate(false);
    goggles->SetHudButtonHidden(true);
  }
  if (examine_sound_.IsValid()) examine_sound_.PlayAttached(GetTransform());
  ItemExamined.Invoke(this, InventoryItemEventArgs{name});
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowExaminePanel(name, exit_allowed_);
  if (engine::AudioMixerSnapshot* snapshot = examine_snapshot_.Get()) {
    engine::Log::Info(engine::Str("Examine snapshot: ", snapshot->Name()), this);
    if (AmbientAudioManager* ambience = AmbientAudioManager::Instance())
      ambience->PushSnapshot(snapshot, 0.0f);
  } else {
    engine::Log::Info("No examine snapshot is set", this);
  }
}

void InventoryManager::ExitExamine() {
  if (!exit_allowed_) return;
  if (engine::AudioMixerSnapshot* snapshot = examine_snapshot_.Get()) {
    if (AmbientAudioManager* ambience = AmbientAudioManager::Instance())
      ambience->PopSnapshot(snapshot, 0.0f);
  }
  if (InventoryEntry* entry = ExaminedEntry()) {
    // Handlers run while the item still counts as examined, because the index is cleared at the
    // end. The name is copied so that it lasts through whatever they do.
    std::string name = entry->name;
    ExitExamined.Invoke(this, InventoryItemEventArgs{name});
  }
  if (exit_sound_.IsValid()) exit_sound_.PlayAttached(GetTransform());
  CloseExamineSilently();
}

void InventoryManager::CloseExamineSilently() {
  // Raises no exit event, plays no sound and does not ask whether leaving is allowed, so a removal
  // can close the view at any time.
  if (CindralController* controller = Controller()) controller->ExamineInventoryItem("");
  examined_index_ = -1;
  examining_ = false;
  if (GogglesController* goggles = GogglesController::Instance())
    goggles->SetHudButtonHidden(false);
  if (HudRoot* hud = HudRoot::Instance()) hud->HideExaminePanel();
  // The icons show the object as the player left it.
  RefreshHeldItemInstances();
}

void InventoryManager::ToggleExamine(const std::string& name) {
  if (!tap_enabled_) return;
  InventoryEntry* entry = FindItem(name);
  if (entry == nullptr) return;
  // Tapping the item on view closes it; tapping another goes straight to that one, without the
  // exit event or sound.
  if (entry == ExaminedEntry()) {
    ExitExamine();
  } else {
    ExamineItem(name);
  }
}

// ---- drops ----

PuzzleItemReceiveInventory* InventoryManager::ReceiverUnder(const engine::Vector3& screen_point,
                                                            int mode) const {
  CindralController* controller = Controller();
  if (controller == nullptr) return nullptr;
  auto* receiver = controller->PickUnderScreenPoint<PuzzleItemReceiveInventory>(
      mode, engine::Camera::Main(), screen_point);
  if (receiver == nullptr) return nullptr;
  // A receiver under the point counts only if it belongs to the controller's current face; one
  // that is merely visible from there takes nothing.
  Face* face = controller->CurrentFace();
  if (face == nullptr || !face->Contains(receiver->GetGameObject())) return nullptr;
  return receiver;
}

bool InventoryManager::CanDropAt(const std::string& name, const engine::Vector3& screen_point) {
  InventoryEntry* entry = FindItem(name);
  if (entry == nullptr) return false;
  PuzzleItemReceiveInventory* receiver =
      ReceiverUnder(screen_point, PuzzleItemReceiveInventory::kPickDropFeedback);
  if (receiver == nullptr) return false;
  const std::vector<std::string>& expected = receiver->ExpectedItems();
  if (std::find(expected.begin(), expected.end(), name) == expected.end()) return false;
  // An empty requirement accepts any state. Otherwise the match is exact: a receiver that wants
  // "lit" turns down "Lit".
  return receiver->RequiredState().empty() || receiver->RequiredState() == entry->state_string;
}

void InventoryManager::TryDropAt(const std::string& name, const engine::Vector3& screen_point) {
  if (!HasItem(name)) return;
  PuzzleItemReceiveInventory* receiver =
      ReceiverUnder(screen_point, PuzzleItemReceiveInventory::kPickDrop);
  // Neither the expected items nor the state is tested here; the receiver is handed any item of
  // the table.
  if (receiver == nullptr) return;
  engine::Ref<PuzzleItemReceiveInventory> heard(receiver);
  // The name may be the held entry's own, which a taken drop removes.
  const std::string dropped = name;
  receiver->OnItemDropped(dropped);
  // The drop's handlers may have destroyed it.
  if (PuzzleItemReceiveInventory* still = heard.Get())
    DropObserved().Invoke(still, DropObservedArgs{dropped});
}

engine::Event<InventoryManager::DropObservedArgs>& InventoryManager::DropObserved() {
  // One event serves every inventory, made on the first call, so subscribers do not depend on a
  // particular manager being alive.
  static auto* observed = new engine::Event<DropObservedArgs>();  // never freed
  return *observed;
}

// ---- saving ----

std::unique_ptr<SavedState> InventoryManager::CreateSavedState() {
  return std::make_unique<InventoryManagerState>();
}

void InventoryManager::SaveState(SavedState& state) {
  auto* record = dynamic_cast<InventoryManagerState*>(&state);
  if (record == nullptr) return;
  record->items.clear();
  // Every row is saved, including items never collected, so their state text survives too.
  for (const InventoryEntry& entry : items_)
    record->items.push_back(InventoryItemRecord{entry.name, entry.held_state, entry.state_string,
                                                entry.extra_description_index});
}

void InventoryManager::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const InventoryManagerState*>(&state);
  if (record == nullptr) return;
  // Cleared first because AddItem puts an icon in the bar again for each held item.
  if (HudRoot* hud = HudRoot::Instance()) hud->ClearInventoryBar();
  for (const InventoryItemRecord& saved : record->items) {
    InventoryEntry* entry = FindItem(saved.name);
    if (entry == nullptr) continue;
    entry->state_string = saved.state_string;
    entry->extra_description_index = saved.extra_description_index;
    // Goes through AddItem so that the icons and the object are made again, with prompt and sound
    // suppressed. The record of an item never collected changes just the state text and
    // description index above.
    if (saved.held_state == InventoryEntry::kHeld) {
      AddItem(saved.name, nullptr, true);
    } else if (saved.held_state == InventoryEntry::kUsed) {
      // A used item stays used: graphs tell it from one never collected.
      entry->held_state = InventoryEntry::kUsed;
    }
  }
}

void InventoryManager::SetExamineSnapshot(engine::AudioMixerSnapshot* snapshot) {
  examine_snapshot_ = snapshot;
}

void InventoryManager::SetSounds(const AudioEventReference& added,
                                 const AudioEventReference& examine,
                                 const AudioEventReference& exit) {
  added_sound_ = added;
  examine_sound_ = examine;
  exit_sound_ = exit;
}

void InventoryManager::RegisterType(engine::TypeBuilder<InventoryManager>& t) {
  // The message lets ExitExamine be called by name; the exit flag still applies to it.
  t.Base<SaveableBehaviour>()
      .Field("ItemSpacing", &InventoryManager::item_spacing_)
      .Field("AddedSound", &InventoryManager::added_sound_)
      .Field("ExamineSound", &InventoryManager::examine_sound_)
      .Field("ExitSound", &InventoryManager::exit_sound_)
      .Field("ExamineSnapshot", &InventoryManager::examine_snapshot_)
      .Field("ExtraRefreshFrames", &InventoryManager::extra_refresh_frames_)
      .Message("ExitExamine", &InventoryManager::ExitExamine);
}

}  // namespace cindral
