/*
 * Builds a node tree from text in one pass over its bytes, without recursion. Parse collects
 * characters into a pending token and key; a comma or closing bracket hands them to FinishElement,
 * which picks the node type and adds the node to the current container. A container joins its
 * parent as soon as it opens, so the tree grows from the top down. Errors end the pass at once
 * with a message and a byte offset.
 */
#include "game/platform/JsonTextParser.h"

#include <vector>

#include "engine/input/KeyboardState.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonBool.h"
#include "game/platform/JsonNumber.h"
#include "game/platform/JsonNumberText.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonString.h"

namespace cindral {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The 16-bit unit of the four hex digits at text[at]; false when there are not four.
bool ReadUnit(std::string_view text, size_t at, unsigned& unit) {
  if (at + 4 > text.size()) return false;
  unit = 0;
  for (size_t k = 0; k < 4; ++k) {
    int digit = HexDigit(text[at + k]);
    // unit already holds the digits read so far, so callers may use it only after a true result.
    if (digit < 0) return false;
    unit = unit * 16 + static_cast<unsigned>(digit);
  }
  return true;
}

// The characters that end an unquoted run. Parse handles each of them on its own, so a character
// added here needs a case there too.
bool IsStructural(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '{':
    case '[':
    case '}':
    case ']':
    case '"':
    case '\\':
    case ':':
    case ',':
      return true;
    default:
      return false;
  }
}

// Only the token is folded, and only for ASCII letters, so lower_word must already be in lower
// case.
bool IsWord(std::string_view token, std::string_view lower_word) {
  if (token.size() != lower_word.size()) return false;
  for (size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower_word[i]) return false;
  }
  return true;
}

// Makes the node for a finished token and adds it to the container. Text before the first
// container has nowhere to go and is dropped.
void FinishElement(JsonNode* container, std::string_view token, std::string_view key, bool quoted) {
  if (container == nullptr) return;
  JsonNodePtr node;
  double number = 0.0;
  // Quotes are tested first, so "true" and "12" in quotes stay strings.
  if (quoted) {
    node = std::make_shared<JsonString>(std::string(token));
  } else if (IsWord(token, "true") || IsWord(token, "false")) {
    // Only true and false get here, and of the two only true has four letters.
    node = std::make_shared<JsonBool>(token.size() == 4);
  } else if (IsWord(token, "null")) {
    // No node: the container stores the null node.
  } else if (JsonTextParser::IsNumber(token, number)) {
    node = std::make_shared<JsonNumber>(number);
  } else {
    node = std::make_shared<JsonString>(std::string(token));
  }
  container->Add(key, std::move(node));
}

JsonReadResult Failure(std::string message, size_t offset) {
  JsonReadResult result;
  result.error = "JSON: " + std::move(message);
  result.offset = offset;
  return result;
}

}  // namespace

bool JsonTextParser::IsNumber(std::string_view token, double& value) {
  return JsonNumberText::Parse(token, value);
}

JsonReadResult JsonTextParser::Parse(std::string_view text) {
  JsonReadResult result;
  // Empty text gives neither a node nor an error, like text without a container.
  if (text.empty()) return result;

  // open holds the unclosed containers, outermost first, while current receives the elements. They
  // part when the outermost one closes: open is then empty, but current still points to that
  // container.
  std::vector<JsonNodePtr> open;
  JsonNodePtr current;
  std::string token;
  std::string key;
  bool in_quotes = false;
  // Outlives in_quotes and marks the pending token as quoted, so that "" still makes an element
  // although the token is empty.
  bool quoted = false;
  const size_t n = text.size();

  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    // Runs before the quote test, so raw line breaks vanish inside strings as well.
    if (c == '\n' || c == '\r') continue;
    if (in_quotes) {
      if (c == '"') {
        in_quotes = false;
      } else if (c == '\\') {
        if (i + 1 >= n) return Failure("a backslash ends the text inside quotes", i);
        char escaped = text[i + 1];
        ++i;
        switch (escaped) {
          case 't':
            token += '\t';
            break;
          case 'r':
            token += '\r';
            break;
          case 'n':
            token += '\n';
            break;
          case 'b':
            token += '\b';
            break;
          case 'f':
            token += '\f';
            break;
          case 'u': {
            unsigned unit = 0;
            if (!ReadUnit(text, i + 1, unit)) {
              // i stands on the u, so i - 1 is the backslash.
              return Failure("a \\u escape needs four hex digits", i - 1);
            }
            i += 4;
            unsigned code = unit;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
              // A high surrogate pairs with a low one in the escape straight after it.
              unsigned low = 0;
              if (i + 2 < n && text[i + 1] == '\\' && text[i + 2] == 'u' &&
                  ReadUnit(text, i + 3, low) && low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
              } else {
                code = 0xFFFD;
              }
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
              code = 0xFFFD;
            }
            engine::AppendUtf8(token, code);
            break;
          }
          default:
            // Covers the quote, backslash and slash, and keeps the character of an unknown escape:
            // \q gives q.
            token += escaped;
        }
      } else {
        // The run up to the next character with a meaning inside quotes goes in whole.
        size_t end = i + 1;
        while (end < n && text[end] != '"' && text[end] != '\\' && text[end] != '\n' &&
               text[end] != '\r') {
          ++end;
        }
        token.append(text.data() + i, end - i);
        // Leaves i on the last character of the run, because the loop adds one.
        i = end - 1;
      }
      continue;
    }
    switch (c) {
      case ' ':
      case '\t':
        break;
      case '{':
      case '[': {
        if (open.size() >= static_cast<size_t>(JsonNode::kMaxDepth)) {
          return Failure("containers nest deeper than 512 levels", i);
        }
        JsonNodePtr container;
        if (c == '{') {
          container = std::make_shared<JsonObject>();
        } else {
          container = std::make_shared<JsonArray>();
        }
        if (current) current->Add(key, container);
        open.push_back(container);
        key.clear();
        token.clear();
        current = std::move(container);
        break;
      }
      case '"':
        in_quotes = true;
        quoted = true;
        break;
      case '\\':
        ++i;  // outside quotes the escaped character is dropped with it
        break;
      case '}':
      case ']':
        if (open.empty()) return Failure("too many closing brackets", i);
        open.pop_back();
        // current is still the container being closed, so a last element without a comma lands in
        // it.
        if (!token.empty() || quoted) FinishElement(current.get(), token, key, quoted);
        quoted = false;
        key.clear();
        token.clear();
        // After the outermost container closes, current stays on it and takes later top-level
        // elements: a,[1],b, gives [1,"b"].
        if (!open.empty()) current = open.back();
        break;
      case ':':
        key.swap(token);
        token.clear();
        quoted = false;
        break;
      case ',':
        if (!token.empty() || quoted) FinishElement(current.get(), token, key, quoted);
        key.clear();
        token.clear();
        quoted = false;
        break;
      default: {
        // The run up to the next character with a meaning outside quotes goes in whole.
        size_t end = i + 1;
        while (end < n && !IsStructural(text[end])) ++end;
        token.append(text.data() + i, end - i);
        i = end - 1;
      }
    }
  }
  if (in_quotes) return Failure("unbalanced quotation marks", n);
  // Containers still open are no error, but a token that no comma or bracket ended is dropped:
  // [1,2 gives [1]. current is null if no container was opened.
  result.node = std::move(current);
  return result;
}

}  // namespace cindral
