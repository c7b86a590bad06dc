#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {

// On SDL's audio thread: the mixer fills the block the device asks for.
void Pull(void* userdata, Uint8* stream, int bytes) {
    static_cast<Mixer*>(userdata)->Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no audio device ({0}); the game goes on without sound", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBlockFrames;
    wanted.callback = &Pull;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts our mono float blocks to whatever the hardware takes.
    SDL_AudioSpec obtained{};
    device->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->m_device == 0) {
        Log::Warning("Audio: no audio device ({0}); the game goes on without sound", SDL_GetError());
        return nullptr;  // the destructor closes the subsystem
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->m_driver = driver ? driver : "?";
    SDL_PauseAudioDevice(device->m_device, 0);
    Log::Info("Audio: playing through '{0}' at {1} Hz", device->m_driver, kSampleRate);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(const AudioCommand& command) {
    if (!m_mixer.Push(command)) Log::Warning("Audio: command queue full; a sound was dropped");
}

}  // namespace engine
