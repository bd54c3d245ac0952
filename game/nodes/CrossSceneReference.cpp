/*
 * Builds the keys and hierarchy paths by which an asset and a live component are matched. The
 * asset takes its object name from the end of a stored path and the component from the object
 * itself, but both go through MakeKey, so the two keys cannot differ in format.
 */
#include "game/nodes/CrossSceneReference.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace cindral {

const std::string& CrossSceneReference::Key() const {
  // Empty means not computed yet. A computed key holds at least the separator, so it is never
  // mistaken for that.
  if (key_.empty()) key_ = MakeKey(scene_name_, GetObjectName());
  return key_;
}

std::string CrossSceneReference::GetObjectName() const {
  size_t last = object_path_.rfind(kPathSeparator);
  if (last == std::string::npos) return object_path_;
  // A trailing separator gives an empty name: for "/Hall/" the substring starts at the string's
  // end, which substr allows.
  return object_path_.substr(last + 1);
}

std::string CrossSceneReference::MakeKey(std::string_view scene_name,
                                         std::string_view object_name) {
  return engine::Str(scene_name, kKeySeparator, object_name);
}

std::string CrossSceneReference::KeyOf(const engine::Component* component) {
  if (!engine::IsAlive(component)) {
    engine::Log::Error("Cross-scene key asked of a missing component");
    return std::string();
  }
  const engine::GameObject* object = component->GetGameObject();
  const engine::Scene* scene = object->GetScene();
  return MakeKey(scene != nullptr ? scene->Name() : std::string(), object->Name());
}

std::string CrossSceneReference::BuildPath(const engine::Component* component) {
  if (!engine::IsAlive(component)) return kMissingPath;
  std::string path;
  // Walks from the object up to its root, putting each name in front: "/Lid" first, then
  // "/Desk/Lid".
  for (const engine::GameObject* o = component->GetGameObject(); o != nullptr; o = o->Parent())
    path.insert(0, engine::Str(kPathSeparator, o->Name()));
  return path;
}

void CrossSceneReference::RegisterType(engine::TypeBuilder<CrossSceneReference>& t) {
  t.Field("SceneName", &CrossSceneReference::scene_name_)
      .Field("ObjectPath", &CrossSceneReference::object_path_);
}

}  // namespace cindral
