/*
 * Registers CanvasText with TextBase as its base, adding nothing more.
 */
#include "engine/text/CanvasText.h"

namespace engine {

void CanvasText::RegisterType(TypeBuilder<CanvasText>& t) { t.Base<TextBase>(); }

}  // namespace engine
