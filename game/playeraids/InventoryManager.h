#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class AudioMixerSnapshot;
class GameObject;
class Scene;
}  // namespace engine

namespace cindral {

class CindralController;
class InventoryItemInstance;
class PuzzleItemReceiveInventory;
class SceneSaveRegistration;

// Carries the item name of an examine event.
struct InventoryItemEventArgs {
  std::string item_name;
  const std::string& ItemName() const { return item_name; }
};

// The game scene's inventory: the table of every collectable item with its held state and
// state string, the item-added prompt, the separate inventory scene that holds the collected
// items' 3D objects, their icons, the examine view and the drops onto receivers. It saves the
// table. Items are addressed by the name of their definition asset.
class InventoryManager : public SaveableBehaviour {
 public:
  // The Resources folder of the definitions; the same literal names the inventory scene.
  static constexpr const char* kResourceFolder = "Inventory";
  static constexpr const char* kSceneName = "Inventory";
  static constexpr const char* kHolderName = "InventoryHolder";
  static constexpr float kDefaultItemSpacing = 3.0f;

  // An item object's asset being loaded: done once it can be asked for the prefab.
  struct ItemLoad {
    std::function<bool()> is_done;
    std::function<engine::GameObject*()> prefab;
  };
  // Starts the load of an item's object; the default asks the bundle manager.
  using ItemLoader = std::function<ItemLoad(const InventoryItemData& definition)>;
  using Callback = std::function<void()>;

  // The inventory of the loaded game scene; null when there is none.
  static InventoryManager* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // "On Item Examined", "On Exit Examined"; the manager is the sender.
  engine::Event<InventoryItemEventArgs> ItemExamined;
  engine::Event<InventoryItemEventArgs> ExitExamined;

  // ---- the table ----
  // The first entry of that name (ordinal), or null.
  InventoryEntry* FindItem(const std::string& name);
  // Known to the table, whatever its held state.
  bool HasItem(const std::string& name) const;
  bool IsHeld(const std::string& name) const;
  void ResetItem(const std::string& name);
  // Held, icons made, its object loaded when missing, the prompt unless suppressed (the
  // callback then never runs) and its icon on the bar. Adding a held item is an error.
  void AddItem(const std::string& name, Callback dismissed, bool suppress_message);
  // Used: the icon leaves the bar, the object is destroyed and the bundle released.
  void RemoveItem(const std::string& name);
  void ShowAddedMessage(InventoryEntry& entry, Callback dismissed);
  void ShowAddedMessageByName(const std::string& name);
  void SetExamineExitAllowed(bool allowed);
  bool ExamineExitAllowed() const { return exit_allowed_; }
  void SetTapEnabled(bool enabled) { tap_enabled_ = enabled; }
  bool TapEnabled() const { return tap_enabled_; }
  bool IsExamining() const { return examining_; }
  InventoryEntry* ExaminedEntry() const;
  // The examined entry's description changed: the panel reads it again.
  void OnDescriptionChanged(const InventoryEntry* entry);
  const std::vector<InventoryEntry>& Items() const { return items_; }

  // ---- item objects and the examine view ----
  InventoryItemInstance* SpawnInstance(engine::GameObject* prefab);
  void RegisterInstance(InventoryItemInstance* instance);
  void UnregisterInstance(InventoryItemInstance* instance);
  InventoryItemInstance* FindItemInstance(const std::string& name) const;
  InventoryEntry* FindEntryForInstance(const InventoryItemInstance* instance);
  void ShowOnlyInstance(InventoryItemInstance* instance);
  void HideAllInstances();
  void RefreshHeldItemInstances();
  const std::vector<engine::Ref<InventoryItemInstance>>& Instances() const { return instances_; }
  int PendingLoadCount() const { return static_cast<int>(pending_loads_.size()); }
  bool IsRestorePending() const { return restore_pending_; }
  engine::Scene* InventoryScene() const;
  void ExamineItem(const std::string& name);
  void ExitExamine();
  void ToggleExamine(const std::string& name);
  // Replaces the bundle load of item objects (tools and tests); empty restores it.
  void SetItemLoader(ItemLoader loader) { item_loader_ = std::move(loader); }

  // ---- drops ----
  // The receiver under the point on the current face expects the item in its state.
  bool CanDropAt(const std::string& name, const engine::Vector3& screen_point);
  // Hands the item to the receiver under the point on the current face, whatever it expects.
  void TryDropAt(const std::string& name, const engine::Vector3& screen_point);
  // For the development tools: every drop of a player's onto a receiver, taken or not, the
  // receiver as the sender, after the receiver has heard it.
  struct DropObservedArgs {
    std::string item_name;
  };
  static engine::Event<DropObservedArgs>& DropObserved();

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  float ItemSpacing() const { return item_spacing_; }
  void SetExamineSnapshot(engine::AudioMixerSnapshot* snapshot);
  void SetSounds(const AudioEventReference& added, const AudioEventReference& examine,
                 const AudioEventReference& exit);

  // The examine events level graphs hear (never added by a graph).
  static void DescribeSockets(engine::NodeAdapter<InventoryManager>& a) {
    auto item = [](const InventoryItemEventArgs& e) { return engine::Variant(e.item_name); };
    a.Raises<InventoryItemEventArgs>("On Item Examined", &InventoryManager::ItemExamined,
                                     {{"Examined Item Name", item}})
        .Raises<InventoryItemEventArgs>("On Exit Examined", &InventoryManager::ExitExamined,
                                        {{"Exited Item Name", item}});
  }
  static void RegisterType(engine::TypeBuilder<InventoryManager>& t);

 private:
  void BuildTable();
  void PrepareInventoryScene();
  void SpawnFinishedLoads();
  void LateRefresh();
  void StartItemLoad(const InventoryItemData& definition);
  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);
  // Back to the scene view without the exit event, sound or snapshot pop.
  void CloseExamineSilently();
  // The one cached at start, else the scene's.
  CindralController* Controller() const;
  PuzzleItemReceiveInventory* ReceiverUnder(const engine::Vector3& screen_point, int mode) const;

  float item_spacing_ = kDefaultItemSpacing;
  AudioEventReference added_sound_;
  AudioEventReference examine_sound_;
  AudioEventReference exit_sound_;
  engine::Ref<engine::AudioMixerSnapshot> examine_snapshot_;
  std::vector<InventoryEntry> items_;
  engine::Ref<CindralController> controller_;
  bool tap_enabled_ = true;
  bool exit_allowed_ = true;
  std::vector<engine::Ref<InventoryItemInstance>> instances_;
  bool examining_ = false;
  // Index into items_, -1 for none: the table never changes size after wake.
  int examined_index_ = -1;
  int extra_refresh_frames_ = 0;
  engine::Ref<SceneSaveRegistration> save_registration_;
  std::vector<ItemLoad> pending_loads_;
  bool restore_pending_ = false;
  ItemLoader item_loader_;
  engine::ScopedSubscription game_loaded_subscription_;
};

}  // namespace cindral
