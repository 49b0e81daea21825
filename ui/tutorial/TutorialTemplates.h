#pragma once
#include <string>
#include <vector>

// The demonstration's templates: pieces, layers, animated pieces and effects, each list indexed as the files'
// ItemIndex and ParticleIndex expect (the effect list's eleventh entry is the lightning bolt).
namespace TutorialTemplates {
// Piece size at the demonstration's item scale (the items stand at scale 1.39 and fill a cell).
inline constexpr float ItemScale = 1.39f;
// Registers every template (and the phase template) unless already registered.
void Register();
const std::vector<std::string>& Items();
const std::vector<std::string>& AnimationItems();
const std::vector<std::string>& Panels();
const std::vector<std::string>& Particles();
}  // namespace TutorialTemplates
