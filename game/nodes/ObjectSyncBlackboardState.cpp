/*
 * Converts the blackboard's tables to and from XML by way of nested Variant maps, leaving the
 * element format to VariantXml. Reading checks the outer map, each object's table and each value
 * in turn, and a fault costs no more than the level it is found at.
 */
#include "game/nodes/ObjectSyncBlackboardState.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/save/VariantXml.h"

namespace cindral {

using engine::Variant;

// Also used by ObjectSyncBlackboard::Set, so live and loaded values pass the same test.
bool ObjectSyncBlackboardTables::IsValueKind(Variant::Kind kind) {
  switch (kind) {
    case Variant::Kind::kBool:
    case Variant::Kind::kInt:
    case Variant::Kind::kFloat:
    case Variant::Kind::kString:
    case Variant::Kind::kVector3:
    case Variant::Kind::kQuaternion:
      return true;
    default:
      return false;
  }
}

void ObjectSyncBlackboardTables::WriteXml(pugi::xml_node node) const {
  engine::VariantMap tables;
  for (const auto& [object, entry] : by_object) {
    engine::VariantMap variables;
    for (const auto& [name, value] : entry.variables) variables.emplace_back(name, value);
    tables.emplace_back(object, Variant(std::move(variables)));
  }
  VariantXml::Write(node, Variant(std::move(tables)));
}

bool ObjectSyncBlackboardTables::ReadXml(const pugi::xml_node& node) {
  // Text or comment nodes may come before the map, so the loop below moves on to the first real
  // element.
  pugi::xml_node element = node.first_child();
  while (element && element.type() != pugi::node_element) element = element.next_sibling();
  Variant value;
  std::string error;
  if (!element || !VariantXml::Read(element, value, &error)) return false;
  const engine::VariantMap* tables = value.AsMap();
  if (tables == nullptr) return false;
  // Cleared after the last check that can fail, so a read that returns false keeps the earlier
  // contents.
  by_object.clear();
  for (const auto& [object, variables] : *tables) {
    // Created before the check below, so a malformed table still appears under its name, but
    // empty.
    ObjectSyncBlackboardEntry& entry = by_object[object];
    const engine::VariantMap* map = variables.AsMap();
    if (map == nullptr) {
      engine::Log::Warning(
          engine::Str("The saved blackboard table of ", object, " is not a table; it is empty"));
      continue;
    }
    for (const auto& [name, item] : *map) {
      if (!IsValueKind(item.GetKind())) {
        engine::Log::Warning(engine::Str("The saved blackboard variable ", name, " of ", object,
                                         " holds no blackboard value; it is skipped"));
        continue;
      }
      entry.variables[name] = item;
    }
  }
  return true;
}

}  // namespace cindral
