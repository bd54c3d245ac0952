#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace cindral {

// A data asset of six texts describing a completed level; each starts with a placeholder of its
// own. Nothing in the game reads it yet.
class LevelCompleteInfo : public engine::Object {
 public:
  const std::string& Title() const { return title_; }
  const std::string& Subtitle() const { return subtitle_; }
  const std::string& Description() const { return description_; }
  const std::string& ShareText() const { return share_text_; }
  const std::string& ImageName() const { return image_name_; }
  const std::string& NextLevelName() const { return next_level_name_; }

  static void RegisterType(engine::TypeBuilder<LevelCompleteInfo>& t);

 private:
  std::string title_ = "Level title";
  std::string subtitle_ = "Level subtitle";
  std::string description_ = "Level description";
  std::string share_text_ = "Share text";
  std::string image_name_ = "Image name";
  std::string next_level_name_ = "Next level";
};

}  // namespace cindral
