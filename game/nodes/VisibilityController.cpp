/*
 * Turns requests to hide or show into edits of one list of keys, then lets Refresh push the
 * outcome to renderers, canvases and inner controllers. The calls by type, by reason and by toggle
 * all reduce to Hide and Show on a text key. An outer Refresh sets kParentKey on an inner
 * controller, whose own Refresh carries the state further down. A key table shared by all
 * controllers decides what a save holds. LoadState may run before Start, which then leaves out the
 * initial hiding.
 */
#include "game/nodes/VisibilityController.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/nodes/VisibilityControllerState.h"

namespace cindral {

namespace {

// Key text → savable. Shared by every controller for the whole run.
std::map<std::string, bool, std::less<>>& KnownKeys() {
  // Built on first use, so keys can be registered during static initialisation, and never deleted,
  // so the table stays usable at exit. The transparent std::less<> lets find take a string_view
  // without building a string.
  static auto* keys =
      new std::map<std::string, bool, std::less<>>{{VisibilityController::kParentKey, false}};
  return *keys;
}

std::string ScriptReasonName() {
  return std::string(VisibilityReasonName(VisibilityReason::kScript));
}

}  // namespace

void VisibilityController::Start() {
  last_visible_ = initial_hidden_reasons_ == 0;
  // A save restored before the first frame has already chosen the visibility.
  for (VisibilityReason reason : kVisibilityReasons) {
    if (loaded_before_start_) break;
    int bits = static_cast<int>(reason);
    // Each reason whose bits are all in the mask becomes an ordinary key. With kScript and
    // kPlacedItem both set, the list holds two keys, and both must go before the object shows.
    if ((initial_hidden_reasons_ & bits) == bits) Hide(std::string(VisibilityReasonName(reason)));
  }
  started_ = true;
  Refresh();
}

void VisibilityController::Hide(const std::string& key) {
  // Keeps each key in the list at most once, so Show can stop after erasing one entry. Hides are
  // not counted: two calls with the same key are undone by one Show.
  if (IsHidden(key)) return;
  hidden_keys_.push_back(key);
  if (!IsKnownKey(key) && !IsReasonName(key)) {
    engine::Log::Error(engine::Str("Hiding under the unregistered visibility key '", key,
                                   "'; it is registered as savable"),
                       GetGameObject());
    RegisterKeyName(key, true);
  }
  Refresh();
}

void VisibilityController::Show(const std::string& key) {
  auto it = std::find(hidden_keys_.begin(), hidden_keys_.end(), key);
  if (it == hidden_keys_.end()) return;
  hidden_keys_.erase(it);
  Refresh();
}

void VisibilityController::SetVisibleForKey(bool visible, const std::string& key) {
  if (visible) {
    Show(key);
  } else {
    Hide(key);
  }
}

void VisibilityController::SetVisible(bool visible, const std::type_info& source) {
  SetVisibleForKey(visible, GetKey(source));
}

void VisibilityController::SetVisibleForReason(bool visible, VisibilityReason reason) {
  SetVisibleForKey(visible, std::string(VisibilityReasonName(reason)));
}

void VisibilityController::ToggleForKey(const std::string& key) {
  SetVisibleForKey(!IsVisibleForKey(key), key);
}

void VisibilityController::ToggleForSource(const std::type_info& source) {
  ToggleForKey(GetKey(source));
}

void VisibilityController::ToggleForReason(VisibilityReason reason) {
  ToggleForKey(std::string(VisibilityReasonName(reason)));
}

bool VisibilityController::IsVisibleForKey(std::string_view key) const { return !IsHidden(key); }

bool VisibilityController::IsVisibleForSource(const std::type_info& source) const {
  return IsVisibleForKey(GetKey(source));
}

bool VisibilityController::IsVisibleForReason(VisibilityReason reason) const {
  return IsVisibleForKey(VisibilityReasonName(reason));
}

bool VisibilityController::IsHidden(std::string_view key) const {
  return std::find(hidden_keys_.begin(), hidden_keys_.end(), key) != hidden_keys_.end();
}

void VisibilityController::Refresh() {
  CollectTargets();
  bool visible = IsVisible();
  engine::GameObject* own = GetGameObject();
  for (const VisibilityTarget& target : targets_) {
    engine::GameObject* object = target.object.Get();
    if (object == nullptr) continue;
    // The own object's target refers to this very controller. Without the first test it would hide
    // itself under kParentKey instead of switching its renderer. A child collected with a
    // controller is switched only through that controller, even if the reference no longer
    // resolves.
    if (object != own && !target.controller.IsUnset()) {
      if (VisibilityController* inner = target.controller.Get())
        inner->ApplyParentVisibility(visible);
    } else if (engine::Renderer* renderer = target.renderer.Get()) {
      renderer->SetEnabled(visible);
    } else if (engine::Canvas* canvas = target.canvas.Get()) {
      canvas->SetEnabled(visible);
    }
  }
  if (visible != last_visible_) VisibilityChanged.Invoke(this, VisibilityChangedArgs{visible});
  last_visible_ = visible;
}

void VisibilityController::ApplyParentVisibility(bool visible) {
  if (follow_parent_) SetVisibleForKey(visible, kParentKey);
}

void VisibilityController::CollectTargets() {
  if (targets_collected_) return;
  engine::GameObject* own = GetGameObject();
  // Collecting from an inactive hierarchy would find nothing and never look again, so an
  // object hidden before it was first active would show once activated.
  if (own == nullptr || !own->ActiveInHierarchy()) return;
  targets_collected_ = true;
  if (include_children_) {
    CollectBelow(own);
  } else if (own->GetComponent<engine::Renderer>() != nullptr ||
             own->GetComponent<engine::Canvas>() != nullptr) {
    AddTarget(own);
  }
}

void VisibilityController::CollectBelow(engine::GameObject* object) {
  bool governs = object->GetComponent<engine::Renderer>() != nullptr ||
                 object->GetComponent<engine::Canvas>() != nullptr ||
                 object->GetComponent<VisibilityController>() != nullptr;
  if (governs) {
    // Objects under an inner controller are left to it; the inner controller follows us.
    engine::GameObject* parent = object->Parent();
    // The search starts at the parent, so an inner controller's own object still resolves to this
    // controller and becomes a target, while objects below it resolve to the inner one and are
    // left out. The recursion walks through them all the same.
    if (object == GetGameObject() ||
        (parent != nullptr && parent->GetComponentInParent<VisibilityController>() == this)) {
      AddTarget(object);
    }
  }
  for (const auto& child : object->Children()) {
    // Skipping an inactive child skips its whole subtree, including descendants that are
    // themselves switched on.
    if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
    CollectBelow(child.get());
  }
}

void VisibilityController::AddTarget(engine::GameObject* object) {
  VisibilityTarget target;
  target.object = object;
  target.controller = object->GetComponent<VisibilityController>();
  target.renderer = object->GetComponent<engine::Renderer>();
  target.canvas = object->GetComponent<engine::Canvas>();
  targets_.push_back(std::move(target));
}

const std::string& VisibilityController::GetKey(const std::type_info& source) {
  // The first answer for a type is kept for the rest of the run. References into an unordered_map
  // survive later insertions, so the returned key stays valid.
  static auto* cache = new std::unordered_map<std::type_index, std::string>();
  auto it = cache->find(std::type_index(source));
  if (it != cache->end()) return it->second;
  std::string key;
  if (const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(std::type_index(source))) {
    key = type->Name();
  } else {
    // The game's classes were written without a namespace; their keys are the plain names.
    key = engine::DemangledName(source);
    size_t colon = key.rfind("::");
    if (colon != std::string::npos) key.erase(0, colon + 2);
  }
  return cache->emplace(std::type_index(source), std::move(key)).first->second;
}

void VisibilityController::RegisterKey(const std::type_info& source, bool savable) {
  RegisterKeyName(GetKey(source), savable);
}

void VisibilityController::RegisterKeyName(const std::string& key, bool savable) {
  // emplace leaves an existing entry alone, so the first registration decides. A key that Hide had
  // to register as savable stays savable even if its owner later registers it with false.
  KnownKeys().emplace(key, savable);
}

bool VisibilityController::IsReasonName(std::string_view key) {
  for (VisibilityReason reason : kVisibilityReasons)
    if (VisibilityReasonName(reason) == key) return true;
  return false;
}

bool VisibilityController::IsKnownKey(std::string_view key) {
  return KnownKeys().find(key) != KnownKeys().end();
}

bool VisibilityController::IsSavableKey(std::string_view key) {
  auto it = KnownKeys().find(key);
  return it == KnownKeys().end() || it->second;
}

std::unique_ptr<SavedState> VisibilityController::CreateSavedState() {
  return std::make_unique<VisibilityControllerState>();
}

void VisibilityController::SaveState(SavedState& state) {
  auto& record = static_cast<VisibilityControllerState&>(state);
  const std::string script = ScriptReasonName();
  for (const std::string& key : hidden_keys_) {
    // Reason names are judged before the key table is asked: "Script" follows
    // save_script_visibility_, and other reasons are always written. Any other key follows its
    // registered flag, which keeps kParentKey out of the record.
    bool saved = IsReasonName(key) ? (key != script || save_script_visibility_) : IsSavableKey(key);
    if (saved) record.hidden_keys.push_back(key);
  }
  // Shown keys are listed as well so that a load can remove a savable key that was added after the
  // save. Without them it could only add keys.
  for (const auto& [key, savable] : KnownKeys())
    if (savable && !IsHidden(key)) record.shown_keys.push_back(key);
}

void VisibilityController::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const VisibilityControllerState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning("The saved visibility record has no keys; the visibility is kept",
                         GetGameObject());
    return;
  }
  if (!started_) loaded_before_start_ = true;
  // The start-up hiding is undone before the saved keys apply.
  for (VisibilityReason reason : kVisibilityReasons) {
    int bits = static_cast<int>(reason);
    if ((initial_hidden_reasons_ & bits) == bits) Show(std::string(VisibilityReasonName(reason)));
  }
  // The list is edited directly rather than through Hide and Show, so a saved key that is not
  // registered logs no error and the targets are switched once for both lists. Keys in neither
  // list, such as kParentKey, keep their present state.
  for (const std::string& key : record->hidden_keys)
    if (!IsHidden(key)) hidden_keys_.push_back(key);
  for (const std::string& key : record->shown_keys) std::erase(hidden_keys_, key);
  Refresh();
}

void VisibilityController::RegisterType(engine::TypeBuilder<VisibilityController>& t) {
  t.Base<SaveableBehaviour>()
      .Field("ExcludeFromSave", &VisibilityController::exclude_from_save_)
      .Field("InitialHiddenReasons", &VisibilityController::initial_hidden_reasons_)
      .Field("SaveScriptVisibility", &VisibilityController::save_script_visibility_)
      .Field("IncludeChildren", &VisibilityController::include_children_)
      .Field("FollowParent", &VisibilityController::follow_parent_);
}

}  // namespace cindral
