/*
 * Keeps a file's bytes unchanged and makes a second copy without the byte-order mark only when one
 * is there, so Text() and Bytes() can differ.
 */
#include "engine/io/TextAsset.h"

namespace engine {
namespace {
constexpr char kBom[] = "\xEF\xBB\xBF";
}

TextAsset::TextAsset(std::string name, std::string bytes) : Object(std::move(name)) {
  SetText(std::move(bytes));
}

void TextAsset::SetText(std::string text) {
  bytes_ = std::move(text);
  has_bom_ = bytes_.compare(0, 3, kBom) == 0;
  text_ = has_bom_ ? bytes_.substr(3) : std::string();
}

void TextAsset::RegisterType(TypeBuilder<TextAsset>& t) {
  t.Property("text", &TextAsset::Text, &TextAsset::SetText);
}

}  // namespace engine
