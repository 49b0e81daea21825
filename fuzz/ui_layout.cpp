// The interface layout reader: any text builds a widget tree or fails with an error naming the file, leaving
// nothing in the scene either way once the tree is taken down again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/widgets/UILayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), fuzz::HeadlessWorld(), true);
    (void)ready;
    const int before = platform::Scene::Current().ObjectCount();
    const platform::UILayout::Result result = platform::UILayout::LoadText(fuzz::Text(data, size), "Fuzz.json");
    if (!result) {
        FUZZ_CHECK(result.error.find("Fuzz.json") != std::string::npos);
        FUZZ_CHECK(platform::Scene::Current().ObjectCount() == before);
        return 0;
    }
    FUZZ_CHECK(result.error.empty());
    platform::DestroyImmediate(result.root);
    FUZZ_CHECK(platform::Scene::Current().ObjectCount() == before);
    return 0;
}
