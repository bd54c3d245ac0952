#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/save/SavedState.h"

namespace engine {
class Scene;
}

namespace cindral {

// Base of every component whose state survives in a save file. While the game plays it is
// registered with the save manager from its wake to its destruction. Its marked fields, the
// registry's save fields (t.SaveField("name", &T::member_) in RegisterType), are captured and
// restored automatically; state they cannot express goes through CreateSavedState, SaveState
// and LoadState. Capture runs SaveState before the marked fields are filled; restore applies
// the marked fields before LoadState.
//
// Object references are stored as hierarchy paths ("/Root/Child"), component references as the
// path, "#" and the registered type name ("/Lamp/Bulb#LightPresetBlender"), and a missing one
// as kNullPath. A subclass that overrides Awake or OnDestroy calls the base's.
class SaveableBehaviour : public engine::Behaviour {
 public:
  // Stands for a missing object; every hierarchy path begins with "/".
  static constexpr const char* kNullPath = "null";

  void Awake() override;
  void OnDestroy() override;

  // False keeps the component out of registration and out of every capture.
  virtual bool ShouldSave() const { return true; }
  // A new record to fill; a subclass with extra data returns its own record type.
  virtual std::unique_ptr<SavedState> CreateSavedState();
  // Copies extra data into the record (the names are set, the pairs not yet).
  virtual void SaveState(SavedState& state) {}
  // Applies extra data (the marked fields are already restored). version: of the scene record.
  virtual void LoadState(const SavedState& state, int version) {}

  // The component's record: names, SaveState, then the marked fields.
  std::unique_ptr<SavedState> CaptureState();
  // Writes the record's pairs back into the fields of the same names (marked or not). References
  // are looked up in this component's scene first. Pairs without a field, or whose value does
  // not fit the field, are skipped.
  void RestoreMarkedFields(const SavedState& state);

  // Position in the scene's capture and restore order; lower first.
  int LoadOrder() const { return load_order_; }
  void SetLoadOrder(int order) { load_order_ = order; }

  // Object name + type name: identifies the component within its scene.
  std::string SaveKey() const;
  static std::string KeyOfState(const SavedState& state);

  static std::string GetHierarchyPath(const engine::GameObject* object);
  static std::string GetComponentPath(const engine::Component* component);
  // The active object at an absolute hierarchy path; null for the null marker or none.
  static engine::GameObject* FindByPath(const std::string& path);
  // The same, looking in `first` before the other loaded scenes.
  static engine::GameObject* FindByPath(const std::string& path, const engine::Scene* first);
  // The component of the path's type on the object of its path; null when either is missing.
  static engine::Component* FindComponentByPath(const std::string& path,
                                                const engine::Scene* first = nullptr);
  static bool IsNullPath(const std::string& path);

  // The saved fields of a registered class, base fields first (cached per class).
  static const std::vector<const engine::FieldInfo*>& MarkedFields(const engine::TypeInfo* type);

  static void RegisterType(engine::TypeBuilder<SaveableBehaviour>& t);

 private:
  int load_order_ = 1;
  const std::vector<const engine::FieldInfo*>* marked_fields_ = nullptr;
};

}  // namespace cindral
