/*
 * Builds the globe graph and passes its ownership to the component base.
 */
#include "game/levels/curiosity/CUR_GlobeComponent.h"

#include <memory>

namespace cindral::levels {

CUR_GlobeComponent::CUR_GlobeComponent() : engine::GraphComponent(std::make_unique<CUR_Globe>()) {}

}  // namespace cindral::levels
