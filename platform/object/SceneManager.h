#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// Named scene builders ("logo", "Threematch", ...) and scene loading. Loading tears the current scene down
// (every object not kept with DontDestroyOnLoad is destroyed with its hooks, then the static resets run) and
// runs the new scene's builder; the new objects come up when it returns.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Between frames the load happens at once; inside a frame it happens at the end of the frame (step 7).
    // Unknown name: logs an error and returns false.
    static bool LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
    // Frame loop: performs a load requested during the frame.
    static void RunPendingLoad();
    // Drops a pending load (world teardown).
    static void CancelPendingLoad();
};

}  // namespace platform
