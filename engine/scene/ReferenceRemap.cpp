/*
 * Rebuilds a value with its object references exchanged through a map, recursing through nested
 * lists and maps and leaving the input untouched.
 */
#include "engine/scene/ReferenceRemap.h"

#include <utility>

namespace engine {

Variant RemapReferences(const Variant& v, const ReferenceMap& map) {
  if (v.GetKind() == Variant::Kind::kObject) {
    auto it = map.find(v.AsObject());
    // A reference the map lacks is kept, so links to objects outside the mapped set survive.
    return it != map.end() ? Variant(it->second) : v;
  }
  if (const VariantList* list = v.AsList()) {
    VariantList out;
    out.reserve(list->size());
    for (const auto& item : *list) out.push_back(RemapReferences(item, map));
    return Variant(std::move(out));
  }
  if (const VariantMap* m = v.AsMap()) {
    VariantMap out;
    for (const auto& [k, item] : *m) out.emplace_back(k, RemapReferences(item, map));
    return Variant(std::move(out));
  }
  return v;
}

}  // namespace engine
