// The debug menu's switch and host with the pages that the loading screen, the save slots and
// the level graphs' event node register.
#include "game/platform/DebugMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GuiSystem.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/nodes/DebugMenuEventNode.h"
#include "game/platform/DebugMenuTestSupport.h"
#include "game/playeraids/HintManager.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/TransitionBlurFX.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {
namespace {

using engine::GuiCommand;

// The text a parent page draws for a child, such as "[ Save Slots ]"; Press needs it exactly.
std::string ChildButton(const std::string& page) {
  return std::string(DebugMenuPage::kChildPrefix) + page + DebugMenuPage::kChildSuffix;
}

// Runs the menu together with the managers that register pages in it. Set the switch before
// LoadStartup: the managers look at it while the scene starts, and with the menu off they register
// nothing.
class DebugMenuTest : public testing::DebugMenuGuiTest {
 protected:
  void SetUp() override {
    DebugMenuGuiTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    // Only stores how to build the scene. Nothing exists until LoadStartup loads it by name, which
    // leaves a test time to set the switch first.
    GetWorld().Scenes().RegisterBuilder("Startup", [](engine::Scene& scene) {
      engine::GameObject* managers = engine::GameObject::CreateIn(&scene, "SaveManager");
      managers->AddComponent<SaveManager>();
      managers->AddComponent<SaveSlotManager>();
      managers->AddComponent<SceneLoader>();
      engine::GameObject::CreateIn(&scene, "Overlay")->AddComponent<LoadingScreen>();
      return true;
    });
  }
  // The start-up scene with its persistent managers and overlay.
  void LoadStartup() {
    engine::SceneManager::LoadScene("Startup", engine::LoadSceneMode::kSingle);
    Step(2);
    // A failed ASSERT in a helper leaves the helper but not the test that called it, so the tests
    // still check the pointers they use.
    ASSERT_NE(LoadingScreen::Instance(), nullptr);
    ASSERT_NE(SaveSlotManager::Instance(), nullptr);
  }
  // In the order of the tree, without sorting, so a comparison also covers the order in which the
  // pages stand.
  std::vector<std::string> ChildNames(const DebugMenuPage& page) {
    std::vector<std::string> names;
    for (const auto& child : page.Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(DebugMenuTest, SwitchedOffAStartupSceneRegistersNoPageAndNothingIsDrawn) {
  ASSERT_FALSE(DebugMenu::IsEnabled());
  LoadStartup();
  // Called directly, then followed by two other ways of registering a page, a hint manager and the
  // graphics settings: none of them may get past the switch.
  DebugMenu::StartUp();
  engine::GameObject::Create("Hints")->AddComponent<HintManager>();
  GraphicsQualitySettings::Reapply();
  Step(2);
  EXPECT_EQ(DebugMenu::Instance(), nullptr);
  EXPECT_EQ(DebugMenu::RootPage(), nullptr);
  EXPECT_EQ(DebugMenuPage::CurrentRoot(), nullptr);
  // The second argument allows the page to be made when it is missing. Even so the answer is null
  // while the menu is off, so callers must expect null.
  EXPECT_EQ(DebugMenu::FindOrCreatePage(LoadingScreen::kDebugPageName, true), nullptr);
  // Not even the host's open button is there.
  EXPECT_TRUE(Gui().Commands().empty());
}

TEST_F(DebugMenuTest, SwitchedOnTheSceneLoaderMakesTheHostAndTheManagersRegisterTheirPages) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  DebugMenu* host = DebugMenu::Instance();
  ASSERT_NE(host, nullptr);
  // In the persistent scene the host survives the loading of another scene in single mode.
  EXPECT_EQ(host->GetGameObject()->GetScene(), GetWorld().Scenes().PersistentScene());
  DebugMenu::StartUp();  // once per World
  Step();
  // The second start-up neither replaced the host nor added another.
  EXPECT_EQ(DebugMenu::Instance(), host);
  auto root = DebugMenu::RootPage();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{SaveSlotManager::kDebugPageName,
                                                         GraphicsQualitySettings::kDebugPageName,
                                                         LoadingScreen::kDebugPageName}));
  auto loading = root->FindPage(LoadingScreen::kDebugPageName);
  ASSERT_NE(loading, nullptr);
  EXPECT_NE(loading->FindEntry(LoadingScreen::kDebugShowText), nullptr);
  EXPECT_NE(loading->FindEntry(LoadingScreen::kDebugHideText), nullptr);
  auto slots = root->FindPage(SaveSlotManager::kDebugPageName);
  ASSERT_NE(slots, nullptr);
  EXPECT_NE(slots->FindEntry(SaveSlotManager::kDebugRefreshText), nullptr);
  // Closed, the host offers only its open button.
  EXPECT_TRUE(Drawn(DebugMenu::kOpenText));
  EXPECT_FALSE(Drawn(DebugMenuPage::kCloseText));
}

TEST_F(DebugMenuTest, GuiPressesWalkThePagesAndRunTheirActions) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  DebugMenu* host = DebugMenu::Instance();
  ASSERT_NE(host, nullptr);
  std::vector<std::string> opened;
  auto root = DebugMenu::RootPage();
  auto loading = root->FindPage(LoadingScreen::kDebugPageName);
  auto slots = root->FindPage(SaveSlotManager::kDebugPageName);
  // The handlers note "+" for opened and "-" for closed, so the single list shows the order of
  // events across all three pages.
  for (const auto& page : {root, loading, slots}) {
    page->Opened.Add([&](engine::Object*, const DebugMenuPageArgs& a) {
      opened.push_back("+" + a.page->Name());
    });
    page->Closed.Add([&](engine::Object*, const DebugMenuPageArgs& a) {
      opened.push_back("-" + a.page->Name());
    });
  }

  Press(DebugMenu::kOpenText);
  EXPECT_TRUE(host->IsOpen());
  EXPECT_EQ(host->CurrentPage(), root);
  Press(ChildButton(LoadingScreen::kDebugPageName));
  EXPECT_EQ(host->CurrentPage(), loading);
  Press(LoadingScreen::kDebugShowText);
  // Press runs two steps, after which the loading screen may still be showing or already be idle;
  // both are accepted. The active game object checked next holds in either state.
  EXPECT_TRUE(LoadingScreen::Instance()->IsShowing() ||
              LoadingScreen::Instance()->GetState() == LoadingScreen::kIdle);
  EXPECT_TRUE(LoadingScreen::Instance()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(host->CurrentPage(), loading);  // an action that stays on the page
  Press(DebugMenuPage::kBackText);
  EXPECT_EQ(host->CurrentPage(), root);
  Press(ChildButton(SaveSlotManager::kDebugPageName));
  EXPECT_EQ(host->CurrentPage(), slots);
  // The slot page draws its own lines beside the entries.
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kLabel, "Current slot: none"), nullptr);
  Press(DebugMenuPage::kBackText);
  Press(DebugMenuPage::kCloseText);
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->CurrentPage(), nullptr);
  EXPECT_TRUE(Drawn(DebugMenu::kOpenText));
  // The page being left closes before the next one opens. The root is visited three times and each
  // child once, which makes five visits and ten lines, and closing the menu gives the last "-".
  EXPECT_EQ(opened,
            (std::vector<std::string>{"+Debug Menu", "-Debug Menu", "+Loading Screen",
                                      "-Loading Screen", "+Debug Menu", "-Debug Menu",
                                      "+Save Slots", "-Save Slots", "+Debug Menu", "-Debug Menu"}));
}

TEST_F(DebugMenuTest, AManagerThatGoesAwayTakesItsPageAndTheHostFallsBackToTheRoot) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  DebugMenu* host = DebugMenu::Instance();
  ASSERT_NE(host, nullptr);
  Press(DebugMenu::kOpenText);
  Press(ChildButton(LoadingScreen::kDebugPageName));
  // This pointer keeps the page and its entries alive after the page leaves the tree, so an entry
  // can still be invoked at the end.
  auto loading = host->CurrentPage();
  ASSERT_EQ(loading->Name(), LoadingScreen::kDebugPageName);
  engine::DestroyImmediate(LoadingScreen::Instance()->GetGameObject());
  EXPECT_EQ(DebugMenu::RootPage()->FindPage(LoadingScreen::kDebugPageName), nullptr);
  // No Step has run since the destruction: the host leaves the removed page at once, not on its
  // next draw.
  EXPECT_EQ(host->CurrentPage(), DebugMenu::RootPage());
  Step();
  EXPECT_FALSE(Drawn(ChildButton(LoadingScreen::kDebugPageName)));
  // An entry kept past its owner logs and does nothing.
  EXPECT_EQ(loading->FindEntry(LoadingScreen::kDebugShowText)->Invoke(), DebugMenuEntry::kStay);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "outlived its loading screen"));
}

TEST_F(DebugMenuTest, TheGraphEventNodeOffersItsButtonsAndTheirRemovalFlushesOnTheNextDraw) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  DebugMenu* host = DebugMenu::Instance();
  engine::GameObject* graph = engine::GameObject::Create("Graph");
  // The node registers its buttons when it becomes active, so the object is switched off until the
  // names and the handler are in place.
  graph->SetActive(false);
  auto* node = graph->AddComponent<DebugMenuEventNode>();
  node->ButtonNames() = {"Solve all", "Skip"};
  std::vector<std::string> pressed;
  node->OnButtonPressed.Add([&](engine::Object* sender, const DebugMenuEventNode::ButtonArgs& a) {
    EXPECT_EQ(sender, node);
    pressed.push_back(a.button_name);
  });
  graph->SetActive(true);
  // Only looks the page up, so a page found here was made by the node.
  auto page = DebugMenu::FindOrCreatePage(DebugMenuEventNode::kPageName, false);
  ASSERT_NE(page, nullptr);
  std::vector<std::string> names;
  for (const auto& e : page->Entries()) names.push_back(e->Name());
  // The page puts new entries first, so to show the names in their given order the node has to add
  // them from last to first.
  EXPECT_EQ(names, (std::vector<std::string>{"Solve all", "Skip", DebugMenuPage::kBackText}));

  Press(DebugMenu::kOpenText);
  Press(ChildButton(DebugMenuEventNode::kPageName));
  Press("Skip");
  EXPECT_EQ(pressed, std::vector<std::string>{"Skip"});
  EXPECT_FALSE(host->IsOpen());  // the node's buttons close the menu

  Press(DebugMenu::kOpenText);
  Press(ChildButton(DebugMenuEventNode::kPageName));
  graph->SetActive(false);
  // One for each button. The node only queues them, and its page stays in the tree with the host
  // still showing it.
  EXPECT_EQ(page->PendingRemovalCount(), 2u);
  EXPECT_EQ(page->Entries().size(), 3u);  // until the page draws again
  // Drawing flushes the queue, which leaves Back as the one entry.
  Step();
  EXPECT_EQ(page->Entries().size(), 1u);
  EXPECT_FALSE(Drawn("Skip"));
  EXPECT_TRUE(Drawn(DebugMenuPage::kBackText));
}

TEST_F(DebugMenuTest, TheGraphicsPageSwitchesStepsAndSetsTheRecordAndEachCameraEffect) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  auto* blur = camera->AddComponent<TransitionBlurFX>();
  camera->AddComponent<PostFXController>();
  Step();
  // A reference to the live record that the page edits, so the checks below see each press without
  // fetching it again.
  GraphicsSettingsData& record = GraphicsQualitySettings::Current();
  // A known start: two steps up must give 2 whatever level was set before.
  record.quality_level = 0;
  Press(DebugMenu::kOpenText);
  Press(ChildButton(GraphicsQualitySettings::kDebugPageName));
  ASSERT_EQ(DebugMenu::Instance()->CurrentPage()->Name(), GraphicsQualitySettings::kDebugPageName);
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kLabel,
                              "Render size: " + std::to_string(record.render_width) + " x " +
                                  std::to_string(record.render_height)),
            nullptr);

  Press(GraphicsQualitySettings::kDebugClearShaderCacheText, GuiCommand::Kind::kToggle);
  EXPECT_TRUE(record.clear_shader_cache);
  // The fallback of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GraphicsQualitySettings::kClearShaderCacheKey, -1), 1);
  Press(DebugMenuStepperEntry::kUpText);
  Press(DebugMenuStepperEntry::kUpText);
  EXPECT_EQ(record.quality_level, 2);

  const std::string width = std::to_string(record.render_width);
  Press(width, GuiCommand::Kind::kTextField);
  // One backspace for each digit empties the field first: for "1920", four of them and then "640".
  Type(std::string(width.size(), '\b') + "640");
  Press(GraphicsQualitySettings::kDebugRenderWidthText);
  EXPECT_EQ(record.render_width, 640);
  Press("640", GuiCommand::Kind::kTextField);
  // Appended to what the field holds, giving "640x". The callback refuses that with a warning, and
  // the record keeps its last good width.
  Type("x");
  Press(GraphicsQualitySettings::kDebugRenderWidthText);
  EXPECT_EQ(record.render_width, 640) << "640x is no width";
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "'640x' is no width"));

  // The camera's effect, with its own switch carrying it as user data.
  const std::string effect =
      std::string(GraphicsQualitySettings::kDebugEffectPrefix) + blur->TypeName();
  auto entry = DebugMenu::Instance()->CurrentPage()->FindEntry(effect);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->UserData(), blur);
  // Read before the press, so the test does not depend on whether the effect starts on or off.
  bool was = blur->Enabled();
  Press(effect, GuiCommand::Kind::kToggle);
  EXPECT_EQ(blur->Enabled(), !was);
  // Opened again, the page holds one switch for the effect still.
  Press(DebugMenuPage::kBackText);
  Press(ChildButton(GraphicsQualitySettings::kDebugPageName));
  // Entries waiting for removal are still listed and would count, but the last Press ended with a
  // Step that drew the page and flushed them.
  int switches = 0;
  for (const auto& e : DebugMenu::Instance()->CurrentPage()->Entries())
    if (e->Name() == effect) ++switches;
  EXPECT_EQ(switches, 1);
}

TEST_F(DebugMenuTest, TheHintManagersPageShortensTheDelaysFlipsItsFlagAndGoesWithIt) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  auto* hints = engine::GameObject::Create("Hints")->AddComponent<HintManager>();
  Step();
  // Not allowed to create, so a result that is not null shows the manager registered the page
  // itself.
  auto page = DebugMenu::FindOrCreatePage(HintManager::kDebugPageName, false);
  ASSERT_NE(page, nullptr);
  Press(DebugMenu::kOpenText);
  Press(ChildButton(HintManager::kDebugPageName));
  EXPECT_NE(Gui().FindCommand(GuiCommand::Kind::kLabel, "Current hint: none"), nullptr);
  Press(HintManager::kDebugQuickText);
  EXPECT_FLOAT_EQ(hints->DefaultDelay(), 1.0f);
  EXPECT_FLOAT_EQ(hints->NextStageDelay(), 1.0f);
  // Checked before the press, so that the toggle is seen to turn the flag on.
  EXPECT_FALSE(HintManager::LogsChoices());
  Press(HintManager::kDebugLogChoicesText, GuiCommand::Kind::kToggle);
  EXPECT_TRUE(HintManager::LogsChoices());
  engine::DestroyImmediate(hints->GetGameObject());
  // A lookup that may not create: null means the page left together with its manager.
  EXPECT_EQ(DebugMenu::FindOrCreatePage(HintManager::kDebugPageName, false), nullptr);
  // The menu was open on the removed page, so the host had to fall back to the root.
  EXPECT_EQ(DebugMenu::Instance()->CurrentPage(), DebugMenu::RootPage());
}

TEST_F(DebugMenuTest, TheSwitchIsPerWorldAndAHostDrawsNothingOnceItIsOff) {
  DebugMenu::SetEnabled(true);
  LoadStartup();
  ASSERT_NE(DebugMenu::Instance(), nullptr);
  Step();
  EXPECT_TRUE(Drawn(DebugMenu::kOpenText));
  // The host already exists at this point. It has to look at the switch when it draws, since a
  // check at start-up alone would leave its button on screen.
  DebugMenu::SetEnabled(false);
  Step();
  EXPECT_TRUE(Gui().Commands().empty());
  // Copied by value, because the World that holds the settings is destroyed on the next line.
  engine::WorldSettings settings = GetWorld().Settings();
  // Reset first so that two Worlds never live at once: a plain assignment would build the new one
  // before destroying the old.
  world_.reset();
  world_ = std::make_unique<engine::World>(settings);
  // The new World has the same settings but starts with the menu off and without a root page, so
  // neither is carried over.
  EXPECT_FALSE(DebugMenu::IsEnabled());
  EXPECT_EQ(DebugMenuPage::CurrentRoot(), nullptr);
}

}  // namespace
}  // namespace cindral
