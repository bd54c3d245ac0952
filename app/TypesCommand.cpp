/*
 * Renders the registered component types as a Markdown reference and writes it to standard output
 * or to a file. Reference gathers the types from the registry, creates instances of them in a
 * temporary world and turns their serialized fields into table rows: KindText words a field's type
 * and DefaultText its value, both through JsonText. Purposes and header paths come from kPurposes,
 * a compiled-in table that FindPurpose searches by type name. Types are registered before the
 * registry is asked for anything, and the text is complete before Run writes any of it.
 */
#include "app/TypesCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::FieldKind;
using engine::FieldType;
using engine::Str;
using engine::TypeInfo;

namespace {

// The index and the base links both take their target from here, so they must match the ids a
// Markdown renderer gives the "## Name" headings, which are in lower case.
std::string Anchor(const std::string& name) { return engine::ToLower(name); }

// A registered struct by the name the reference gives it: the class without its namespaces, a
// nested one after the class it is in ("CogTrain.Link").
std::string StructName(const std::string& cpp_name) {
  // Splits at each "::" and drops lower-case parts only while no class has been kept yet:
  // "cindral::CogTrain::Link" loses "cindral", keeps "CogTrain" and "Link", and gives
  // "CogTrain.Link". A lower-case part after a class stays.
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= cpp_name.size()) {
    size_t colons = cpp_name.find("::", start);
    if (colons == std::string::npos) colons = cpp_name.size();
    std::string part = cpp_name.substr(start, colons - start);
    // Namespaces are lower case; classes are not.
    if (!part.empty() && !(parts.empty() && std::islower(static_cast<unsigned char>(part[0]))))
      parts.push_back(std::move(part));
    // After the last part `colons` is the size of the name, so this steps past the end and stops
    // the loop.
    start = colons + 2;
  }
  // A name made only of lower-case parts leaves nothing, so it is returned in full rather than as
  // an empty string.
  return parts.empty() ? cpp_name : engine::Join(parts, ".");
}

// Declared ahead because KindText shows member defaults with it, while its definition comes after.
std::string JsonText(const nlohmann::json& value, const FieldType* type);

// `item` is the value a new list item starts from, when the kind is (within) a list's element:
// a struct's members then show it, since what a file leaves out of an item keeps it. A struct
// field of the component itself keeps the component's own, which its default shows.
std::string KindText(const FieldType& type, const engine::ReferenceCodec& codec,
                     const engine::Variant* item = nullptr) {
  switch (type.kind) {
    case FieldKind::kEnum: {
      const engine::EnumInfo* info = engine::FindEnumInfo(type.enum_type);
      // An enum with no registered names can only be described by its number.
      if (info == nullptr || info->values.empty()) return "enum (a number)";
      std::vector<std::string> names;
      for (const auto& [name, value] : info->values) names.push_back(Str(name, "=", value));
      return Str("enum: ", engine::Join(names, ", "));
    }
    case FieldKind::kObjectRef: {
      const TypeInfo* target = engine::TypeRegistry::Global().Find(type.ref_type);
      return target != nullptr ? Str("reference to ", target->Name()) : "reference";
    }
    case FieldKind::kList: {
      if (type.element == nullptr) return "list";
      const FieldType& element = *type.element;
      // Without a defaults function there is no fresh item to read, so the members are listed by
      // kind alone.
      if (element.kind != FieldKind::kStruct || element.struct_info == nullptr ||
          element.struct_info->defaults == nullptr)
        return Str("list of ", KindText(element, codec));
      // Held in a local because the nested call looks up pointers into it; it has to live until
      // that call returns.
      const engine::Variant fresh = element.struct_info->defaults();
      return Str("list of ", KindText(element, codec, &fresh));
    }
    case FieldKind::kStruct: {
      if (type.struct_info == nullptr) return "struct";
      std::vector<std::string> members;
      for (const auto& f : type.struct_info->fields) {
        // Null when no item was passed or the item lacks the member; either way the member shows
        // its kind without a default.
        const engine::Variant* value = item != nullptr ? item->Find(f.name) : nullptr;
        std::string member = Str(f.name, ": ", KindText(f.type, codec, value));
        // A struct member's own members show theirs.
        if (value != nullptr && f.type.kind != FieldKind::kStruct) {
          nlohmann::json shown = engine::VariantToJson(*value, f.type, codec);
          member += shown.is_null() ? " = none" : Str(" = `", JsonText(shown, &f.type), "`");
        }
        // For a struct with members `a` and `b`, the joined result has the form "Name {a: kind =
        // `1`; b: kind = `2`}".
        members.push_back(std::move(member));
      }
      return Str(StructName(type.struct_info->name), " {", engine::Join(members, "; "), "}");
    }
    default:
      return engine::FieldKindName(type.kind);
  }
}

// A table cell holds no bar and no line break.
std::string Cell(const std::string& text) {
  // Both characters would break the row: a bare bar starts a new column and a line break ends the
  // row. Kind and default texts are returned raw, so they must pass through here before going into
  // a table.
  return engine::ReplaceAll(engine::ReplaceAll(text, "|", "\\|"), "\n", " ");
}

// JSON with a space after each separator, so that a long default wraps where it is shown, and a
// struct's members in their registered order, as its kind lists them.
std::string JsonText(const nlohmann::json& value, const FieldType* type) {
  if (value.is_array()) {
    // Null when the value is not known to be a list; structs inside then fall back to the order in
    // which the JSON object holds its keys.
    const FieldType* element =
        type != nullptr && type->kind == FieldKind::kList ? type->element.get() : nullptr;
    std::vector<std::string> items;
    for (const nlohmann::json& item : value) items.push_back(JsonText(item, element));
    return Str("[", engine::Join(items, ", "), "]");
  }
  if (value.is_object()) {
    std::vector<std::string> members;
    // Names already put out in registered order, so the second loop adds only the rest.
    // nlohmann::json iterates keys alphabetically: with `b` registered before `a`, the first loop
    // is what gives {"b": 1, "a": 2} instead of `a` first.
    std::set<std::string> written;
    if (type != nullptr && type->kind == FieldKind::kStruct && type->struct_info != nullptr) {
      for (const auto& f : type->struct_info->fields) {
        auto it = value.find(f.name);
        if (it == value.end()) continue;
        members.push_back(Str(nlohmann::json(f.name).dump(), ": ", JsonText(*it, &f.type)));
        written.insert(f.name);
      }
    }
    // Keys that the struct type does not register still appear, after the known ones, and with no
    // type to order what is inside them.
    for (const auto& [key, member] : value.items())
      if (written.count(key) == 0)
        members.push_back(Str(nlohmann::json(key).dump(), ": ", JsonText(member, nullptr)));
    return Str("{", engine::Join(members, ", "), "}");
  }
  // Scalars, and null within a list or struct, print as plain JSON, so strings keep their quotes
  // and escapes.
  return value.dump();
}

// The default whole: a long list or struct is never cut, or the reference would not say it.
std::string DefaultText(const nlohmann::json& value, const FieldType& type) {
  // Only a null as the whole value reads "none"; one nested in a list or struct is printed by
  // JsonText as null.
  if (value.is_null()) return "none";
  return Str("`", JsonText(value, &type), "`");
}

// Every object has a plain transform, and a scene file gives it as the object's "transform"
// key, never as a component entry (the scene reader warns about one).
constexpr const char* kTransformKeys =
    "Every object has one: a scene file gives it as the object's `transform` key, not as an "
    "entry of its `components` (such an entry is warned about, its fields read as the key's), "
    "with these keys:\n\n"
    "| key | kind | default |\n|---|---|---|\n"
    "| `position` | Vector3, the place in the parent | `[0.0, 0.0, 0.0]` |\n"
    "| `rotation` | Quaternion, `[x, y, z, w]` | `[0.0, 0.0, 0.0, 1.0]` |\n"
    "| `euler` | Vector3, the rotation in degrees (in place of `rotation`) | `[0.0, 0.0, 0.0]` |\n"
    "| `scale` | Vector3 | `[1.0, 1.0, 1.0]` |\n\n"
    "Animation curves name the same values as its fields `localPosition`, `localRotation` and "
    "`localScale`.\n\n";

// The entries must be sorted by type name in plain byte order, because FindPurpose does a binary
// search over them.
const TypePurpose kPurposes[] = {
#include "app/TypePurposes.inc"
};

// Stands in for the folder in the index, so types without a purpose entry are grouped together
// instead of being dropped.
constexpr const char* kNoHeader = "(no header found)";

std::string Folder(const TypePurpose* purpose) {
  if (purpose == nullptr) return kNoHeader;
  // A header "game/items/Lever.h" gives "game/items"; the generic form keeps forward slashes on
  // any platform, so the text does not vary with it.
  return fs::path(purpose->header).parent_path().generic_string();
}

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const TypePurpose> TypesCommand::Purposes() { return kPurposes; }

// Returns a pointer into the static table, or null for a type it does not hold; callers must
// handle the null.
const TypePurpose* TypesCommand::FindPurpose(std::string_view type) {
  auto it = std::lower_bound(
      std::begin(kPurposes), std::end(kPurposes), type,
      [](const TypePurpose& p, std::string_view t) { return std::string_view(p.type) < t; });
  // lower_bound stops at the first entry not less than `type`, which may be another name: a search
  // for "Cog" can land on "CogTrain". Hence the equality check after the end check.
  return it != std::end(kPurposes) && std::string_view(it->type) == type ? &*it : nullptr;
}

std::string TypesCommand::Reference() {
  Player::RegisterTypes();
  // A world of its own, so that components can be made to read their defaults.
  std::error_code ec;
  // The process id keeps processes running at the same time out of each other's folder.
  fs::path scratch = fs::temp_directory_path(ec) / Str("cindral-types-", ::getpid());
  engine::WorldSettings settings;
  settings.persistent_data_path = scratch.string();
  std::string out;
  {
    // Scoped to the block so that the world is destroyed before its folder is removed below; `out`
    // is declared outside to outlive it.
    engine::World world(settings);
    const TypeInfo* component = engine::TypeRegistry::Global().Find<engine::Component>();
    std::vector<const TypeInfo*> types;
    // If the component base is not registered, the list stays empty and no type sections are
    // written.
    for (const TypeInfo* type : engine::TypeRegistry::Global().All())
      if (component != nullptr && type->IsA(component)) types.push_back(type);
    // Sorting by name makes the output independent of registration order, which a text compared
    // with a stored file needs. The index links and the lists of owners below inherit this order.
    std::sort(types.begin(), types.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->Name() < b->Name(); });

    out += "# Component reference\n\n";
    out += Str("Generated from the type registry by `cindral types --out ", kReferenceFile,
               "`; a test fails when this file is out of date. It lists the ", types.size(),
               " component types a scene file can name in an object's `components` (see the "
               "README's scene-file format), each with what it is for, its header, and its own "
               "fields in registration order; a type also has the fields of its base. The purpose "
               "is the first sentence of the comment above the class in its header, collected by "
               "`tools/type_purposes.py` into `app/TypePurposes.inc`. A field's default is its "
               "value in a new component, written whole; `none` is an empty reference. A list of "
               "structs gives each member's default after its kind: what an item of the list "
               "leaves out keeps that value. Abstract types are bases only; the defaults of their "
               "fields are those of the types built on them.\n\n");
    out += "References are written as a hierarchy path (`/Root/Child`), a path and a component "
           "type (`/Root/Child#Face`) or a resource path for assets. Enums take a name or a "
           "number.\n\n";

    out += "## Index by folder\n\n";
    std::map<std::string, std::vector<std::string>> by_folder;
    for (const TypeInfo* type : types)
      by_folder[Folder(FindPurpose(type->Name()))].push_back(
          Str("[", type->Name(), "](#", Anchor(type->Name()), ")"));
    for (const auto& [folder, links] : by_folder)
      out += Str("- `", folder, "`: ", engine::Join(links, ", "), "\n");
    out += "\n";

    engine::ReferenceCodec codec;
    // Answers an empty string for whatever object it is asked about, so no path from this
    // temporary world gets into the defaults.
    codec.write = [](const engine::Object*) { return std::string(); };
    const TypeInfo* plain_transform = engine::TypeRegistry::Global().Find<engine::Transform>();
    for (const TypeInfo* type : types) {
      out += Str("## ", type->Name(), "\n\n");
      const TypePurpose* purpose = FindPurpose(type->Name());
      out += purpose != nullptr ? Str(purpose->purpose, "\n\n")
                                : "No purpose: tools/type_purposes.py did not find its class.\n\n";
      std::vector<std::string> facts;
      if (const TypeInfo* base = type->Base())
        facts.push_back(Str("Base: [", base->Name(), "](#", Anchor(base->Name()), ")."));
      if (type->IsAbstract()) facts.push_back("Abstract.");
      if (purpose != nullptr) facts.push_back(Str("Header: `", purpose->header, "`."));
      if (const std::string& text = type->Description(); !text.empty())
        facts.push_back(Str("Editor description: ", text, text.ends_with('.') ? "" : "."));
      if (!facts.empty()) out += engine::Join(facts, " ") + "\n\n";
      // Compared by identity, so a type derived from the transform still gets an ordinary field
      // table.
      if (type == plain_transform) {
        out += kTransformKeys;
        continue;
      }

      std::vector<const engine::FieldInfo*> fields;
      // A type whose own fields are all unserialized is reported below as having none.
      for (const engine::FieldInfo& f : type->OwnFields())
        if (f.IsSerialized()) fields.push_back(&f);
      if (fields.empty()) {
        out += "No fields of its own.\n\n";
        continue;
      }
      // An abstract type has no instance of its own: its fields' defaults are read from the
      // concrete types built on it, and named by type where those differ.
      std::vector<std::pair<const TypeInfo*, std::unique_ptr<engine::Object>>> instances;
      // The instances live for one type's section only and so are gone before the world is. An
      // abstract type with nothing concrete built on it leaves the list empty, and its default
      // cells stay blank.
      if (!type->IsAbstract()) {
        instances.emplace_back(type, type->Create());
      } else {
        for (const TypeInfo* other : types)
          if (!other->IsAbstract() && other->IsA(type))
            instances.emplace_back(other, other->Create());
      }
      out += "| field | kind | default |\n|---|---|---|\n";
      for (const engine::FieldInfo* f : fields) {
        // Each distinct default text with the types that have it. A vector rather than a map keeps
        // the order of first appearance, which the stable sort below relies on for ties.
        std::vector<std::pair<std::string, std::vector<std::string>>> values;
        for (const auto& [owner, instance] : instances) {
          if (instance == nullptr) continue;
          // Values are grouped by their rendered text, so two that print alike count as the same
          // default.
          std::string value =
              DefaultText(engine::VariantToJson(f->get(*instance), f->type, codec), f->type);
          auto it = std::find_if(values.begin(), values.end(),
                                 [&](const auto& v) { return v.first == value; });
          if (it == values.end()) it = values.insert(values.end(), {value, {}});
          it->second.push_back(owner->Name());
        }
        // The most common value first; the others with the types that have them.
        std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
          return a.second.size() > b.second.size();
        });
        // If types A, B and C hold 1.0, 2.0 and 1.0, the cell reads "`1.0`, but `2.0` in B". With
        // a single value no type is named.
        std::string text = values.empty() ? "" : values.front().first;
        std::vector<std::string> others;
        for (size_t i = 1; i < values.size(); ++i)
          others.push_back(Str(values[i].first, " in ", engine::Join(values[i].second, ", ")));
        if (!others.empty()) text += Str(", but ", engine::Join(others, "; "));
        // No item is passed to KindText here: a struct field's values are already in the default
        // column.
        out +=
            Str("| `", f->name, "` | ", Cell(KindText(f->type, codec)), " | ", Cell(text), " |\n");
      }
      out += "\n";
    }
  }
  // The error code overload does not throw, so a folder that is absent or cannot be removed does
  // not lose the finished text.
  fs::remove_all(scratch, ec);
  return out;
}

// Returns kWritten or kUnwritable, and logs an error in the latter case.
int TypesCommand::Run(const TypesOptions& options) {
  std::string text = Reference();
  // An empty file name selects standard output. Success is not logged on this path, only a failed
  // write with its reason.
  if (options.out_file.empty()) {
    std::string why;
    if (!engine::FileUtil::WriteToStream(stdout, text, &why)) {
      engine::Log::Error(Str("Cannot write the reference to standard output (", why, ")"));
      return kUnwritable;
    }
    return kWritten;
  }
  if (!engine::FileUtil::WriteFileAtomic(options.out_file, text)) {
    engine::Log::Error(Str("Cannot write '", options.out_file, "'"));
    return kUnwritable;
  }
  engine::Log::Info(Str("Wrote the reference of the component types to ", options.out_file));
  return kWritten;
}

}  // namespace cindral::app
