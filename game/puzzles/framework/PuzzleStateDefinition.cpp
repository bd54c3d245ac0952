/*
 * Builds the suggested name for a new definition asset and registers the default state beside the
 * fields of the base type.
 */
#include "game/puzzles/framework/PuzzleStateDefinition.h"

#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cindral {

namespace {
constexpr const char* kAssetPrefix = "PSD_";
constexpr const char* kAssetSeparator = "_";
// Dropped from type names, which all begin with it.
constexpr const char* kTypeNamePart = "PuzzleItem";
}  // namespace

std::string PuzzleStateDefinition::DefaultAssetName(const engine::Component* component) {
  if (!engine::IsAlive(component)) return kAssetPrefix;
  std::string type = component->TypeName();
  // The part is cut out wherever it is first found: a type PuzzleItemFreeRotate on the object Dial
  // gives PSD_Dial_FreeRotate. A type without it is kept whole.
  size_t part = type.find(kTypeNamePart);
  if (part != std::string::npos) type.erase(part, std::char_traits<char>::length(kTypeNamePart));
  return engine::Str(kAssetPrefix, component->GetGameObject()->Name(), kAssetSeparator, type);
}

void PuzzleStateDefinition::RegisterType(engine::TypeBuilder<PuzzleStateDefinition>& t) {
  // This string is the field name the asset files use, so renaming it orphans their values.
  t.Base<CrossSceneReference>().Field("DefaultState", &PuzzleStateDefinition::default_state_);
}

}  // namespace cindral
