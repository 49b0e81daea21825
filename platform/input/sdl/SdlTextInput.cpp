/*
 * Forwards SDL text and editing-key events to Input through an event watch, with a flag that makes
 * a second Install or a stray Uninstall do nothing.
 */
#include "platform/input/sdl/SdlTextInput.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace platform {
namespace {

bool installed = false;

int Watch(void*, SDL_Event* e) {
    if (e->type == SDL_TEXTINPUT) {
        Input::InjectText(e->text.text);
    } else if (e->type == SDL_KEYDOWN) {
        // SDL repeats SDL_KEYDOWN while a key is held, so holding Backspace queues it again each
        // time.
        if (e->key.keysym.sym == SDLK_BACKSPACE) Input::InjectTextKey(Input::TextKey::Backspace);
        if (e->key.keysym.sym == SDLK_RETURN || e->key.keysym.sym == SDLK_KP_ENTER) Input::InjectTextKey(Input::TextKey::Enter);
    }
    return 1;
}

}  // namespace

void SdlTextInput::Install() {
    if (installed) return;
    installed = true;
    SDL_AddEventWatch(Watch, nullptr);
    SDL_StartTextInput();
}

void SdlTextInput::Uninstall() {
    if (!installed) return;
    installed = false;
    SDL_DelEventWatch(Watch, nullptr);
    SDL_StopTextInput();
}

}  // namespace platform
