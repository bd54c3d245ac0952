#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/VisibilityReason.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class Canvas;
class GameObject;
class Renderer;
}  // namespace engine

namespace cindral {

struct VisibilityChangedArgs {
  bool visible = true;
};

// Decides whether an object is drawn. Each party that wants the object hidden hides it under a
// key of its own (a reason's name, its component type's key, or a text) and shows it by
// removing that key; the object is visible while no key hides it. The controller switches the
// renderers and canvases of its object and, with IncludeChildren, of its descendants; a
// controller further down follows this one under kParentKey. Hidden keys are saved, except
// keys registered as not savable.
//
// Targets are collected at the first refresh made while the object is active; objects added to
// the hierarchy later, or inactive then, are not governed.
class VisibilityController : public SaveableBehaviour {
 public:
  // The key under which an outer controller hides an inner one (never saved).
  static constexpr const char* kParentKey = "ParentVisibility";

  // Raised with the new state when the visible state changes.
  engine::Event<VisibilityChangedArgs> VisibilityChanged;

  bool ExcludeFromSave() const { return exclude_from_save_; }
  void SetExcludeFromSave(bool exclude) { exclude_from_save_ = exclude; }
  // A mask of VisibilityReason bits under which the object starts hidden.
  int InitialHiddenReasons() const { return initial_hidden_reasons_; }
  void SetInitialHiddenReasons(int mask) { initial_hidden_reasons_ = mask; }
  // Whether the script reason is saved.
  bool SaveScriptVisibility() const { return save_script_visibility_; }
  void SetSaveScriptVisibility(bool save) { save_script_visibility_ = save; }
  bool IncludeChildren() const { return include_children_; }
  void SetIncludeChildren(bool include) { include_children_ = include; }
  // Whether an outer controller with IncludeChildren governs this one.
  bool FollowParent() const { return follow_parent_; }
  void SetFollowParent(bool follow) { follow_parent_ = follow; }

  void Start() override;

  // Hiding under a key that is neither known nor a reason logs an error and registers the key
  // as savable.
  void Hide(const std::string& key);
  void Show(const std::string& key);
  void SetVisibleForKey(bool visible, const std::string& key);
  void SetVisible(bool visible, const std::type_info& source);
  template <class T>
  void SetVisible(bool visible) {
    SetVisible(visible, typeid(T));
  }
  void SetVisibleForReason(bool visible, VisibilityReason reason);
  void ToggleForKey(const std::string& key);
  void ToggleForSource(const std::type_info& source);
  void ToggleForReason(VisibilityReason reason);

  bool IsVisibleForKey(std::string_view key) const;
  bool IsVisibleForSource(const std::type_info& source) const;
  bool IsVisibleForReason(VisibilityReason reason) const;
  bool IsVisible() const { return hidden_keys_.empty(); }
  // In the order they were hidden.
  std::vector<std::string> GetHiddenKeys() const { return hidden_keys_; }

  // Applies the visible state to the targets.
  void Refresh();
  // Called by an outer controller.
  void ApplyParentVisibility(bool visible);

  // The key of a component type: its registered name, else its class name without namespace.
  static const std::string& GetKey(const std::type_info& source);
  template <class T>
  static const std::string& GetKey() {
    return GetKey(typeid(T));
  }
  // Components register their keys as their types are registered, so that every process
  // knows every key from its start: a save lists the savable keys that do not hide the object,
  // and that list must not depend on which components happened to wake before it in the
  // process (a continued game would save other records than the one that never stopped). They
  // register them again when they wake or start; a known key keeps its flag.
  static void RegisterKey(const std::type_info& source, bool savable);
  static void RegisterKeyName(const std::string& key, bool savable);
  static bool IsReasonName(std::string_view key);
  static bool IsKnownKey(std::string_view key);
  // Unknown keys count as savable.
  static bool IsSavableKey(std::string_view key);

  bool ShouldSave() const override { return !exclude_from_save_; }
  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<VisibilityController>& a) {
    a.Raises<VisibilityChangedArgs>(
        "VisibilityChanged", &VisibilityController::VisibilityChanged,
        {{"Visible", [](const VisibilityChangedArgs& e) { return engine::Variant(e.visible); }}});
  }

  static void RegisterType(engine::TypeBuilder<VisibilityController>& t);

 private:
  struct VisibilityTarget {
    engine::Ref<engine::GameObject> object;
    engine::Ref<VisibilityController> controller;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Canvas> canvas;
  };

  void CollectTargets();
  void AddTarget(engine::GameObject* object);
  void CollectBelow(engine::GameObject* object);
  bool IsHidden(std::string_view key) const;

  bool exclude_from_save_ = false;
  int initial_hidden_reasons_ = 0;
  bool save_script_visibility_ = true;
  bool include_children_ = true;
  bool follow_parent_ = true;

  std::vector<VisibilityTarget> targets_;
  bool targets_collected_ = false;
  std::vector<std::string> hidden_keys_;
  bool last_visible_ = true;
  bool started_ = false;
  bool loaded_before_start_ = false;
};

}  // namespace cindral
