#pragma once

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"

namespace cindral {

// A level-building tool with no run-time caller: replaces scene objects by fresh copies of a
// prefab, keeping what was set up on them (components and their fields, children matched by
// name, the layer), then points every reference that named a replaced object or one of its
// components at its replacement. It destroys at once and copies every registered field, so
// it is meant for scenes being edited, never woken (see `cindral fixup`).
class HierarchyFixup : public engine::Behaviour {
 public:
  // Children with this tag are kept even when the prefab has no child of their name: an empty
  // object takes their place (their own components are then copied onto it).
  static constexpr const char* kKeepTag = "KeepOnReplace";

  // A replacement that cannot be completed; the original stays.
  class FixupError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Replaces Target and every entry of Targets (the entries become the replacements).
  void ReplaceAll();
  // The replacement of o, or o itself when the replacement failed. Without o, a copy of the
  // prefab under this object. Null when there is no prefab.
  engine::GameObject* Replace(engine::GameObject* o);

  int ReplacedCount() const { return replaced_; }
  int FailedCount() const { return failed_; }

  // A reference that will be empty once the old objects are gone: it was not repaired, or what
  // it named has no counterpart in the replacement.
  struct LostReference {
    std::string holder;  // "/Level/Switch#ColliderToggle field 'targets[1]'"
    std::string target;  // "/Level/LampA/Extra" or "/Level/LampA/Extra#ColliderToggle"
    bool dropped = false;  // the target has no counterpart
  };
  // Since the last ReplaceAll: the old objects that no object of a replacement stands for
  // (their components go with them), and the references left empty.
  const std::vector<std::string>& Dropped() const { return dropped_; }
  const std::vector<LostReference>& LostReferences() const { return lost_; }

  engine::GameObject* Prefab() const { return prefab_.Get(); }
  void SetPrefab(engine::GameObject* prefab) { prefab_ = prefab; }
  engine::GameObject* Target() const { return target_.Get(); }
  void SetTarget(engine::GameObject* target) { target_ = target; }
  const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return targets_; }
  void SetTargets(std::vector<engine::Ref<engine::GameObject>> targets) {
    targets_ = std::move(targets);
  }
  bool FixReferences() const { return fix_references_; }
  void SetFixReferences(bool fix) { fix_references_ = fix; }
  engine::GameObject* ReferenceRoot() const { return reference_root_.Get(); }
  void SetReferenceRoot(engine::GameObject* root) { reference_root_ = root; }

  static void RegisterType(engine::TypeBuilder<HierarchyFixup>& t);

 private:
  void MakeTaggedChildren(engine::GameObject* from, engine::GameObject* to);
  void CopyHierarchy(engine::GameObject* from, engine::GameObject* to);
  void CopyComponent(engine::Component* c, engine::GameObject* to, int nth);
  void RecordLosses(engine::GameObject* old);
  void RepairAll(engine::GameObject* replaced);
  void Repair(engine::GameObject* object);

  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<engine::GameObject> target_;
  std::vector<engine::Ref<engine::GameObject>> targets_;
  bool fix_references_ = true;
  engine::Ref<engine::GameObject> reference_root_;

  engine::ReferenceMap map_;
  std::unordered_set<const engine::Object*> visited_;
  int replaced_ = 0;
  int failed_ = 0;
  std::vector<std::string> dropped_;
  std::vector<LostReference> lost_;
};

}  // namespace cindral
