#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace cindral {

// The localisation keys of the end panel's shares, as a data asset.
class GameCompleteShareTexts : public engine::Object {
 public:
  std::string share_title_key;
  std::string share_description_key;
  std::string tweet_key;

  static void RegisterType(engine::TypeBuilder<GameCompleteShareTexts>& t);
};

}  // namespace cindral
