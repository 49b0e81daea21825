/*
 * Loads the stage editor's scene on a button click or, checked at each Update, on the back key,
 * both through the same handler.
 */
#include "tools/editor/BackUserEditor.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"

void BackUserEditor::OnBackUserEditorButtonCkil() { platform::SceneManager::LoadScene("UserEditorMode"); }

BackUserEditor* BackUserEditor::Create() {
    return platform::GameObject::Create("BackUserEditor")->AddComponent<BackUserEditor>();
}

void BackUserEditor::Update() {
    if (platform::Input::BackKeyDown()) OnBackUserEditorButtonCkil();
}
