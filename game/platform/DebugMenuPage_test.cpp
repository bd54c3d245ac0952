/*
 * Exercises one debug menu page by itself, without the host that normally shows it. The page tree
 * and the entry lists are checked directly, while drawing and presses go through a GUI that
 * records the commands it drew. The fixture's drawer draws the page it is given on each GUI event
 * and stores the answer without following it, so a test that wants to move on sets the drawer's
 * page itself. Press looks a control up among the recorded commands, so the page has to be drawn
 * by a Step before anything on it can be pressed.
 */
#include "game/platform/DebugMenuPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GuiClient.h"
#include "engine/ui/GuiSystem.h"
#include "game/platform/DebugMenuTestSupport.h"

namespace cindral {
namespace {

using engine::GuiCommand;

// The default entry and entries waiting for a flush are included, so a fresh root gives {"Close"}
// and not an empty list.
std::vector<std::string> NamesOf(const DebugMenuPage& page) {
  std::vector<std::string> names;
  for (const auto& entry : page.Entries()) names.push_back(entry->Name());
  return names;
}

// The callback answers the same action code on each press. It holds the counter by pointer, so the
// counter has to outlive the last press of the entry.
std::shared_ptr<DebugMenuEntry> Button(const std::string& name, int action = 0,
                                       int* presses = nullptr) {
  return std::make_shared<DebugMenuEntry>(name, [action, presses](DebugMenuEntry&) {
    if (presses != nullptr) ++*presses;
    return action;
  });
}

// Draws one page on every GUI event, as the host does, and keeps what the page answered.
class PageDrawer : public engine::Behaviour, public engine::GuiClient {
 public:
  // One frame can bring several GUI events, and the next one overwrites the answer. An answer that
  // leaves the page is therefore also appended to the list of changes, where a test can still find
  // it after the frame.
  void OnGui() override {
    if (!page) return;
    answer = page->Draw(font_size, keep_skin);
    if (answer != page) changes.push_back(answer);
  }
  std::shared_ptr<DebugMenuPage> page;
  std::shared_ptr<DebugMenuPage> answer;
  // Null is stored too when the page asks to close, so the size counts the events that led away
  // from the page.
  std::vector<std::shared_ptr<DebugMenuPage>> changes;
  // Unlike the 11, 12 and 14 that the skin test sets, so a page that changes the skin can be told
  // from one that leaves it.
  int font_size = 30;
  bool keep_skin = false;
};

// Each test starts with a parentless root page that the drawer already shows. It is not set as the
// World's root; a test that needs that calls SetRoot.
class DebugMenuPageTest : public testing::DebugMenuGuiTest {
 protected:
  void SetUp() override {
    DebugMenuGuiTest::SetUp();
    MakeScene("Menu");
    root_ = DebugMenuPage::Create("Root", nullptr, nullptr);
    drawer_ = engine::GameObject::Create("Drawer")->AddComponent<PageDrawer>();
    drawer_->page = root_;
  }
  // The texts of the buttons drawn in the last repaint, top to bottom.
  std::vector<std::string> DrawnButtons() {
    std::vector<const GuiCommand*> buttons;
    for (const GuiCommand& c : Gui().Commands())
      if (c.kind == GuiCommand::Kind::kButton) buttons.push_back(&c);
    // The order comes from the position on screen, not from the order of drawing; buttons at the
    // same height stay in the order they were recorded.
    std::stable_sort(buttons.begin(), buttons.end(), [](const GuiCommand* a, const GuiCommand* b) {
      return a->rect.y < b->rect.y;
    });
    std::vector<std::string> texts;
    for (const GuiCommand* c : buttons) texts.push_back(c->text);
    return texts;
  }

  std::shared_ptr<DebugMenuPage> root_;
  // Borrowed from the game object that carries it; nothing here deletes it.
  PageDrawer* drawer_ = nullptr;
};

TEST_F(DebugMenuPageTest, EveryPageEndsWithItsDefaultEntryBackOnChildrenCloseOnTheRoot) {
  auto child = root_->FindOrCreatePage("Child", nullptr, false);
  EXPECT_EQ(NamesOf(*root_), std::vector<std::string>{DebugMenuPage::kCloseText});
  EXPECT_EQ(NamesOf(*child), std::vector<std::string>{DebugMenuPage::kBackText});
  child->AddEntry(Button("One"), DebugMenuPage::kReplace);
  child->AddEntry(Button("Two"), DebugMenuPage::kReplace);
  // Each new entry goes to the front: after the first call the list is One, Back, and after the
  // second Two, One, Back. That puts One at index 1.
  EXPECT_EQ(NamesOf(*child), (std::vector<std::string>{"Two", "One", DebugMenuPage::kBackText}));
  EXPECT_EQ(child->FindEntry("One"), child->Entries()[1]);
  EXPECT_EQ(child->FindEntry("one"), nullptr);  // names match exactly
  child->Clear();
  EXPECT_EQ(NamesOf(*child), std::vector<std::string>{DebugMenuPage::kBackText});
}

TEST_F(DebugMenuPageTest, AnEntryOfANameAlreadyOnThePageReplacesKeepsOrJoinsTheOldByMode) {
  struct Case {
    int mode;
    std::vector<std::string> before_flush;  // "new"/"old" for the two entries named "A"
    std::vector<std::string> after_flush;
  };
  // Modes 0 and 1 only queue the old entry, so both are listed until the flush. Mode 2 drops the
  // new entry at once. Mode 3 keeps both, and so does a value outside the enum such as -1.
  const Case cases[] = {
      {0, {"new", "old", "default"}, {"new", "default"}},
      {1, {"new", "old", "default"}, {"new", "default"}},
      {2, {"old", "default"}, {"old", "default"}},
      {3, {"new", "old", "default"}, {"new", "old", "default"}},
      {-1, {"new", "old", "default"}, {"new", "old", "default"}},
  };
  for (const Case& c : cases) {
    auto page = DebugMenuPage::Create("Page", nullptr, nullptr);
    auto old_entry = Button("A");
    auto new_entry = Button("A");
    page->AddEntry(old_entry, DebugMenuPage::kReplace);
    page->AddEntry(new_entry, c.mode);
    // Both entries are named "A", so they are told apart by pointer. Whatever is neither of them
    // counts as the default entry.
    auto label = [&](const std::shared_ptr<DebugMenuEntry>& e) -> std::string {
      return e == old_entry ? "old" : e == new_entry ? "new" : "default";
    };
    std::vector<std::string> before;
    for (const auto& e : page->Entries()) before.push_back(label(e));
    page->FlushRemovedEntries();
    std::vector<std::string> after;
    for (const auto& e : page->Entries()) after.push_back(label(e));
    EXPECT_EQ(before, c.before_flush) << "mode " << c.mode;
    EXPECT_EQ(after, c.after_flush) << "mode " << c.mode;
    // Holds for the modes that queued nothing as well as for those whose queue was just emptied.
    EXPECT_EQ(page->PendingRemovalCount(), 0u);
  }
}

TEST_F(DebugMenuPageTest, ChildPagesAreFoundByExactNameAndMadeAtTheFrontOrTheEnd) {
  engine::GameObject* tag = engine::GameObject::Create("Tag");
  auto first = root_->FindOrCreatePage("First", nullptr, false);
  auto last = root_->FindOrCreatePage("Last", nullptr, false);
  auto front = root_->FindOrCreatePage("Front", tag, true);
  // The page exists, so the tag and the wish for the front have no effect: First stays at index 1
  // and, as checked below, without a tag.
  EXPECT_EQ(root_->FindOrCreatePage("First", tag, true), first);
  ASSERT_EQ(root_->Children().size(), 3u);
  EXPECT_EQ(root_->Children()[0], front);
  EXPECT_EQ(root_->Children()[1], first);
  EXPECT_EQ(root_->Children()[2], last);
  EXPECT_EQ(front->Tag(), tag);
  EXPECT_EQ(first->Tag(), nullptr);
  EXPECT_EQ(front->Parent(), root_);
  EXPECT_EQ(root_->FindPage("first"), nullptr);
  root_->ClearPages();
  EXPECT_TRUE(root_->Children().empty());
}

TEST_F(DebugMenuPageTest, RemoveTakesAChildOutAndTellsTheWorldButLeavesTheRootAlone) {
  auto child = root_->FindOrCreatePage("Child", nullptr, false);
  std::vector<DebugMenuPage*> removed;
  auto subscription = DebugMenuPage::PageRemoved().Add(
      [&](engine::Object*, const DebugMenuPageArgs& args) { removed.push_back(args.page); });
  // The root has no parent to be taken out of, so the event stays silent as well.
  root_->Remove();
  EXPECT_TRUE(removed.empty());
  child->Remove();
  EXPECT_TRUE(root_->Children().empty());
  // The local pointer keeps the page alive after it left the tree, which makes comparing its
  // address valid.
  EXPECT_EQ(removed, std::vector<DebugMenuPage*>{child.get()});
  // The event belongs to the World and the handler writes to a local vector, so the handler must
  // go before the vector does.
  subscription.Remove();
}

TEST_F(DebugMenuPageTest, TheRootIsPerWorldAndItsOldAccessorLogsAnError) {
  // Creating a page does not register it: the fixture's root exists already, yet the World has
  // none until SetRoot.
  EXPECT_EQ(DebugMenuPage::CurrentRoot(), nullptr);
  DebugMenuPage::SetRoot(root_);
  EXPECT_EQ(DebugMenuPage::Root(), root_);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "obsolete"));
}

TEST_F(DebugMenuPageTest, EntriesAreDrawnNewestFirstAndTheDefaultEntryLastBelowChildPages) {
  root_->FindOrCreatePage("Child", nullptr, false);
  root_->AddEntry(Button("Older"), DebugMenuPage::kReplace);
  root_->AddEntry(Button("Newer"), DebugMenuPage::kReplace);
  Step(2);
  // Newer was added last and so comes before Older. The child button stands above both, and the
  // default entry closes the column.
  EXPECT_EQ(DrawnButtons(),
            (std::vector<std::string>{
                std::string(DebugMenuPage::kChildPrefix) + "Child" + DebugMenuPage::kChildSuffix,
                "Newer", "Older", DebugMenuPage::kCloseText}));
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kBox, "Root"), nullptr);
}

TEST_F(DebugMenuPageTest, APressedEntryDecidesThePageShownByItsActionCode) {
  struct Case {
    int action;
    bool on_child;
    const char* expect;  // "same", "parent" or "none"
  };
  // 7 is no known action code and counts as staying. Going back from the root answers its missing
  // parent, which is null and so the same answer as closing.
  const Case cases[] = {
      {DebugMenuEntry::kStay, true, "same"},   {DebugMenuEntry::kClose, true, "none"},
      {DebugMenuEntry::kBack, true, "parent"}, {7, true, "same"},
      {DebugMenuEntry::kBack, false, "none"},  // the root has no parent
  };
  for (const Case& c : cases) {
    // Dropping the earlier child gives each case a new one, so no "Act" with another action code
    // is left from the case before.
    root_->ClearPages();
    auto child = root_->FindOrCreatePage("Child", nullptr, false);
    auto page = c.on_child ? child : root_;
    int presses = 0;
    page->AddEntry(Button("Act", c.action, &presses), DebugMenuPage::kReplace);
    drawer_->page = page;
    drawer_->changes.clear();
    Step(2);
    Press("Act");
    // The press spans a touch down, a touch up and several GUI events, but the callback may run
    // just once.
    EXPECT_EQ(presses, 1) << c.action;
    std::shared_ptr<DebugMenuPage> expected = std::string(c.expect) == "same"     ? page
                                              : std::string(c.expect) == "parent" ? root_
                                                                                  : nullptr;
    // Only the event of the release answers another page.
    if (expected == page) {
      EXPECT_TRUE(drawer_->changes.empty()) << "action " << c.action;
    } else {
      ASSERT_EQ(drawer_->changes.size(), 1u) << "action " << c.action;
      EXPECT_EQ(drawer_->changes[0], expected) << "action " << c.action;
    }
  }
}

TEST_F(DebugMenuPageTest, TheDefaultEntriesAndChildButtonsNavigateTheTree) {
  auto child = root_->FindOrCreatePage("Child", nullptr, false);
  Step(2);
  Press(std::string(DebugMenuPage::kChildPrefix) + "Child" + DebugMenuPage::kChildSuffix);
  ASSERT_EQ(drawer_->changes.size(), 1u);
  EXPECT_EQ(drawer_->changes[0], child);
  // The drawer does not follow the answer, so the test does. The Step after it records the child's
  // buttons, without which the next Press would not find Back.
  drawer_->page = child;
  Step();
  Press(DebugMenuPage::kBackText);
  ASSERT_EQ(drawer_->changes.size(), 2u);
  EXPECT_EQ(drawer_->changes[1], root_);
  drawer_->page = root_;
  Step();
  Press(DebugMenuPage::kCloseText);
  ASSERT_EQ(drawer_->changes.size(), 3u);
  EXPECT_EQ(drawer_->changes[2], nullptr);
}

TEST_F(DebugMenuPageTest, ToggleStepperAndTextFieldEntriesRunTheirCallbacksOnAChange) {
  std::vector<std::string> heard;
  // The cast makes the callbacks return an int, the type of an action code, instead of the enum.
  auto stay = [&heard](std::string what) {
    heard.push_back(std::move(what));
    return static_cast<int>(DebugMenuEntry::kStay);
  };
  auto sound = std::make_shared<DebugMenuToggleEntry>("Sound", false, [&](DebugMenuEntry& e) {
    return stay(std::string("sound ") +
                (static_cast<DebugMenuToggleEntry&>(e).Value() ? "on" : "off"));
  });
  auto level = std::make_shared<DebugMenuStepperEntry>("Level", 1, 0, 2, 1, [&](DebugMenuEntry& e) {
    return stay("level " + std::to_string(static_cast<DebugMenuStepperEntry&>(e).Value()));
  });
  auto go = std::make_shared<DebugMenuTextFieldEntry>("Go", "abc", [&](DebugMenuEntry& e) {
    heard.push_back("go " + static_cast<DebugMenuTextFieldEntry&>(e).Text());
    return static_cast<int>(DebugMenuEntry::kClose);
  });
  // Each entry is put before the ones already there, so adding them in this order draws Sound
  // first, then Level, then Go.
  for (const auto& entry : std::vector<std::shared_ptr<DebugMenuEntry>>{go, level, sound})
    root_->AddEntry(entry, DebugMenuPage::kReplace);
  Step(2);
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kLabel, "Level: 1"), nullptr);
  Press("Sound", GuiCommand::Kind::kToggle);
  Press("Sound", GuiCommand::Kind::kToggle);
  // The stepper starts at 1 and its highest value is 2: the first press gives 2, the second
  // changes nothing, and the step down gives 1. That makes two callbacks for three presses.
  Press(DebugMenuStepperEntry::kUpText);
  Press(DebugMenuStepperEntry::kUpText);  // at its highest: no change, no callback
  Press(DebugMenuStepperEntry::kDownText);
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kLabel, "Level: 1"), nullptr);
  EXPECT_TRUE(drawer_->changes.empty());
  // A text field is looked up by its content, not by the entry's name. Pressing it gives it the
  // keyboard focus that the typing needs.
  Press("abc", GuiCommand::Kind::kTextField);
  // The backspace takes the "c" away and the "d" follows, so "abc" becomes "abd".
  Type("\bd");
  EXPECT_EQ(go->Text(), "abd");
  // Two from the toggle and two from the stepper; the field's callback runs only when its button
  // is pressed.
  EXPECT_TRUE(heard.size() == 4u) << "typing runs no callback";
  Press("Go");
  EXPECT_EQ(heard,
            (std::vector<std::string>{"sound on", "sound off", "level 2", "level 1", "go abd"}));
  ASSERT_EQ(drawer_->changes.size(), 1u);
  EXPECT_EQ(drawer_->changes[0], nullptr) << "the field's button closed the menu";
}

TEST_F(DebugMenuPageTest, AButtonWithoutACallbackDoesNothingWhenPressed) {
  root_->AddEntry(std::make_shared<DebugMenuEntry>("Idle", nullptr), DebugMenuPage::kReplace);
  Step(2);
  Press("Idle");
  EXPECT_TRUE(drawer_->changes.empty());
  // Without a callback the entry answers the code for staying, which is why the press before left
  // the page shown.
  EXPECT_EQ(root_->FindEntry("Idle")->Invoke(), DebugMenuEntry::kStay);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no callback"));
}

TEST_F(DebugMenuPageTest, AnEntryThatRemovesItselfIsGoneAfterTheSameDrawsFlush) {
  // Declared before it is assigned because the callback captures it by reference. A captured copy
  // would have been taken while the pointer was still null.
  std::shared_ptr<DebugMenuEntry> once;
  once = std::make_shared<DebugMenuEntry>("Once", [this, &once](DebugMenuEntry&) {
    root_->RemoveEntry(once);
    EXPECT_NE(root_->FindEntry("Once"), nullptr);  // still listed until the flush
    return 0;
  });
  root_->AddEntry(once, DebugMenuPage::kReplace);
  Step(2);
  Press("Once");
  // Press ends with a Step, so the page has been drawn and its queue flushed by now.
  EXPECT_EQ(root_->FindEntry("Once"), nullptr);
  EXPECT_EQ(Gui().FindCommand(GuiCommand::Kind::kButton, "Once"), nullptr);
  EXPECT_EQ(NamesOf(*root_), std::vector<std::string>{DebugMenuPage::kCloseText});
}

TEST_F(DebugMenuPageTest, APageWithoutEntriesDrawsNoDefaultEntry) {
  // The default entry is removed like any other and is not put back by the flush or by drawing.
  root_->RemoveEntry(root_->FindEntry(DebugMenuPage::kCloseText));
  root_->FlushRemovedEntries();
  Step(2);
  EXPECT_TRUE(DrawnButtons().empty());
  // The frame with the title does not depend on there being entries.
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kBox, "Root"), nullptr);
}

TEST_F(DebugMenuPageTest, TheSkinTakesTheFontSizeWhileThePageDrawsUnlessKeepSkinIsSet) {
  for (bool keep_skin : {false, true}) {
    engine::GuiSkin& skin = Gui().Skin();
    // Three different sizes, so that restoring one style with the value of another would show.
    skin.Button().SetFontSize(11);
    skin.Label().SetFontSize(12);
    skin.TextField().SetFontSize(14);
    skin.Label().SetWordWrap(false);
    skin.Label().SetClipping(engine::TextClipping::kClip);
    int seen_button = -1;
    int seen_field = -1;
    bool seen_wrap = false;
    engine::TextClipping seen_clipping = engine::TextClipping::kClip;
    // Raised while the page is being drawn, so the handler sees the skin as the entries see it.
    // Reading it after the Step would only show the restored values.
    auto subscription = root_->Drawing.Add([&](engine::Object*, const DebugMenuPageArgs& args) {
      EXPECT_EQ(args.page, root_.get());
      seen_button = skin.Button().FontSize();
      seen_field = skin.TextField().FontSize();
      seen_wrap = skin.Label().WordWrap();
      seen_clipping = skin.Label().Clipping();
    });
    drawer_->keep_skin = keep_skin;
    Step(2);
    EXPECT_EQ(seen_button, keep_skin ? 11 : 30);
    EXPECT_EQ(seen_field, keep_skin ? 14 : 30);
    EXPECT_EQ(seen_wrap, !keep_skin);
    EXPECT_EQ(seen_clipping,
              keep_skin ? engine::TextClipping::kClip : engine::TextClipping::kOverflow);
    const GuiCommand* close =
        Gui().FindCommand(GuiCommand::Kind::kButton, DebugMenuPage::kCloseText);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->font_size, keep_skin ? 11 : 30);
    // Put back after the page.
    EXPECT_EQ(skin.Button().FontSize(), 11);
    EXPECT_EQ(skin.Label().FontSize(), 12);
    EXPECT_EQ(skin.TextField().FontSize(), 14);
    EXPECT_FALSE(skin.Label().WordWrap());
    EXPECT_EQ(skin.Label().Clipping(), engine::TextClipping::kClip);
    // The handler refers to variables of this pass of the loop and would outlive them on the next
    // draw.
    subscription.Remove();
  }
}

TEST_F(DebugMenuPageTest, AScrollablePageMeasuresItsColumnOnceAfterOpenAndKeepsTheDefaultOutside) {
  root_->SetScrollable(true);
  root_->AddEntry(Button("Short"), DebugMenuPage::kReplace);
  Gui().Skin().VerticalScrollbar().SetFixedWidth(5.0f);
  root_->Open();
  // Open clears the measure; it stays zero until a repaint has laid out the column.
  EXPECT_EQ(root_->MeasuredArea().width, 0.0f);
  Step(2);
  float measured = root_->MeasuredArea().width;
  // The scrollbar takes 3 percent of the screen width, so 30 on a screen 1000 wide. The column is
  // as wide as its widest entry plus this.
  float scrollbar = 0.03f * static_cast<float>(engine::Screen::Width());
  const GuiCommand* shorter = Gui().FindCommand(GuiCommand::Kind::kButton, "Short");
  ASSERT_NE(shorter, nullptr);
  EXPECT_FLOAT_EQ(measured, shorter->rect.width + scrollbar);
  // A wider entry later leaves the measure alone until the page is opened again.
  root_->AddEntry(Button("A much much longer entry"), DebugMenuPage::kReplace);
  Step();
  EXPECT_FLOAT_EQ(root_->MeasuredArea().width, measured);
  // Opening again is what lets the longer entry count: the width drops to zero and the next
  // repaint measures anew.
  root_->Open();
  EXPECT_EQ(root_->MeasuredArea().width, 0.0f);
  Step();
  EXPECT_GT(root_->MeasuredArea().width, measured);
  // The scrollbar width is put back, and the close entry sits below the scroll view.
  EXPECT_FLOAT_EQ(Gui().Skin().VerticalScrollbar().FixedWidth(), 5.0f);
  EXPECT_FLOAT_EQ(Gui().Skin().VerticalScrollbarThumb().FixedWidth(), 5.0f);
  const GuiCommand* view = nullptr;
  for (const GuiCommand& c : Gui().Commands())
    if (c.kind == GuiCommand::Kind::kScrollView) view = &c;
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->scrollbar_width, scrollbar);
  const GuiCommand* close = Gui().FindCommand(GuiCommand::Kind::kButton, DebugMenuPage::kCloseText);
  ASSERT_NE(close, nullptr);
  // At or below the lower edge of the view, so the default entry does not scroll away with the
  // others.
  EXPECT_GE(close->rect.y, view->rect.y + view->rect.height);
}

TEST_F(DebugMenuPageTest, OpenAndCloseRaiseTheirEventsWithThePage) {
  std::vector<std::string> seen;
  // The subscription that Add returns is not kept; the handler stays on the event without it.
  root_->Opened.Add([&](engine::Object*, const DebugMenuPageArgs& a) {
    seen.push_back("opened " + a.page->Name());
  });
  root_->Closed.Add([&](engine::Object*, const DebugMenuPageArgs& a) {
    seen.push_back("closed " + a.page->Name());
  });
  root_->Open();
  root_->Close();
  EXPECT_EQ(seen, (std::vector<std::string>{"opened Root", "closed Root"}));
}

}  // namespace
}  // namespace cindral
