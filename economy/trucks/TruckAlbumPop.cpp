/*
 * Bind assembles the album at run time: it adds the AlbumManager to the scroll view's object and
 * hands it the widgets it works with. Init then sets the title and has the album filled each time
 * it runs. Without the scroll view there is no album, and just the title and the close button are
 * served.
 */
#include "economy/trucks/TruckAlbumPop.h"

#include "economy/trucks/AlbumManager.h"
#include "economy/trucks/SelectTrunkInfo.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/Parent_Pop.h"

void TruckAlbumPop::Bind(platform::UIBinder& b) {
    title = b.Get<platform::UILabel>("title");
    platform::GameObject* view = b.Object("m_scrollview");
    album = view ? view->AddComponent<AlbumManager>() : nullptr;
    if (album) {
        album->scroll = view->GetComponent<platform::UIScrollView>();
        album->grid = b.Get<platform::UIGrid>("m_Grid");
        if (platform::GameObject* panel = b.Object("SelectTruck")) {
            album->select = panel->AddComponent<SelectTrunkInfo>();
            album->select->icon = b.Get<platform::UISprite>("SelectTruck/icon");
            album->select->label = b.Get<platform::UILabel>("SelectTruck/name");
        }
        AlbumManager* a = album;
        if (auto* close = b.Get<platform::UIButton>("SelectTruck/CloseSelect")) close->onClick.push_back([a] { a->CloseSelect(); });
    }
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}

void TruckAlbumPop::Init() {
    if (title) title->SetTextNumber(TitleText);
    if (!album) return;
    album->Fill();
    // Laying out follows the filling so that the grid places the current cells, and the scroll
    // reset comes last, once they are in place.
    if (album->grid) album->grid->Reposition();
    if (album->scroll) album->scroll->ResetPosition();
}

// The closing move belongs to a Parent_Pop on the same object, where the truck popups use
// Child_Pop.
void TruckAlbumPop::BackButtonClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}
