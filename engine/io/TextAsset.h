#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

// Any file of the Resources folder read whole (.txt, .xml, .json, .bytes, .csv ...).
class TextAsset : public Object {
 public:
  TextAsset() = default;
  TextAsset(std::string name, std::string bytes);

  // The content as text, without a leading UTF-8 byte-order mark.
  const std::string& Text() const { return has_bom_ ? text_ : bytes_; }
  void SetText(std::string text);
  // The content exactly as in the file.
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
  }

  static void RegisterType(TypeBuilder<TextAsset>& t);

 private:
  std::string bytes_;
  std::string text_;  // only when the bytes start with a byte-order mark
  bool has_bom_ = false;
};

}  // namespace engine
