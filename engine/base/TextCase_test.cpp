#include "engine/base/TextCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextCaseTest, ToUpperUtf8FollowsTheLettersOfTheGamesLanguages) {
  struct Case {
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"plain text 42!", "PLAIN TEXT 42!"},
      {"crédits à l'œil", "CRÉDITS À L'ŒIL"},
      {"zurück, straße", "ZURÜCK, STRAßE"},  // sharp s has no single capital
      {"ağaç, ışık", "AĞAÇ, IŞIK"},
      {"español: año", "ESPAÑOL: AÑO"},
      {"opções", "OPÇÕES"},
      {"громкость ёлка", "ГРОМКОСТЬ ЁЛКА"},
      {"λόγος", "ΛΌΓΟΣ"},
      {"ÿ", "Ÿ"},
      {"…→ ✓", "…→ ✓"},          // longer sequences are copied
      {"a\xC3", "A\xC3"},        // a cut sequence is copied
      {"\xC1\x81", "\xC1\x81"},  // an overlong form is copied
  };
  for (const Case& c : cases) EXPECT_EQ(ToUpperUtf8(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace engine
