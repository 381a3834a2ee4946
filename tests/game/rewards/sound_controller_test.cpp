// The rewards' clip player: clips by name over three sources in turn.

#include <gtest/gtest.h>

#include "tests/game/rewards/rewards_fixture.h"

namespace {

class SoundControllerTest : public rewards_testing::RewardsFixture {};

// The slot index starts at -1 and moves on before a sound is played, so four calls use 0, 1, 2 and
// then 0 again.
TEST_F(SoundControllerTest, FourSoundsUseSlotsZeroOneTwoThenZeroAgain) {
    LoadRewards();
    engine::AudioSource* first = sounds_->PlaySoundEffect("collection", false, 1);
    engine::AudioSource* second = sounds_->PlaySoundEffect("spin_tuk", true, 0.5f);
    engine::AudioSource* third = sounds_->PlaySoundEffect("spin_win", false, 1);
    // Stops here if a clip was not found, since the sources are dereferenced below.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first, sounds_->audioSourceSlots[0].Get());
    EXPECT_EQ(second, sounds_->audioSourceSlots[1].Get());
    EXPECT_EQ(third, sounds_->audioSourceSlots[2].Get());
    EXPECT_TRUE(second->loop);
    EXPECT_EQ(second->volume, 0.5f);
    EXPECT_EQ(sounds_->PlaySoundEffect("spin_tuk", false, 1), first);
    EXPECT_EQ(first->clip->name, "spin_tuk") << "the first sound is cut off";
    EXPECT_EQ(sounds_->audioSlotIndex, 0);
}

TEST_F(SoundControllerTest, EmptyOrUnknownNamesPlayNothing) {
    LoadRewards();
    EXPECT_EQ(sounds_->PlaySoundEffect("", false, 1), nullptr);
    EXPECT_EQ(sounds_->PlaySoundEffect("missing", false, 1), nullptr);
    EXPECT_EQ(sounds_->GetSoundByName(""), nullptr);
    // A name that is not found must not use up a slot: the index keeps its starting value.
    EXPECT_EQ(sounds_->audioSlotIndex, -1);
}

TEST_F(SoundControllerTest, LooksUpAndStopsSources) {
    LoadRewards();
    engine::AudioSource* tick = sounds_->PlaySoundEffect("spin_tuk", true, 1);
    EXPECT_EQ(sounds_->GetAudioSource("spin_tuk"), tick);
    // Slot 0 holds the tick, so slot 1 is the first source with no clip, and that is what an
    // unknown name returns.
    EXPECT_EQ(sounds_->GetAudioSource("unknown"), sounds_->audioSourceSlots[1].Get()) << "a source without a clip";
    // Takes slot 1 and loops, so it cannot end by itself before StopAllSounds is checked.
    sounds_->PlaySoundEffect("spin_win", true, 1);
    sounds_->StopSound(tick);
    EXPECT_FALSE(tick->isPlaying());
    sounds_->StopAllSounds();
    EXPECT_FALSE(sounds_->audioSourceSlots[1]->isPlaying());
}

} // namespace
