#pragma once
#include "board/panels/Panel.h"

// A cell that recolours its piece between moves; its sprite spins while the recolouring runs.
class MagicColorPanel : public Panel {
public:
    // Degrees per second the sprite turns while it spins.
    static constexpr float SpinSpeed = -500.f;

    // A reused copy starts upright and still.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    bool IsRotate() const { return m_IsRotate; }
    // Starts or stops the spin; stopping sets the sprite upright again.
    void SetIsRotate(bool rotate);

protected:
    void Update() override;

private:
    bool m_IsRotate = false;
};
