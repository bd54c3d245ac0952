/*
 * Shows one entry of a text list per call and keeps the place in next_index_ between calls. In
 * shows the entry at the stored place first and only then picks the next one, so a choice made in
 * one call takes effect in the following one. The lists are passed in anew on every call, so their
 * length may change between calls.
 */
#include "game/scenefx/nodes/ShowTextNode.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "game/playeraids/HintTextManager.h"

namespace cindral {

void ShowTextNode::In(const std::vector<std::string>& text, const std::vector<std::string>& title,
                      bool randomise, bool override_default_duration, float duration) {
  HintTextManager* hint_text = HintTextManager::Instance();
  if (hint_text == nullptr) {
    engine::Log::Error("Show Text: there is no hint text on screen to show the text");
    return;
  }
  // This must come before the modulo below, which would divide by zero with no lines. The stored
  // place is left as it was.
  if (text.empty()) {
    hint_text->ShowText(std::string(), std::string(), 0.0f);
    return;
  }
  const int n = static_cast<int>(text.size());
  const size_t at = static_cast<size_t>(next_index_);
  // The stored place may lie past the end of a list shorter than the previous one, and titles may
  // be fewer than lines, so each read is bounded and otherwise yields an empty string.
  std::string line = next_index_ < n ? text[at] : std::string();
  std::string heading = next_index_ < static_cast<int>(title.size()) ? title[at] : std::string();
  hint_text->ShowText(line, heading, override_default_duration ? duration : kDefaultSeconds);
  if (randomise && n > 1) {
    // Any line but the one just shown.
    int r = engine::Random::Range(0, n - 1);
    // The draw covers 0 to n - 2, and values from the current place upwards move one on to leap
    // over it. With n = 4 and place 1, draws 0, 1 and 2 become 0, 2 and 3.
    next_index_ = r >= next_index_ ? r + 1 : r;
  } else if (randomise) {
    // A single line: stepping past it would show nothing every other call.
    next_index_ = 0;
  } else {
    next_index_ = (next_index_ + 1) % n;
  }
}

void ShowTextNode::DescribeSockets(engine::NodeAdapter<ShowTextNode>& a) {
  int text = a.Socket("Text", engine::VariantList{});
  int title = a.Socket("Title", engine::VariantList{});
  int randomise = a.Socket("Randomise", false);
  int override_duration = a.Socket("Override default duration", false);
  int duration = a.Socket("Duration", 0.0f);
  a.Input("In", [=](ShowTextNode& n, const engine::SocketValues& s) {
     n.In(s.Texts(text), s.Texts(title), s.Bool(randomise), s.Bool(override_duration),
          s.Float(duration));
   }).Output("Out", &ShowTextNode::Out);
}

void ShowTextNode::RegisterType(engine::TypeBuilder<ShowTextNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
