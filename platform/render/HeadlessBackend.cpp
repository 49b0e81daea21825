/*
 * Builds a draw list from the current scene, rasterises it in memory without a window, and can
 * write the resulting image as a PNG.
 */
#include "platform/render/HeadlessBackend.h"

#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SoftwareRenderer.h"

namespace platform {

Image HeadlessBackend::Capture() {
    SceneRenderer renderer;
    DrawList list;
    renderer.Build(list);
    Image image;
    SoftwareRenderer::Render(list, image);
    return image;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) { return PngFile::Write(Capture(), path); }

}  // namespace platform
