/*
 * Renders the sounds, mixes them and connects the mix to one output, a WAV file or the audio
 * device. Both factories build the library and mixer, open the output, and only then make it
 * current and install the game's sounds. A file run must call Finish before destruction to get its
 * closing seconds.
 */
#include "app/RunAudio.h"

#include "content/audio/SoundLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/GameSounds.h"

#include <chrono>

namespace app {

// Members are destroyed in reverse order, so the outputs go before the mixer they were made from,
// and the mixer before the library whose bank it was given.
struct RunAudio::Parts {
    content::SoundLibrary library;
    std::unique_ptr<engine::Mixer> mixer;
    std::unique_ptr<engine::SdlAudioDevice> device;
    std::unique_ptr<engine::WavFileOutput> file;
};

RunAudio::RunAudio() : m_impl(std::make_unique<Parts>()) {
    const auto start = std::chrono::steady_clock::now();
    m_impl->library = content::BuildSoundLibrary();
    m_impl->mixer = std::make_unique<engine::Mixer>(m_impl->library.bank);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Audio: {0} sounds rendered in {1} ms", m_impl->library.bank.size(), int(ms));
}

// This body runs before m_impl is freed, so the global audio hooks are cleared while the output
// and table still exist. It also runs when a factory gives up before installing anything.
RunAudio::~RunAudio() {
    GameSounds::Uninstall();
    engine::Audio::Use(nullptr);
}

engine::Result<std::unique_ptr<RunAudio>> RunAudio::ToFile(const std::filesystem::path& file) {
    std::unique_ptr<RunAudio> audio(new RunAudio());
    engine::Result<std::unique_ptr<engine::WavFileOutput>> output =
        engine::WavFileOutput::Create(file, *audio->m_impl->mixer, audio->m_impl->library.bank);
    if (!output) return output.Error();
    audio->m_impl->file = std::move(*output);
    engine::Audio::Use(audio->m_impl->file.get());
    GameSounds::Install(audio->m_impl->library.table);
    return audio;
}

std::unique_ptr<RunAudio> RunAudio::ToDevice() {
    std::unique_ptr<RunAudio> audio(new RunAudio());
    audio->m_impl->device = engine::SdlAudioDevice::Open(*audio->m_impl->mixer);
    if (!audio->m_impl->device) return nullptr;
    engine::Audio::Use(audio->m_impl->device.get());
    GameSounds::Install(audio->m_impl->library.table);
    return audio;
}

// The output is unhooked before Close, so later sound calls cannot reach a finished file. With a
// last frame at 90 s, the file is closed at 92 s.
engine::Status RunAudio::Finish() {
    if (!m_impl->file) return engine::Status::Ok();
    engine::Audio::Use(nullptr);
    // The run's last sounds (the win or the loss) start on its last frame: the file goes on until they have rung out.
    const engine::Status closed = m_impl->file->Close(engine::Time::unscaledTime + kRingOut);
    if (closed)
        engine::Log::Info("Audio: {0:.2f} s written to the file", double(m_impl->file->frames()) / engine::kSampleRate);
    return closed;
}

}  // namespace app
