// Neither playing a sound nor rendering allocates once warm: the device's audio thread cannot wait on the heap,
// and a frame full of hits costs the game thread no allocation either. Its own program,
// since it replaces the global allocation operators to count.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using test::g_allocations;
using test::g_counting;

// The device's way in: the facade's commands pushed onto the mixer's queue.
struct QueueSink final : AudioSink {
    explicit QueueSink(Mixer& m) : mixer(m) { Audio::Use(this); }
    void Submit(const AudioCommand& command) override { mixer.Push(command); }
    Mixer& mixer;
};

TEST(MixerAllocation, PlayingAndRenderingWithSoundsStartingStealingAndEndingAllocatesNothing) {
    if (!test::kCountingAllocations) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    SoundBank bank;
    const SoundId shortSound = bank.Add("short", std::vector<float>(300, 0.5f));
    const SoundId longSound = bank.Add("long", std::vector<float>(20000, 0.5f));
    Mixer mixer(bank, {.effectVoices = 4});
    QueueSink sink(mixer);
    std::vector<float> block(512);
    mixer.Render(block.data(), 512);

    g_allocations = 0;
    g_counting = true;
    {
        std::vector<float> probe(4);  // shows that counting works
        (void)probe;
    }
    g_counting = false;
    ASSERT_EQ(g_allocations.load(), 1);

    g_allocations = 0;
    g_counting = true;
    Audio::PlayMusic(longSound);
    for (int i = 0; i < 200; ++i) {
        // More sounds than voices, some ending within the block, a mute and a volume change on the way.
        Audio::Play(i % 3 ? shortSound : longSound, {.rate = 1.5f});
        if (i == 50) Audio::SetEnabled(false);
        if (i == 60) Audio::SetEnabled(true);
        if (i == 70) Audio::SetBusVolume(AudioBus::Music, 0.5f);
        mixer.Render(block.data(), 512);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_TRUE(mixer.IsPlaying(longSound)) << "the music went on throughout";
}

}  // namespace
