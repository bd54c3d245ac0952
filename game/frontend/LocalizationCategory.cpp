/*
 * Builds a category that already has a unique id and a display colour: the default constructor
 * hands the clock's millisecond to the other one, which makes the id and picks the palette slot.
 */
#include "game/frontend/LocalizationCategory.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "game/frontend/LocalizationCategorySet.h"

namespace cindral {

namespace {

// A random (version 4) id in its 36-character hyphenated form.
std::string NewId() {
  static thread_local std::mt19937_64 random(std::random_device{}());
  // The distribution draws unsigned because the standard does not allow a character type there.
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char bytes[16];
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(byte(random));
  // The top four bits become 4, the version, so 0xab turns into 0x4b.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  // The top two bits become binary 10, the variant: 0xff turns into 0xbf.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  // 32 hex digits, 4 hyphens and the closing null make 37.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

int CurrentMillisecond() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                          1000);
}

}  // namespace

LocalizationCategory::LocalizationCategory() : LocalizationCategory(CurrentMillisecond()) {}

LocalizationCategory::LocalizationCategory(int millisecond) : id(NewId()) {
  const auto& palette = LocalizationCategorySet::Palette();
  int slot = millisecond % static_cast<int>(palette.size());
  // The remainder keeps the sign of a negative input: -1 % 6 is -1, which is moved to slot 5.
  if (slot < 0) slot += static_cast<int>(palette.size());
  color = palette[static_cast<size_t>(slot)];
}

void LocalizationCategory::RegisterStruct(engine::StructBuilder<LocalizationCategory>& s) {
  s.Field("name", &LocalizationCategory::name)
      .Field("description", &LocalizationCategory::description)
      .Field("color", &LocalizationCategory::color)
      .Field("id", &LocalizationCategory::id);
}

}  // namespace cindral
