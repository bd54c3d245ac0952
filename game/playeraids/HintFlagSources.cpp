/*
 * Explains why a hint could never become a candidate, by looking for a component able to set its
 * puzzle flag. WhyNeverFlagged first goes through the object's own components, then through the
 * fields by which machines in the world name a component of that object; the first match ends the
 * search with an empty string. Types and fields are looked up in the TypeRegistry, and
 * unregistered ones are passed over.
 */
#include "game/playeraids/HintFlagSources.h"

#include <algorithm>
#include <iterator>
#include <typeindex>

#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

// typeid of the reference gives the component's dynamic type, so a derived component is found as
// itself and not as its base.
const engine::TypeInfo* InfoOf(const engine::Component& component) {
  return engine::TypeRegistry::Global().Find(std::type_index(typeid(component)));
}

}  // namespace

bool HintFlagSources::FlagsOwnObject(const std::string& type) {
  const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
  return std::any_of(std::begin(kOwnObjectKinds), std::end(kOwnObjectKinds), [&](const char* kind) {
    // The name match works for unregistered types too; IsA adds types derived from a listed kind.
    return type == kind || (info != nullptr && info->IsA(kind));
  });
}

std::string HintFlagSources::WhyNeverFlagged(const engine::GameObject& object) {
  std::string kinds;
  for (const auto& component : object.Components()) {
    const engine::TypeInfo* info = InfoOf(*component);
    if (info == nullptr) continue;
    if (FlagsOwnObject(info->Name())) return std::string();
    if (info->Name() != "Transform") kinds += (kinds.empty() ? "" : ", ") + info->Name();
  }
  // A machine elsewhere that names one of the object's components.
  for (const NamingField& naming : kNamingFields) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(naming.type);
    const engine::FieldInfo* field = type != nullptr ? type->FindField(naming.field) : nullptr;
    if (field == nullptr || !field->get) continue;
    bool named = false;
    engine::ForEachGameObject([&](engine::GameObject* each) {
      // The walk has no early end, so once a match is found the remaining objects are skipped
      // here.
      if (named) return;
      for (const auto& component : each->Components()) {
        const engine::TypeInfo* info = InfoOf(*component);
        if (info == nullptr || !info->IsA(type)) continue;
        auto* target = dynamic_cast<engine::Component*>(field->get(*component).AsObject());
        if (target != nullptr && target->GetGameObject() == &object) named = true;
      }
    });
    if (named) return std::string();
  }
  return kinds.empty()
             ? std::string("its object carries nothing that sets a puzzle flag")
             : engine::Str("its object carries only ", kinds, ", nothing that sets a puzzle flag");
}

}  // namespace cindral
