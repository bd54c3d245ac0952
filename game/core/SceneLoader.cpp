#include "game/core/SceneLoader.h"

#include "engine/base/Ref.h"

namespace cindral {

namespace {
engine::Ref<SceneLoader> g_instance;
}

SceneLoader* SceneLoader::Instance() { return g_instance.Get(); }

void SceneLoader::Awake() { g_instance = this; }

void SceneLoader::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void SceneLoader::RegisterType(engine::TypeBuilder<SceneLoader>& t) {
  t.Base<engine::Behaviour>().Field("directStart", &SceneLoader::direct_start_);
}

}  // namespace cindral
