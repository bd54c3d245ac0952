// Saving, loading and restoring through the slot files, the writer and the scene store.
#include "game/save/SaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

// The saveable component most tests work with, holding a number, a text, a reference to a plain
// object and a reference to another component. RegisterType names each field with SaveField; a
// member added without such a line would not be part of the saved state these tests compare.
class Prop : public SaveableBehaviour {
 public:
  int value_ = 0;
  std::string note_;
  Ref<GameObject> target_;
  Ref<Prop> partner_;
  static void RegisterType(engine::TypeBuilder<Prop>& t) {
    t.Base<SaveableBehaviour>()
        .SaveField("value", &Prop::value_)
        .SaveField("note", &Prop::note_)
        .SaveField("target", &Prop::target_)
        .SaveField("partner", &Prop::partner_);
  }
};

// Saves the current slot when it goes, as a component of a scene being unloaded might.
class SavesWhenDestroyed : public engine::Behaviour {
 public:
  // The save is requested here, not made: a later ProcessRequests writes it, by which time this
  // object is gone. The null check covers a world being torn down, where the slot manager may go
  // before this component does.
  void OnDestroy() override {
    if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->RequestSave();
  }
  static void RegisterType(engine::TypeBuilder<SavesWhenDestroyed>& t) {
    t.Base<engine::Behaviour>();
  }
};

// Shared fixture. The world and its managers come from SaveTest; this class adds the types, the
// game scene and helpers that name the scenes in the store or in a file. Tests that check what
// reached the disk save, call RestartWorld, StartSlots and BuildGame in that order, and then load,
// so that values can only have come from the file.
class SaveManagerTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Registered once per test and not again after RestartWorld, so the tests count on the
    // registry keeping its types when a world is replaced.
    engine::TypeRegistry::Global().Register<Prop>("Prop");
    engine::TypeRegistry::Global().Register<SavesWhenDestroyed>("SavesWhenDestroyed");
    StartSlots();
  }

  // The game scene: two props, one pointing at the other and at a plain object.
  void BuildGame() {
    // Run again in each fresh world with the same names and parents, because a load fills in
    // objects that already exist instead of making them. Values start at 0 and references empty,
    // so anything else seen after a load was restored.
    game_ = MakeSaveScene("Game", true);
    GameObject* shelf = GameObject::CreateIn(game_, "Shelf");
    GameObject::Create("Book", shelf->GetTransform());
    a_ = GameObject::CreateIn(game_, "A")->AddComponent<Prop>();
    b_ = GameObject::Create("B", shelf->GetTransform())->AddComponent<Prop>();
    manager_->FlushPending();
  }

  // Puts the prop on a new root object of the scene. A test that loads it in a fresh world has to
  // make it again under the same name.
  Prop* MakeProp(engine::Scene* scene, const std::string& name, int value) {
    Prop* p = GameObject::CreateIn(scene, name)->AddComponent<Prop>();
    p->value_ = value;
    return p;
  }

  std::string SlotPath(const std::string& name) { return SaveManager::SaveFilePath(name); }

  // Names the scenes held in memory by the store, in their order. Reading the entries blocks while
  // the writer is busy, so call it from a second thread if a WriterGate is closed.
  std::vector<std::string> StoredScenes() {
    std::vector<std::string> names;
    for (const SceneSaveEntry& e : manager_->Store().Entries()) names.push_back(e.scene_name);
    return names;
  }

  std::vector<std::string> FileScenes(const std::string& slot) {
    return ScenesOfFile(SlotPath(slot));
  }

  // Takes a path and needs no manager, so it also works after the world is gone. A file that is
  // missing, unreadable or without scenes gives the same empty list; a test that must tell these
  // apart has to check the file itself too.
  static std::vector<std::string> ScenesOfFile(const std::string& path) {
    std::vector<std::string> names;
    auto bytes = SaveFile::ReadAllBytes(path);
    if (!bytes) return names;
    auto entries = SaveFile::ReadSceneEntries(*bytes);
    if (entries)
      for (const auto& e : *entries) names.push_back(e.scene_name);
    return names;
  }

  // These three point into the world in which BuildGame last ran. After RestartWorld or
  // world_.reset() they dangle until BuildGame sets them again.
  engine::Scene* game_ = nullptr;
  Prop* a_ = nullptr;
  Prop* b_ = nullptr;
};

TEST_F(SaveManagerTest, ASlotFileRoundTripsIntoAFreshWorld) {
  BuildGame();
  MakeCurrentSlot("One");
  a_->value_ = 5;
  a_->note_ = "left the door open";
  a_->target_ = GameObject::Find("/Shelf/Book");
  a_->partner_ = b_;
  b_->value_ = -1;
  b_->partner_ = nullptr;
  slots_->RequestSave();
  // RequestSave just notes the wish; ProcessRequests captures the scenes and hands them to the
  // writer thread. Without the wait that follows, the file could be read before it is written.
  manager_->ProcessRequests();
  manager_->WaitForWriter();
  ASSERT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});

  RestartWorld();
  StartSlots();
  ASSERT_TRUE(slots_->IsSlotUsable("One"));
  // The scene has to stand before LoadCurrentSlot, which applies the saved values to it. From here
  // a_ and b_ are the new world's props.
  BuildGame();
  int loaded = 0;
  manager_->GameLoaded.Add([&](engine::Object*, const engine::EventArgs&) { ++loaded; });
  slots_->SelectSlot("One");
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(a_->value_, 5);
  EXPECT_EQ(a_->note_, "left the door open");
  // References have to come back as the matching objects of this world, found by the load, since
  // the addresses they held when saved belong to the old one.
  EXPECT_EQ(a_->target_.Get(), GameObject::Find("/Shelf/Book"));
  EXPECT_EQ(a_->partner_.Get(), b_);
  EXPECT_EQ(b_->value_, -1);
  EXPECT_EQ(b_->partner_.Get(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SaveManagerTest, EveryFieldKindSurvivesTheFileAndARestart) {
  BuildGame();
  GameObject* target = GameObject::CreateIn(game_, "Target");
  GameObject* child = GameObject::Create("Child", target->GetTransform());
  auto* gadget = GameObject::CreateIn(game_, "Gadget")->AddComponent<testing::Gadget>();
  auto* other =
      GameObject::Create("Other", target->GetTransform())->AddComponent<testing::Gadget>();
  GameObject* doomed = GameObject::CreateIn(game_, "Doomed");
  testing::FillGadget(*gadget, target, child, other, doomed);
  // Destroyed after FillGadget was given it and before the save, so anything the gadget still
  // holds of it is a reference to an object that is gone. The second world makes no such object.
  engine::DestroyImmediate(doomed);
  MakeCurrentSlot("One");
  // SaveNow has written the file by the time it returns, so no WaitForWriter is needed before the
  // restart.
  slots_->SaveNow();

  RestartWorld();
  StartSlots();
  BuildGame();
  target = GameObject::CreateIn(game_, "Target");
  child = GameObject::Create("Child", target->GetTransform());
  gadget = GameObject::CreateIn(game_, "Gadget")->AddComponent<testing::Gadget>();
  other = GameObject::Create("Other", target->GetTransform())->AddComponent<testing::Gadget>();
  slots_->SelectSlot("One");
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  testing::ExpectFilled(*gadget, target, child, other);
}

TEST_F(SaveManagerTest, TheGameSceneIsCapturedLastAndUnloadedAreasKeepTheirEntries) {
  engine::Scene* area = MakeSaveScene("Garden");
  MakeProp(area, "Fountain", 3);
  BuildGame();
  manager_->FlushPending();
  std::vector<std::unique_ptr<SceneSaveState>> scenes = manager_->CaptureAllScenes();
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]->scene_name, "Garden");
  EXPECT_EQ(scenes[1]->scene_name, "Game");

  MakeCurrentSlot("One");
  slots_->RequestSave();
  manager_->ProcessRequests();
  manager_->WaitForWriter();
  // The first save wrote Garden and Game. Once Garden is unloaded, one registration is left, and
  // the second save captures Game alone. Garden's entry stays from before and Game's is replaced
  // at the end, which gives Garden, Game again.
  engine::SceneManager::UnloadSceneAsync(area);
  Step(2);
  EXPECT_EQ(manager_->RegistrationCount(), 1);
  slots_->RequestSave();
  manager_->ProcessRequests();
  manager_->WaitForWriter();
  EXPECT_EQ(FileScenes("One"), (std::vector<std::string>{"Garden", "Game"}));
}

TEST_F(SaveManagerTest, MergeReplacesRecapturedScenesAtTheEnd) {
  std::vector<SceneSaveEntry> entries;
  // Builds a list with one empty state. It uses push_back because a unique_ptr cannot be copied
  // out of an initializer list.
  auto scene = [](const std::string& name) {
    std::vector<std::unique_ptr<SceneSaveState>> list;
    list.push_back(std::make_unique<SceneSaveState>());
    list.back()->scene_name = name;
    return list;
  };
  SaveDataStore::MergeScenes(entries, scene("A"));
  SaveDataStore::MergeScenes(entries, scene("B"));
  // The list goes from A to A, B and then to B, A: a scene captured again loses its old place and
  // is appended, not updated where it stood.
  SaveDataStore::MergeScenes(entries, scene("A"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].scene_name, "B");
  EXPECT_EQ(entries[1].scene_name, "A");
}

TEST_F(SaveManagerTest, TwoRequestsInAFrameSaveOnceTheSlotNamedLast) {
  BuildGame();
  ASSERT_TRUE(slots_->CreateSlot("First"));
  ASSERT_TRUE(slots_->CreateSlot("Second"));
  manager_->RequestSave("First");
  // Replaces the request for First, so the single ProcessRequests below has one save to make.
  // CreateSlot writes no file by itself, which is why a missing file for First shows that its save
  // never ran.
  manager_->RequestSave("Second");
  manager_->ProcessRequests();
  manager_->WaitForWriter();
  EXPECT_FALSE(engine::FileUtil::Exists(SlotPath("First")));
  EXPECT_TRUE(engine::FileUtil::Exists(SlotPath("Second")));
  EXPECT_FALSE(manager_->IsSaveRequested());
}

// A save asked for while the writer is busy (a checkpoint right after another) waits for it
// and then writes the state as it is by then; dropped, a quit before the next checkpoint would
// lose it, as thread timing had it.
TEST_F(SaveManagerTest, ARequestWhileTheWriterIsBusyWaitsForItAndReadersWait) {
  BuildGame();
  MakeCurrentSlot("One");
  testing::WriterGate gate;
  // The gate must be in place before SaveAsync, and WaitEntered must return before the checks, or
  // the writer might not have started, or might already be done, when IsBusy is asked.
  gate.Install(manager_->Store());
  a_->value_ = 1;
  manager_->SaveAsync("One");
  gate.WaitEntered();
  EXPECT_TRUE(manager_->IsBusy());

  // Reading the stored scenes blocks until the file is written.
  auto reader = std::async(std::launch::async, [this] { return StoredScenes(); });
  // Waiting for a timeout shows that the reader is blocked. A slow machine cannot make this fail
  // wrongly, because a correctly blocked reader stays blocked until the gate opens.
  EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  // So does the next save, which then captures the state of its own frame.
  a_->value_ = 2;
  manager_->RequestSave("One");
  // Runs on another thread because it blocks until the writer is free, and it is this thread that
  // opens the gate. Called directly, it would wait forever.
  auto saved = std::async(std::launch::async, [this] { manager_->ProcessRequests(); });
  EXPECT_EQ(saved.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  gate.Open();
  EXPECT_EQ(reader.get(), std::vector<std::string>{"Game"});
  // Returns once the second save has been captured and handed over; the wait after it covers the
  // writing.
  saved.get();
  manager_->WaitForWriter();
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_FALSE(Logged().Contains(LogLevel::kInfo, "skipped")) << Logged().Dump();
  EXPECT_TRUE(engine::FileUtil::Exists(SlotPath("One")));

  RestartWorld();
  StartSlots();
  BuildGame();
  slots_->SelectSlot("One");
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  EXPECT_EQ(a_->value_, 2);
}

// A host that stops, and the quit to the front end, write a save asked for and not yet handled;
// a scene change that begins while one is pending drops it (the next game may be another
// slot's, which the request would write into this slot's file).
TEST_F(SaveManagerTest, APendingRequestIsWrittenBeforeTheGameStopsAndDroppedAtASceneChange) {
  BuildGame();
  MakeCurrentSlot("One");
  a_->value_ = 1;
  manager_->RequestSave("One");
  // No ProcessRequests came before this, so FinishSaves has to handle the pending request itself,
  // and it returns true because the write succeeded.
  EXPECT_TRUE(manager_->FinishSaves());
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
  a_->value_ = 2;
  manager_->RequestSave("One");
  manager_->SetSavingEnabled(false);
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Save of One skipped: a scene change began"));
  // Turning saving back on must not revive the dropped request. If it did, ProcessRequests would
  // write the 2, and the load below would find that instead of 1.
  manager_->SetSavingEnabled(true);
  manager_->ProcessRequests();
  manager_->WaitForWriter();

  RestartWorld();
  StartSlots();
  BuildGame();
  slots_->SelectSlot("One");
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  EXPECT_EQ(a_->value_, 1);
}

TEST_F(SaveManagerTest, LeavingAnAreaWritesEvenWithSavingOff) {
  BuildGame();
  MakeCurrentSlot("One");
  manager_->SetSavingEnabled(false);
  manager_->RequestSave("One");
  manager_->ProcessRequests();
  manager_->WaitForWriter();
  // An empty list here means no scene was written. The slot's record may have its file already, as
  // MakeCurrentSlot saves the slot.
  EXPECT_TRUE(FileScenes("One").empty());
  // SaveNow does not look at the saving switch, whereas the request made above with saving off
  // came to nothing.
  slots_->SaveNow();
  EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
}

TEST_F(SaveManagerTest, AFreshSlotLoadsAsNothing) {
  BuildGame();
  MakeCurrentSlot("Fresh");
  int loaded = 0;
  manager_->GameLoaded.Add([&](engine::Object*, const engine::EventArgs&) { ++loaded; });
  // The slot exists but has no saved scenes, so the load reports false and GameLoaded is not
  // raised.
  EXPECT_FALSE(slots_->LoadCurrentSlot());
  EXPECT_EQ(loaded, 0);
}

TEST_F(SaveManagerTest, ScenesThatRestoreThemselvesAreLeftToTheirRestore) {
  engine::Scene* inventory = MakeSaveScene("Inventory");
  // Takes the scene out of what LoadGame applies; its entry is still saved and waits in the store
  // for RestoreScene. So the 4 saved for the item comes back in two steps: it is still 0 after
  // LoadGame and 4 after RestoreScene.
  RegistrationOf(inventory)->SetApplyOnLoad(false);
  Prop* item = MakeProp(inventory, "Key", 4);
  BuildGame();
  a_->value_ = 8;
  MakeCurrentSlot("One");
  slots_->SaveNow();
  item->value_ = 0;
  a_->value_ = 0;

  std::vector<std::pair<std::string, bool>> restored;
  manager_->SceneRestored.Add([&](engine::Object*, const SceneRestoredEventArgs& e) {
    restored.emplace_back(e.scene_name, e.nothing_restored);
  });
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_EQ(a_->value_, 8);
  EXPECT_EQ(item->value_, 0);
  manager_->RestoreScene("Inventory");
  EXPECT_EQ(item->value_, 4);
  engine::Scene* empty = MakeSaveScene("Attic");
  manager_->RestoreScene(empty->Name());
  // LoadGame applied the Game scene without raising SceneRestored, so the list has just the two
  // explicit restores. Attic was made after the save and has no entry, hence the true.
  EXPECT_EQ(restored,
            (std::vector<std::pair<std::string, bool>>{{"Inventory", false}, {"Attic", true}}));
}

TEST_F(SaveManagerTest, DeletingASlotWaitsForTheWriter) {
  BuildGame();
  MakeCurrentSlot("One");
  testing::WriterGate gate;
  gate.Install(manager_->Store());
  manager_->SaveAsync("One");
  gate.WaitEntered();
  // DeleteSlot blocks this thread, so another one has to open the gate. It uses the gate by
  // reference and must be joined before the gate goes out of scope. Put no fatal assertion before
  // the join: leaving with the thread still joinable ends the whole test program.
  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.Open();
  });
  // Deleting first and letting the writer finish would bring the file back.
  slots_->DeleteSlot();
  opener.join();
  // Gives a write that had outlived the deletion the time to put the file back, so that the next
  // check would catch it.
  manager_->WaitForWriter();
  EXPECT_FALSE(engine::FileUtil::Exists(SlotPath("One")));
  EXPECT_FALSE(slots_->SlotExists("One"));
}

TEST_F(SaveManagerTest, ASaveHandedOverBeforeShutdownIsWritten) {
  BuildGame();
  MakeCurrentSlot("One");
  testing::WriterGate gate;
  gate.Install(manager_->Store());
  a_->value_ = 6;
  manager_->SaveAsync("One");
  gate.WaitEntered();
  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.Open();
  });
  // Taken while the world is still there, so that nothing after the reset has to ask for it.
  std::string path = SlotPath("One");
  // Destroying the world has to wait for the writer, which is still held at the gate, and let it
  // finish. manager_ and slots_ are not usable from here until RestartWorld.
  world_.reset();
  opener.join();
  EXPECT_EQ(ScenesOfFile(path), std::vector<std::string>{"Game"});
  RestartWorld();
}

TEST_F(SaveManagerTest, ADamagedSlotFileIsNeverOverwritten) {
  BuildGame();
  // CreateSlot and SelectSlot are used in place of MakeCurrentSlot, which would write a good file
  // first. The slot list therefore learns of the damage only at RebuildSlots.
  ASSERT_TRUE(slots_->CreateSlot("One"));
  slots_->SelectSlot("One");
  const std::string garbage = "not a save file at all";
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(SlotPath("One"), garbage));
  // Tries the three ways of writing in turn: the record rewrite, a background save and an
  // immediate one. Each has to leave the bytes as they are.
  slots_->SaveCurrentSlotInfo();
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  slots_->SaveNow();
  std::string bytes;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath("One"), bytes));
  EXPECT_EQ(bytes, garbage);
  Step();  // the writer's failure is reported by the per-frame check
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "not overwritten"));

  slots_->RebuildSlots();
  EXPECT_TRUE(slots_->HasStatusFlags("One", kSlotDamaged));
  EXPECT_FALSE(slots_->IsSlotUsable("One"));
}

// A file whose record reads but whose scenes do not is listed as damaged: continuing it is
// refused, ordinary saves leave it alone, and a new game keeps it aside and saves afresh.
TEST_F(SaveManagerTest, ASlotWithADamagedSceneBlockIsKeptAndANewGameSavesBesideIt) {
  BuildGame();
  MakeCurrentSlot("One");
  a_->value_ = 5;
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  std::string bytes;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath("One"), bytes));
  // The cut is made at the end of the file, which leaves the record in front readable and the
  // scenes incomplete.
  bytes.resize(bytes.size() - 5);
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(SlotPath("One"), bytes));

  RestartWorld();
  StartSlots();
  BuildGame();
  EXPECT_TRUE(slots_->HasStatusFlags("One", kSlotDamaged));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "The save slot One is damaged"));
  slots_->SelectSlot("One");
  loader_->ContinueGame();
  EXPECT_FALSE(loader_->IsChangeInProgress());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "One is damaged and cannot be continued"));
  // An ordinary save to the damaged slot has to fail and say so through LastSaveFailed, with the
  // truncated bytes still in place.
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  EXPECT_TRUE(manager_->LastSaveFailed());
  std::string kept;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath("One"), kept));
  EXPECT_EQ(kept, bytes);

  slots_->StartNewGame();
  // Together with StartNewGame this moves the damaged file to the same path with .damaged added
  // and writes a new record. It also clears the failure left by the refused save, as the check
  // below shows.
  slots_->SaveCurrentSlotInfo();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "was kept as '" + SlotPath("One") +
                                                        ".damaged'"));
  ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath("One") + ".damaged", kept));
  EXPECT_EQ(kept, bytes);
  EXPECT_FALSE(manager_->LastSaveFailed());
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  EXPECT_FALSE(manager_->LastSaveFailed());
  EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
  slots_->RebuildSlots();
  EXPECT_TRUE(slots_->IsSlotUsable("One"));
  EXPECT_EQ(slots_->SlotCount(), 1);  // the kept file is no slot
}

TEST_F(SaveManagerTest, EveryWriteIsReportedAndTheLastOneFailingIsKnownAtTheEnd) {
  BuildGame();
  MakeCurrentSlot("One");
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Saved the slot One"));
  // MakeCurrentSlot has already logged the same message; without the clear, the check after
  // SaveAsync would pass whatever that save did.
  Logged().Clear();
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Saved the slot One"));

  // A save asked for in the last frame, never handled by a frame, is written by the finish.
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kWriteTemporary);
  slots_->RequestSave();
  EXPECT_FALSE(manager_->FinishSaves());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Saving failed: writing the save file"));
  EXPECT_TRUE(manager_->FinishSaves() == false);  // still the last outcome
  slots_->RequestSave();
  EXPECT_TRUE(manager_->FinishSaves());

  // One in flight when the world goes is written then, and its failure still reported.
  Logged().Clear();
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kWriteTemporary);
  manager_->SaveAsync("One");
  world_.reset();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Saving failed: writing the save file"))
      << Logged().Dump();
  RestartWorld();
}

TEST_F(SaveManagerTest, ASaveOfASlotThatDoesNotExistIsLoggedFailedAndWritesNothing) {
  BuildGame();
  MakeCurrentSlot("One");
  for (bool now : {false, true}) {
    SCOPED_TRACE(now ? "now" : "in the background");
    Logged().Clear();
    // In the second round this holds because the good save at the end of the first one cleared the
    // failure. Without that save, the LastSaveFailed check below could pass on the old result.
    ASSERT_FALSE(manager_->LastSaveFailed());
    if (now) {
      manager_->SaveNow("Missing");
    } else {
      manager_->SaveAsync("Missing");
    }
    manager_->WaitForWriter();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Cannot save: there is no slot named Missing"));
    EXPECT_TRUE(manager_->LastSaveFailed());
    EXPECT_FALSE(engine::FileUtil::Exists(SlotPath("Missing")));
    manager_->SaveAsync("One");  // the next good save clears the failure
    manager_->WaitForWriter();
    Step();
  }
}

TEST_F(SaveManagerTest, AWriterFailureIsReportedOnceAndTheNextSaveProceeds) {
  BuildGame();
  MakeCurrentSlot("One");
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kWriteTemporary);
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  // One frame is enough to report the failure; the other two would show it being reported again,
  // as a third error.
  Step(3);
  EXPECT_EQ(Logged().Messages(LogLevel::kError).size(), 2u) << Logged().Dump();  // file + report
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Saving failed"));
  manager_->SaveAsync("One");
  manager_->WaitForWriter();
  EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
}

TEST_F(SaveManagerTest, TheRecordRewriteNeverMixesAnotherSlotsScenes) {
  BuildGame();
  MakeCurrentSlot("One");
  slots_->SaveNow();
  ASSERT_TRUE(manager_->LoadGame("One"));  // the store holds One's scenes
  ASSERT_TRUE(slots_->CreateSlot("Two"));
  // The store holds One's scenes at this point, so a record written for Two together with them
  // would give Two a game it never had. Nothing is written, and Two stays without a file.
  manager_->SaveSlotInfo(*slots_->GetSlot("Two"));
  EXPECT_FALSE(engine::FileUtil::Exists(SlotPath("Two")));
  // With One's scenes in the store, One's record rewrite keeps them.
  SaveSlotInfo one(*slots_->GetSlot("One"));
  one.level_index = 3;
  manager_->SaveSlotInfo(one);
  EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
  SaveSlotInfo read;
  ASSERT_EQ(SaveManager::ReadSlotInfoOfFile("One", &read), SlotFileStatus::kOk);
  EXPECT_EQ(read.level_index, 3);
}

// A game started new and saved, never loaded: the record rewrite (the game finished, the
// options closed) keeps the scenes its save wrote.
TEST_F(SaveManagerTest, TheRecordRewriteAfterASaveKeepsTheSavedScenes) {
  BuildGame();
  for (bool now : {false, true}) {
    SCOPED_TRACE(now ? "saved now" : "saved in the background");
    // Each round has a slot of its own, so the second cannot find scenes written by the first.
    MakeCurrentSlot(now ? "Now" : "Later");
    const std::string name = now ? "Now" : "Later";
    if (now) {
      manager_->SaveNow(name);
    } else {
      manager_->SaveAsync(name);
      manager_->WaitForWriter();
    }
    SaveSlotInfo record(*slots_->GetSlot(name));
    record.level_index = 5;
    manager_->SaveSlotInfo(record);
    EXPECT_EQ(FileScenes(name), std::vector<std::string>{"Game"});
    SaveSlotInfo read;
    ASSERT_EQ(SaveManager::ReadSlotInfoOfFile(name, &read), SlotFileStatus::kOk);
    EXPECT_EQ(read.level_index, 5);
  }
}

TEST_F(SaveManagerTest, DeveloperSavesAreFoundInTheirFolder) {
  BuildGame();
  a_->value_ = 12;
  MakeCurrentSlot("One");
  slots_->SaveNow();
  std::string dev = SaveManager::DevSavePath("Checkpoint3", false);
  // The extension is added when it is missing and not doubled when it is there, so both spellings
  // lead to one file.
  EXPECT_EQ(dev, SaveManager::DevSavePath("Checkpoint3.save", false));
  ASSERT_TRUE(
      engine::FileUtil::CreateDirectories(std::filesystem::path(dev).parent_path().string()));
  std::string bytes;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath("One"), bytes));
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(dev, bytes));
  a_->value_ = 0;
  int loaded = 0;
  manager_->DevSaveLoaded.Add([&](engine::Object*, const engine::EventArgs&) { ++loaded; });
  EXPECT_TRUE(manager_->LoadDevSave("Checkpoint3", false));
  EXPECT_EQ(a_->value_, 12);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(manager_->LoadDevSave("Missing", true));
}

// A file with a scene state that cannot be read (here a developer save, which no slot list
// checks first) is refused whole: nothing is applied and the store keeps nothing of it, so the
// slot played on is never written with the unreadable scene and stays a slot that saves.
TEST_F(SaveManagerTest, AFileWithAnUnreadableSceneStateIsNotLoadedAndNeverSavedOnward) {
  BuildGame();
  a_->value_ = 12;
  MakeCurrentSlot("One");
  slots_->SaveNow();
  auto bytes = SaveFile::ReadAllBytes(SlotPath("One"));
  ASSERT_TRUE(bytes.has_value());
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(*bytes);
  ASSERT_TRUE(entries.has_value());
  // The added entry is well formed but has no version, so the file's structure reads and only this
  // state is refused. Game's entry beside it is good, and it still must not be applied: the value
  // stays 3 and does not become the saved 12.
  entries->push_back({"Garden", "<SceneSaveState scene=\"Garden\"/>"});
  const std::string dev = SaveManager::DevSavePath("Broken", false);
  ASSERT_TRUE(
      engine::FileUtil::CreateDirectories(std::filesystem::path(dev).parent_path().string()));
  ASSERT_TRUE(SaveFile::WriteSaveFile(dev, *slots_->GetSlot("One"), &*entries, nullptr));

  a_->value_ = 3;
  EXPECT_FALSE(manager_->LoadDevSave("Broken", false));
  EXPECT_EQ(a_->value_, 3);
  EXPECT_TRUE(StoredScenes().empty());
  EXPECT_TRUE(Logged().Contains(
      LogLevel::kError, "the saved state of scene Garden cannot be read (the scene state has no "
                        "version)"))
      << Logged().Dump();
  // Two rounds, because the second save starts from whatever the first left in the store and the
  // file. A Garden entry carried along would show in either.
  for (int save = 0; save < 2; ++save) {
    slots_->SaveNow();
    EXPECT_EQ(SaveManager::ReadSlotInfoOfFile("One", nullptr), SlotFileStatus::kOk);
    EXPECT_EQ(FileScenes("One"), std::vector<std::string>{"Game"});
  }
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "is damaged")) << Logged().Dump();
}

// Every kind of save the game makes reads back whole: each scene entry it writes is a scene
// state, so none of its own saves is ever listed as damaged. Each case saves the slot, then a
// fresh World lists it as usable and loads it.
TEST_F(SaveManagerTest, EverySaveTheGameMakesIsAUsableSlotInAFreshWorld) {
  // Has a two-byte UTF-8 letter and the characters XML reserves, in a scene name, which has to
  // survive both as the entry's name and inside the state.
  const std::string odd_scene = "Caf\xC3\xA9 & <Bar> \"1\"";
  // XML 1.0 cannot hold the bell and unit separator characters even as references, and the bytes
  // FF FE are not UTF-8, so plain escaping is not enough to bring this back unchanged. The entity
  // at the end must return as its five characters, not as a bare ampersand. The space after each
  // hex escape also keeps it from taking in more digits.
  const std::string odd_note = "bell\x07 unit\x1F tab\t cr\r lf\n not UTF-8 \xFF\xFE ]]> &amp;";
  Prop* prop = nullptr;  // the case's own prop, made again in the fresh World
  // The functions capture by reference and build runs twice, once per world, so save and expect
  // must go through prop, a_ and b_ afresh and not keep a pointer from the earlier world.
  struct Case {
    const char* name;
    std::vector<std::string> scenes;  // the file's entries
    std::function<void()> build;      // the scenes, as the fresh World makes them again
    std::function<void()> save;       // changes and saves, after `build`
    std::function<void()> expect;     // after the load in the fresh World
  };
  const Case cases[] = {
      {"an area scene with nothing to save",
       {"Garden", "Game"},
       [&] {
         MakeSaveScene("Garden");
         BuildGame();
       },
       [&] {
         a_->value_ = 5;
         slots_->SaveNow();
       },
       [&] { EXPECT_EQ(a_->value_, 5); }},
      {"a game scene whose saveables are all gone",
       {"Game"},
       [&] { BuildGame(); },
       [&] {
         // With both props gone the scene still gets an entry, which holds nothing for them. The
         // fresh world's a_ therefore keeps its starting 0, and the load still has to succeed.
         engine::DestroyImmediate(a_->GetGameObject());
         engine::DestroyImmediate(b_->GetGameObject());
         slots_->SaveNow();
       },
       [&] { EXPECT_EQ(a_->value_, 0); }},
      {"a scene without the game scene",
       {"Attic"},
       [&] { prop = MakeProp(MakeSaveScene("Attic"), "Chest", 0); },
       [&] {
         // This case never calls BuildGame, so a_ and b_ are left over from an earlier case's
         // world and must not be touched here.
         prop->value_ = 4;
         slots_->SaveNow();
       },
       [&] { EXPECT_EQ(prop->value_, 4); }},
      {"an area saved as it unloads and as its objects go",
       {"Garden", "Game"},
       [&] {
         prop = MakeProp(MakeSaveScene("Garden"), "Fountain", 0);
         BuildGame();
       },
       [&] {
         engine::Scene* garden = prop->GetGameObject()->GetScene();
         // Makes a second save follow the first: the handler below saves Garden with the 3 while
         // it unloads, then this object's end requests another save, made when Garden can no
         // longer be captured.
         GameObject::CreateIn(garden, "Saver")->AddComponent<SavesWhenDestroyed>();
         prop->value_ = 3;
         engine::ScopedSubscription unloading = engine::SceneManager::System()->SceneUnloading.Add(
             [&](engine::Object*, const engine::SceneEventArgs& e) {
               if (e.scene == garden) slots_->SaveNow();
             });
         engine::SceneManager::UnloadSceneAsync(garden);
         Step(2);
         // Set after Garden has gone, so reading back 9 shows that the later save ran, and reading
         // back 3 from the fountain shows that it kept Garden's earlier entry.
         a_->value_ = 9;
         manager_->ProcessRequests();  // the request made as the saver went
         manager_->WaitForWriter();
       },
       [&] {
         EXPECT_EQ(prop->value_, 3);
         EXPECT_EQ(a_->value_, 9);
       }},
      {"a slot played on from a developer save",
       {"Game"},
       [&] { BuildGame(); },
       [&] {
         a_->value_ = 12;
         slots_->SaveNow();
         const std::string dev = SaveManager::DevSavePath("Dev", false);
         // A fatal assertion inside a lambda leaves the lambda alone; the loop below would carry
         // on with its own checks for this case.
         ASSERT_TRUE(engine::FileUtil::CreateDirectories(
             std::filesystem::path(dev).parent_path().string()));
         std::string bytes;
         ASSERT_TRUE(engine::FileUtil::ReadFile(SlotPath(slots_->CurrentSlotName()), bytes));
         ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(dev, bytes));
         a_->value_ = 0;
         ASSERT_TRUE(manager_->LoadDevSave("Dev", false));
         ASSERT_EQ(a_->value_, 12);
         // Differs from the 12 in the developer save, so the fresh world can tell a save made
         // after the load from the older state.
         a_->value_ = 13;
         slots_->SaveNow();
       },
       [&] { EXPECT_EQ(a_->value_, 13); }},
      {"a scene name and a value that XML escapes",
       {odd_scene, "Game"},
       [&] {
         prop = MakeProp(MakeSaveScene(odd_scene), "Odd", 0);
         BuildGame();
       },
       [&] {
         prop->note_ = odd_note;
         slots_->SaveNow();
       },
       [&] { EXPECT_EQ(prop->note_, odd_note); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives Slot0 for the first case, Slot1 for the next and so on, so no case meets a file that
    // another one wrote.
    const std::string slot = engine::Str("Slot", n++);
    RestartWorld();
    StartSlots();
    c.build();
    MakeCurrentSlot(slot);
    c.save();
    EXPECT_FALSE(manager_->LastSaveFailed());
    EXPECT_EQ(FileScenes(slot), c.scenes);
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

    RestartWorld();
    // Comes after the restart so that anything logged while the first world went down is left out,
    // and the counts at the end cover just listing, building and loading.
    Logged().Clear();
    StartSlots();
    EXPECT_TRUE(slots_->IsSlotUsable(slot));
    EXPECT_FALSE(slots_->HasStatusFlags(slot, kSlotDamaged));
    c.build();
    slots_->SelectSlot(slot);
    ASSERT_TRUE(slots_->LoadCurrentSlot()) << Logged().Dump();
    c.expect();
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral
