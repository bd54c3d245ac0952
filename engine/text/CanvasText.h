#pragma once

#include "engine/text/TextBase.h"

namespace engine {

// Text of the text kit drawn by a canvas, like the interface's other graphics.
class CanvasText : public TextBase {
 public:
  static void RegisterType(TypeBuilder<CanvasText>& t);
};

}  // namespace engine
