#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Show Text" node: shows one line of its list (with the title of the same place, when
// there is one) through the on-screen hint text, stepping through the list in order or at
// random, never the same line twice running. An empty list hides the text.
class ShowTextNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Show Text";
  static constexpr const char* kDescription = "Show text on screen";
  static constexpr const char* kCategory = "Actions/Cindral";
  // Seconds a line shows unless the duration is overridden.
  static constexpr float kDefaultSeconds = 2.0f;

  void In(const std::vector<std::string>& text, const std::vector<std::string>& title,
          bool randomise, bool override_default_duration, float duration);

  bool Out() const { return true; }
  int NextIndex() const { return next_index_; }

  static void DescribeSockets(engine::NodeAdapter<ShowTextNode>& a);
  static void RegisterType(engine::TypeBuilder<ShowTextNode>& t);

 private:
  int next_index_ = 0;
};

}  // namespace cindral
