/*
 * Registers a layer's two strings as fields; its texture and name cache stay unregistered.
 */
#include "game/platform/ImageSequenceLayer.h"

namespace cindral {

void ImageSequenceLayer::RegisterStruct(engine::StructBuilder<ImageSequenceLayer>& b) {
  b.Field("baseName", &ImageSequenceLayer::base_name)
      .Field("property", &ImageSequenceLayer::property);
}

}  // namespace cindral
