#pragma once

#include "engine/text/TextBase.h"

namespace engine {

// Text of the text kit placed in the world (drawn by its own mesh, not by a canvas). It takes
// no raycasts by default.
class WorldText : public TextBase {
 public:
  WorldText();
  static void RegisterType(TypeBuilder<WorldText>& t);
};

}  // namespace engine
