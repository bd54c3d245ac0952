#include "app/TypesCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/World.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::FieldKind;
using engine::FieldType;
using engine::Str;
using engine::TypeInfo;

namespace {

std::string Anchor(const std::string& name) { return engine::ToLower(name); }

std::string KindText(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::kEnum: {
      const engine::EnumInfo* info = engine::FindEnumInfo(type.enum_type);
      if (info == nullptr || info->values.empty()) return "enum (a number)";
      std::vector<std::string> names;
      for (const auto& [name, value] : info->values) names.push_back(Str(name, "=", value));
      return Str("enum: ", engine::Join(names, ", "));
    }
    case FieldKind::kObjectRef: {
      const TypeInfo* target = engine::TypeRegistry::Global().Find(type.ref_type);
      return target != nullptr ? Str("reference to ", target->Name()) : "reference";
    }
    case FieldKind::kList:
      return type.element != nullptr ? Str("list of ", KindText(*type.element)) : "list";
    case FieldKind::kStruct: {
      if (type.struct_info == nullptr) return "struct";
      std::vector<std::string> members;
      for (const auto& f : type.struct_info->fields)
        members.push_back(Str(f.name, ": ", KindText(f.type)));
      return Str(type.struct_info->name, " {", engine::Join(members, "; "), "}");
    }
    default:
      return engine::FieldKindName(type.kind);
  }
}

// A table cell holds no bar and no line break.
std::string Cell(const std::string& text) {
  return engine::ReplaceAll(engine::ReplaceAll(text, "|", "\\|"), "\n", " ");
}

std::string DefaultText(const nlohmann::json& value) {
  if (value.is_null()) return "none";
  std::string text = value.dump();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return Str("`", text, "`");
}

}  // namespace

std::string TypesCommand::Reference() {
  Player::RegisterTypes();
  // A world of its own, so that components can be made to read their defaults.
  std::error_code ec;
  fs::path scratch = fs::temp_directory_path(ec) / Str("cindral-types-", ::getpid());
  engine::WorldSettings settings;
  settings.persistent_data_path = scratch.string();
  std::string out;
  {
    engine::World world(settings);
    const TypeInfo* component = engine::TypeRegistry::Global().Find<engine::Component>();
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : engine::TypeRegistry::Global().All())
      if (component != nullptr && type->IsA(component)) types.push_back(type);
    std::sort(types.begin(), types.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->Name() < b->Name(); });

    out += "# Component reference\n\n";
    out += Str("Generated from the type registry by `cindral types --out ", kReferenceFile,
               "`; a test fails when this file is out of date. It lists the ", types.size(),
               " component types a scene file can name in an object's `components` (see the "
               "README's scene-file format), each with its own fields in registration order; a "
               "type also has the fields of its base. A field's default is its value in a new "
               "component; `none` is an empty reference. Abstract types are bases only.\n\n");
    out += "References are written as a hierarchy path (`/Root/Child`), a path and a component "
           "type (`/Root/Child#Face`) or a resource path for assets. Enums take a name or a "
           "number.\n\n";
    engine::ReferenceCodec codec;
    codec.write = [](const engine::Object*) { return std::string(); };
    for (const TypeInfo* type : types) {
      out += Str("## ", type->Name(), "\n\n");
      std::vector<std::string> facts;
      if (const TypeInfo* base = type->Base())
        facts.push_back(Str("Base: [", base->Name(), "](#", Anchor(base->Name()), ")."));
      if (type->IsAbstract()) facts.push_back("Abstract.");
      if (!type->Description().empty()) facts.push_back(Cell(type->Description()));
      if (!facts.empty()) out += engine::Join(facts, " ") + "\n\n";

      std::vector<const engine::FieldInfo*> fields;
      for (const engine::FieldInfo& f : type->OwnFields())
        if (f.IsSerialized()) fields.push_back(&f);
      if (fields.empty()) {
        out += "No fields of its own.\n\n";
        continue;
      }
      std::unique_ptr<engine::Object> instance = type->Create();
      out += "| field | kind | default |\n|---|---|---|\n";
      for (const engine::FieldInfo* f : fields) {
        std::string value = "";
        if (instance != nullptr)
          value = DefaultText(engine::VariantToJson(f->get(*instance), f->type, codec));
        out += Str("| `", f->name, "` | ", Cell(KindText(f->type)), " | ", Cell(value), " |\n");
      }
      out += "\n";
    }
  }
  fs::remove_all(scratch, ec);
  return out;
}

int TypesCommand::Run(const TypesOptions& options) {
  std::string text = Reference();
  if (options.out_file.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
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
