// The render side never allocates once warm: the device's audio thread cannot wait on the heap. Its own program,
// since it replaces the global allocation operators to count.
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using test::g_allocations;
using test::g_counting;

TEST(MixerAllocation, RenderingBlocksWithSoundsStartingStealingAndEndingAllocatesNothing) {
    if (!test::kCountingAllocations) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    SoundBank bank;
    const SoundId shortSound = bank.Add("short", std::vector<float>(300, 0.5f));
    const SoundId longSound = bank.Add("long", std::vector<float>(20000, 0.5f));
    Mixer mixer(bank, {.effectVoices = 4});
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
    mixer.Push({.kind = AudioCommand::Kind::Play, .bus = AudioBus::Music, .loop = true, .sound = longSound});
    for (int i = 0; i < 200; ++i) {
        // More sounds than voices, some ending within the block, a mute and a volume change on the way.
        mixer.Push({.kind = AudioCommand::Kind::Play, .sound = i % 3 ? shortSound : longSound, .rate = 1.5f});
        if (i == 50) mixer.Push({.kind = AudioCommand::Kind::SetMuted, .muted = true});
        if (i == 60) mixer.Push({.kind = AudioCommand::Kind::SetMuted, .muted = false});
        if (i == 70) mixer.Push({.kind = AudioCommand::Kind::SetBusVolume, .bus = AudioBus::Music, .gain = 0.5f});
        mixer.Render(block.data(), 512);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
