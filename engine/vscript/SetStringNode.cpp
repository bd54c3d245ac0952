/*
 * Copies a string into the node's target, changing its case and trimming it on the way as the
 * switches ask. The work is done on a local copy, and the target is replaced at the end.
 */
#include "engine/vscript/SetStringNode.h"

#include <cctype>

namespace engine {

void SetStringNode::In(const std::string& value, bool to_upper, bool to_lower, bool trim) {
  std::string text = value;
  if (to_lower || to_upper) {
    for (char& c : text) {
      // The C character functions accept only unsigned char values or EOF, so a plain char that is
      // negative must be converted first. The change goes byte by byte.
      auto u = static_cast<unsigned char>(c);
      c = static_cast<char>(to_lower ? std::tolower(u) : std::toupper(u));
    }
  }
  if (trim) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t begin = 0;
    while (begin < text.size() && space(text[begin])) ++begin;
    // The end never passes the beginning, so a text of three spaces stops at begin 3 and end 3 and
    // yields an empty string.
    size_t end = text.size();
    while (end > begin && space(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
  }
  target_ = std::move(text);
}

void SetStringNode::DescribeSockets(NodeAdapter<SetStringNode>& a) {
  int value = a.Socket("Value", std::string());
  int upper = a.Socket("To Upper Case", false);
  int lower = a.Socket("To Lower Case", false);
  int trim = a.Socket("Trim Whitespace", false);
  a.Input("In",
          [=](SetStringNode& n, const SocketValues& s) {
            n.In(s.Text(value), s.Bool(upper), s.Bool(lower), s.Bool(trim));
          })
      .Output("Out", &SetStringNode::Out)
      .Value("Target", [](const SetStringNode& n) { return n.Target(); });
}

}  // namespace engine
