#include "app/FixupCommand.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/RegisterLevelTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/meshes/HierarchyFixup.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;
using nlohmann::json;

// A prefab file holds one object entry, bare or as the only object of a scene file.
bool BuildPrefab(engine::Scene& holder, const std::string& resource) {
  auto* asset = engine::Resources::Load<engine::TextAsset>(resource);
  if (asset == nullptr) {
    Log::Error(Str("No prefab resource '", resource, "'"));
    return false;
  }
  json j = json::parse(asset->Text(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error(Str("The prefab resource '", resource, "' is not a JSON object"));
    return false;
  }
  if (!j.contains("objects")) j = json{{"objects", json::array({j})}};
  if (!j["objects"].is_array() || j["objects"].size() != 1) {
    Log::Error(Str("The prefab resource '", resource, "' must hold exactly one object"));
    return false;
  }
  j["objects"][0]["active"] = true;
  return engine::SceneFile::Build(holder, j, resource) && holder.RootCount() == 1;
}

int Fix(const FixupOptions& options, const fs::path& scene_path, json& file) {
  engine::SceneSystem& scenes = engine::World::Current()->Scenes();
  std::string name = file.contains("name") && file["name"].is_string()
                         ? file["name"].get<std::string>()
                         : scene_path.stem().stem().string();
  engine::Scene* scene = scenes.CreateEditingScene(name);
  if (!engine::SceneFile::Build(*scene, file, scene_path.string())) return FixupCommand::kUnusable;

  engine::Scene* prefab_holder = scenes.CreateEditingScene("fixup prefab");
  if (!BuildPrefab(*prefab_holder, options.prefab)) return FixupCommand::kUnusable;

  std::vector<engine::Ref<engine::GameObject>> targets;
  for (const std::string& path : options.targets) {
    engine::GameObject* target = scene->FindByPath(path);
    if (target == nullptr) {
      Log::Error(Str("No object at '", path, "' in ", scene_path.string()));
      return FixupCommand::kUnusable;
    }
    targets.emplace_back(target);
  }
  if (targets.empty()) {
    Log::Error("Nothing to replace: name at least one --target");
    return FixupCommand::kUnusable;
  }
  engine::GameObject* reference_root = nullptr;
  if (!options.reference_root.empty()) {
    reference_root = scene->FindByPath(options.reference_root);
    if (reference_root == nullptr) {
      Log::Error(Str("No object at '", options.reference_root, "' in ", scene_path.string()));
      return FixupCommand::kUnusable;
    }
  }

  engine::Scene* tool_scene = scenes.CreateEditingScene("fixup tool");
  engine::GameObject* tool_object = engine::GameObject::CreateIn(tool_scene, "HierarchyFixup");
  auto* fixup = tool_object->AddComponent<HierarchyFixup>();
  fixup->SetPrefab(prefab_holder->GetRootGameObjects().front());
  fixup->SetTargets(std::move(targets));
  fixup->SetFixReferences(options.fix_references);
  fixup->SetReferenceRoot(reference_root);
  fixup->ReplaceAll();
  if (fixup->FailedCount() > 0) {
    Log::Error(Str(fixup->FailedCount(), " of ", options.targets.size(), " replacements failed; ",
                   scene_path.string(), " is left as it was"));
    return FixupCommand::kReplacementFailed;
  }

  // Everything else the file holds stays as written.
  file["objects"] = engine::SceneFile::Write(*scene)["objects"];
  if (!engine::FileUtil::WriteFileAtomic(scene_path.string(), file.dump(2) + "\n"))
    return FixupCommand::kUnusable;
  Log::Info(Str("Replaced ", fixup->ReplacedCount(), " objects in ", scene_path.string()));
  return FixupCommand::kWritten;
}

}  // namespace

int FixupCommand::Run(const FixupOptions& options) {
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  RegisterGameTypes(engine::TypeRegistry::Global());
  RegisterLevelTypes(engine::TypeRegistry::Global());

  std::error_code ec;
  fs::path scene_path = fs::absolute(options.scene_file, ec);
  std::string text;
  if (ec || !engine::FileUtil::ReadFile(scene_path.string(), text)) {
    Log::Error(Str("Cannot read the scene file '", options.scene_file, "'"));
    return kUnusable;
  }
  json file = json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    Log::Error(Str(options.scene_file, ": the scene file is not a JSON object"));
    return kUnusable;
  }

  // A world of its own with nothing persistent: the tool reads resources and one scene file.
  fs::path scratch = fs::temp_directory_path(ec) / Str("cindral-fixup-", ::getpid());
  engine::WorldSettings settings;
  settings.persistent_data_path = scratch.string();
  settings.resources_path = options.resources_dir.empty()
                                ? (scene_path.parent_path() / "resources").string()
                                : options.resources_dir;
  int result = kUnusable;
  {
    engine::World world(settings);
    result = Fix(options, scene_path, file);
  }
  fs::remove_all(scratch, ec);
  return result;
}

}  // namespace cindral::app
