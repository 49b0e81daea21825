#pragma once

class EffectManager;

// The code-built effect templates of the stage: particle bundles, the default piece effect, the line effect,
// the bolt, the rainbow marker, the sign flash and the chameleon animation.
class EffectTemplates {
public:
    // Registers every template of the manager that no one has registered yet (a scene may bring its own).
    static void RegisterMissing(const EffectManager& fx);
    // Registers (or replaces) every template of the manager.
    static void Register(const EffectManager& fx);

private:
    static void RegisterAll(const EffectManager& fx);
};
