/*
 * Checks the measuring and change tracking of TextBase through its two concrete kinds, WorldText
 * and CanvasText. One test lays out a table of strings in a fixed rectangle under known World
 * metrics, then overrides them on the text itself. The other counts dirty marks to show that
 * repeated values cost nothing, and that a refused size leaves the old one.
 */
#include "engine/text/TextBase.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/text/CanvasText.h"
#include "engine/text/TextSystem.h"
#include "engine/text/WorldText.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class TextBaseTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
  }
};

TEST_F(TextBaseTest, BoundsAreCharactersTimesAdvanceByLinesTimesLineHeight) {
  GetWorld().Module<TextSystem>().SetDefaultMetrics(FontMetrics{0.6f, 1.25f});
  auto* text = GameObject::Create("Label")->AddComponent<WorldText>();
  text->SetFontSize(10.0f);
  text->GetRectTransform()->SetSizeDelta(Vector2(200, 100));  // (-100, -50) .. (100, 50)
  struct Case {
    const char* text;
    TextAnchor alignment;
    Vector3 center, size;
  };
  const Case cases[] = {
      {"", TextAnchor::kMiddleCenter, {0, 0, 0}, {0, 0, 0}},
      {"abcd", TextAnchor::kMiddleCenter, {0, 0, 0}, {24, 12.5f, 0}},
      {"ab\nabcdef", TextAnchor::kMiddleCenter, {0, 0, 0}, {36, 25, 0}},
      {"\xC3\xA9t\xC3\xA9", TextAnchor::kMiddleCenter, {0, 0, 0}, {18, 12.5f, 0}},  // 3 chars
      {"abcd", TextAnchor::kUpperLeft, {-88, 43.75f, 0}, {24, 12.5f, 0}},
      {"abcd", TextAnchor::kLowerRight, {88, -43.75f, 0}, {24, 12.5f, 0}},
      {"a\n", TextAnchor::kMiddleLeft, {-97, 0, 0}, {6, 25, 0}},  // an empty last line counts
  };
  for (const Case& c : cases) {
    text->SetText(c.text);
    text->SetAlignment(c.alignment);
    Bounds b = text->TextBounds();
    EXPECT_EQ(b.Center(), c.center) << c.text;
    EXPECT_EQ(b.Size(), c.size) << c.text;
  }
  // A text's own metrics win over the World's.
  text->SetText("abcd");
  text->SetMetrics(FontMetrics{1.0f, 2.0f});
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 40.0f);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 20.0f);
}

TEST_F(TextBaseTest, WorldAndCanvasTextShareTheBaseAndMarkChangesOnly) {
  auto* world = GameObject::Create("World")->AddComponent<WorldText>();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<CanvasText>();
  EXPECT_FALSE(world->RaycastTarget());
  // CanvasText sets nothing itself, so this is the value it inherits, while WorldText turns it off
  // in its constructor.
  EXPECT_TRUE(canvas->RaycastTarget());
  for (TextBase* t : {static_cast<TextBase*>(world), static_cast<TextBase*>(canvas)}) {
    int marks = t->DirtyCount();
    t->SetText("x");
    t->SetText("x");
    t->SetFontSize(t->FontSize());
    // Only the first SetText changes a value; the repeated text and the unchanged font size add no
    // mark.
    EXPECT_EQ(t->DirtyCount(), marks + 1);
  }
  world->SetFontSize(-1.0f);
  EXPECT_FLOAT_EQ(world->FontSize(), 36.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace engine
