#include "platform/audio/RecordingAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace platform {

int RecordingAudioBackend::CreateVoice() {
    const int id = nextVoice++;
    voices[id] = Voice{};
    return id;
}

void RecordingAudioBackend::DestroyVoice(int voice) { voices.erase(voice); }

void RecordingAudioBackend::Play(int voice, AudioClip& clip, bool loop, float volume) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    if (!clip.HasFile()) clip.ReportMissingOnce();
    Voice& v = it->second;
    v.clip = clip.Name();
    v.playing = true;
    v.loop = loop;
    v.volume = volume;
    v.endTime = time + (clip.LengthKnown() ? clip.Length() : DefaultLength);
    if (KeepEvents) events.push_back({AudioEvent::Kind::Play, frame, time, voice, clip.Name(), loop, volume});
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices.find(voice);
    if (it != voices.end()) it->second.volume = volume;
}

void RecordingAudioBackend::Stop(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.playing) return;
    Voice& v = it->second;
    v.playing = false;
    if (KeepEvents) events.push_back({AudioEvent::Kind::Stop, frame, time, voice, v.clip, v.loop, v.volume});
    v.clip.clear();
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.playing;
}

void RecordingAudioBackend::Update(long frame_, double time_) {
    frame = frame_;
    time = time_;
    for (auto& [id, v] : voices) {
        if (v.playing && !v.loop && time >= v.endTime) {
            v.playing = false;
            v.clip.clear();
        }
    }
}

std::vector<AudioEvent> RecordingAudioBackend::PlaysOf(const std::string& clip) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events)
        if (e.kind == AudioEvent::Kind::Play && e.clip == clip) out.push_back(e);
    return out;
}

float RecordingAudioBackend::VolumeOf(int voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.f : it->second.volume;
}

std::string RecordingAudioBackend::ClipOf(int voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? std::string() : it->second.clip;
}

}  // namespace platform
