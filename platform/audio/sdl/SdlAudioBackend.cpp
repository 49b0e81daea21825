#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
constexpr int Frequency = 44100;
constexpr int ChunkSize = 1024;
constexpr float SilentDefaultLength = 1.f;

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// Sends the process's stderr to /dev/null for its lifetime.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

float ChunkSeconds(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) return -1.f;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    if (bytes <= 0) return -1.f;
    return static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    std::string why;
    {
        // The system's sound libraries print their own lines while probing for a device; the game says it once.
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG);
            if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, ChunkSize) != 0) {
                why = Mix_GetError();
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!why.empty()) {
        Log::Warning("Audio: no sound device could be opened (" + why + "); the game runs without sound");
        return nullptr;
    }
    Mix_AllocateChannels(0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::CreateVoice() {
    std::set<int> used;
    for (const auto& [id, v] : voices) used.insert(v.channel);
    int channel = 0;
    while (used.count(channel)) ++channel;
    if (channel >= channelsAllocated) {
        channelsAllocated = std::max(channel + 1, channelsAllocated * 2);
        Mix_AllocateChannels(channelsAllocated);
    }
    const int id = nextVoice++;
    voices[id] = Voice{channel};
    return id;
}

void SdlAudioBackend::DestroyVoice(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    Mix_HaltChannel(it->second.channel);
    voices.erase(it);
}

Mix_Chunk* SdlAudioBackend::ChunkOf(AudioClip& clip) {
    if (!clip.HasFile()) return nullptr;
    auto it = chunks.find(clip.Path());
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().c_str());
    if (!chunk) Log::Error("Audio: cannot load \"" + clip.Path() + "\": " + Mix_GetError());
    else if (!clip.LengthKnown()) clip.SetLength(ChunkSeconds(chunk));
    chunks[clip.Path()] = chunk;
    return chunk;
}

void SdlAudioBackend::Play(int voice, AudioClip& clip, bool loop, float volume) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    Voice& v = it->second;
    Mix_HaltChannel(v.channel);
    v.silent = false;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) {
        if (!clip.HasFile()) clip.ReportMissingOnce();
        v.silent = true;
        v.silentLoop = loop;
        v.silentEnd = time + (clip.LengthKnown() ? clip.Length() : SilentDefaultLength);
        return;
    }
    Mix_Volume(v.channel, MixVolume(volume));
    if (Mix_PlayChannel(v.channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning(std::string("Audio: cannot play \"") + clip.Name() + "\": " + Mix_GetError());
    else if (paused)
        Mix_Pause(v.channel);
}

void SdlAudioBackend::SetPaused(bool value) {
    paused = value;
    if (value) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices.find(voice);
    if (it != voices.end()) Mix_Volume(it->second.channel, MixVolume(volume));
}

void SdlAudioBackend::Stop(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    it->second.silent = false;
    Mix_HaltChannel(it->second.channel);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    if (it->second.silent) return true;
    return Mix_Playing(it->second.channel) != 0;
}

void SdlAudioBackend::Update(long, double now) {
    time = now;
    for (auto& [id, v] : voices)
        if (v.silent && !v.silentLoop && time >= v.silentEnd) v.silent = false;
}

}  // namespace platform
