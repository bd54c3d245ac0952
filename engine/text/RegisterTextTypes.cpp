/*
 * Enters the text kit's component types in a type registry under their names, the shared TextBase
 * ahead of the world and canvas texts built on it.
 */
#include "engine/text/RegisterTextTypes.h"

#include "engine/text/CanvasText.h"
#include "engine/text/TextBase.h"
#include "engine/text/TextInputField.h"
#include "engine/text/WorldText.h"

namespace engine {

void RegisterTextTypes(TypeRegistry& registry) {
  registry.Register<TextBase>("TextBase");
  registry.Register<WorldText>("WorldText");
  registry.Register<CanvasText>("CanvasText");
  registry.Register<TextInputField>("TextInputField");
}

}  // namespace engine
