#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cindral {

// Bytes of the binary JSON form, little-endian whatever the machine.
class JsonBinaryWriter {
 public:
  void WriteByte(uint8_t value) { bytes_ += static_cast<char>(value); }
  void WriteInt32(int32_t value);
  void WriteDouble(double value);
  // The UTF-8 length as a 7-bits-a-byte count, lowest group first, then the bytes.
  void WriteText(std::string_view text);

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace cindral
