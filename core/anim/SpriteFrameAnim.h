#pragma once
#include <string>
#include <vector>

// A sprite-frame player: steps through a list of sprite names at a frame rate whose sign gives the direction.
// Its owner calls Tick every frame and shows Current().
class SpriteFrameAnim {
public:
    std::vector<std::string> frames;
    // Frames per second; negative plays backwards.
    float framerate = 30.f;
    bool loop = false;
    int frameIndex = 0;

    // Starts (or resumes) playing; with no frames it stops at once.
    void Play();
    void Pause() { m_Playing = false; }
    // Back to the first frame (the last one when the rate is negative), keeping the playing state.
    void Restart();
    bool IsPlaying() const { return m_Playing; }
    // Advances by `dt` seconds; true when the shown frame changed. Without loop it stops on the last frame of
    // its direction.
    bool Tick(float dt);
    // The sprite of the current frame; null without frames.
    const std::string* Current() const;

private:
    bool m_Playing = false;
    float m_Elapsed = 0.f;
    void Clamp();
};
