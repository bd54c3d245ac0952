/*
 * Pins down the behaviour of the slot record that saved files and cloud comparison rest on: the
 * order and cap of the score, what copies carry, what survives the XML round trip, and the exact
 * checkpoint hashes. WithCounts builds the records for the score and round-trip cases.
 */
#include "game/save/SaveSlotInfo.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// The checkpoints are the numbers 0, 1, 2 and so on rather than real hashes, which is enough
// because the score only counts them. The named constructor also gives the record options.
SaveSlotInfo WithCounts(int resets, int new_games, int dev_loads, int checkpoints) {
  SaveSlotInfo info("Slot");
  info.reset_count = resets;
  info.new_game_count = new_games;
  info.dev_save_load_count = dev_loads;
  for (int i = 0; i < checkpoints; ++i) info.checkpoints.push_back(i);
  return info;
}

TEST(SaveSlotInfo, ProgressScoreOrdersCopiesAndSaturates) {
  // 300,000,000 + 2,000,000 + 2,000 + 5.
  EXPECT_EQ(WithCounts(3, 2, 1, 5).ProgressScore(), 302002005u);
  // 42 resets and 99 new games would wrap to 4,032,704 in 32 bits and lose to far less
  // advanced copies; the score stops at the top instead.
  uint32_t top = WithCounts(42, 99, 0, 0).ProgressScore();
  EXPECT_EQ(top, SaveSlotInfo::kMaxProgressScore);
  EXPECT_GT(top, WithCounts(41, 99, 0, 0).ProgressScore());
  // One more reset outweighs a full set of new games: 4,200,000,000 against 4,199,000,010.
  EXPECT_GT(WithCounts(42, 0, 0, 0).ProgressScore(), WithCounts(41, 99, 0, 10).ProgressScore());
  // Never the "no cloud copy" word, never below 0 for counters read from a file.
  EXPECT_NE(WithCounts(42, 99, 1000000, 0).ProgressScore(), 0xFFFFFFFFu);
  // The negative counts are clamped to 0 one by one, so the two checkpoints still count.
  EXPECT_EQ(WithCounts(-5, -1, 0, 2).ProgressScore(), 2u);
}

TEST(SaveSlotInfo, ConstructorsAndCopies) {
  SaveSlotInfo plain;
  EXPECT_EQ(plain.name, SaveSlotInfo::kDefaultName);
  EXPECT_FALSE(plain.options.has_value());
  EXPECT_EQ(plain.level_index, -1);
  SaveSlotInfo named("Mine");
  ASSERT_TRUE(named.options.has_value());
  EXPECT_EQ(named.options->volume_step, 10);
  EXPECT_TRUE(named.options->hints_enabled);

  named.status_flags = kSlotDamaged | kCloudOutOfStep;
  named.checkpoints = {4};
  SaveSlotInfo copy(named);
  EXPECT_EQ(copy.status_flags, 0u);
  // Changing the copy and then looking at the source shows that neither the list nor the options
  // are shared.
  copy.checkpoints.push_back(5);
  copy.options->volume_step = 2;
  EXPECT_EQ(named.checkpoints.size(), 1u);
  EXPECT_EQ(named.options->volume_step, 10);
  SaveSlotInfo assigned;
  assigned = named;
  EXPECT_EQ(assigned.status_flags, 0u);
  EXPECT_EQ(assigned.name, "Mine");
}

TEST(SaveSlotInfo, XmlRoundTrip) {
  SaveSlotInfo info = WithCounts(1, 2, 3, 4);
  // These characters have to be escaped in XML, so the name comes back intact only if both
  // directions handle them.
  info.name = "A <slot> & \"more\"";
  info.level_index = 7;
  info.hint_help_shown = true;
  info.finished = true;
  info.options->volume_step = 3;
  info.options->hints_enabled = false;
  info.play_time = 123.456f;
  // Set on purpose: the flag must not reach the document, and the record read back must show 0.
  info.status_flags = kSlotDamaged;
  std::string error;
  std::optional<SaveSlotInfo> read = SaveSlotInfo::FromXml(info.ToXml(), &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->name, info.name);
  EXPECT_EQ(read->level_index, 7);
  EXPECT_EQ(read->checkpoints, info.checkpoints);
  EXPECT_EQ(read->options, info.options);
  EXPECT_EQ(read->play_time, 123.456f);
  // The value here is the largest float, the hardest one to carry through text without loss.
  EXPECT_EQ(read->best_time, info.best_time);
  EXPECT_TRUE(read->finished);
  EXPECT_EQ(read->status_flags, 0u);
  EXPECT_EQ(read->ProgressScore(), info.ProgressScore());

  SaveSlotInfo no_options;
  // Also shows that a null error pointer is accepted.
  read = SaveSlotInfo::FromXml(no_options.ToXml(), nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->options.has_value());

  EXPECT_FALSE(SaveSlotInfo::FromXml("<Other/>", &error).has_value());
  // A field that is present but does not parse refuses the record; only a missing one falls back
  // to its default.
  EXPECT_FALSE(SaveSlotInfo::FromXml("<SaveSlotInfo><ResetCount v=\"x\"/></SaveSlotInfo>", &error)
                   .has_value());
}

TEST(SaveSlotInfo, CheckpointHashIsStable) {
  // Stored in files: the value must never change between runs or builds.
  EXPECT_EQ(SaveSlotInfo::CheckpointHash(""), static_cast<int>(2166136261u));
  EXPECT_EQ(SaveSlotInfo::CheckpointHash("a"), static_cast<int>(0xE40C292Cu));
  EXPECT_NE(SaveSlotInfo::CheckpointHash("Garden_Fountain"),
            SaveSlotInfo::CheckpointHash("Garden_Fountains"));
}

}  // namespace
}  // namespace cindral
