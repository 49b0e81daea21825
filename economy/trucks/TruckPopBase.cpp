/*
 * Holds the steps the truck popups combine in their own Init and coroutines. BindShared must come
 * first, as it fills the lists and pointers the rest works on. ShowTruck stores truckGrade, which
 * TruckinfoSetting turns into rows; StopStars rewinds effect_index, and NextStar moves it on by
 * one. A child missing from the layout stays null and is skipped.
 */
#include "economy/trucks/TruckPopBase.h"

#include "core/table/TableDataManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/TruckTexts.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/Child_Pop.h"

namespace {
constexpr float StarGrow = 0.2f;
}

const FoodTruckinfo* TruckPopBase::RowOf(int grade) {
    const auto& rows = TableDataManager::Instance()->m_Foodtruck;
    // With 5 rows the grades 0 to 4 are found, and -1 or 5 give null. The pointer leads into the
    // table's own vector, so it must not be kept across a change of the table.
    if (grade < 0 || grade >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(grade)];
}

void TruckPopBase::BindShared(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    if (platform::GameObject* view = b.Object("MyTruck")) {
        MyTruck = view->AddComponent<CarPortTruck>();
        MyTruck->Bind(b, 0);
    }
    infolist.clear();
    // Missing children are stored as null, so that index i still means Info_i.
    for (int i = 0; i < InfoRows; ++i) infolist.push_back(b.Object("Info_" + std::to_string(i)));
    effectstar.clear();
    for (int i = 0; i < Stars; ++i) effectstar.push_back(b.Object("Star_" + std::to_string(i)));
    okbtn = b.Object("okbtn");
    truckinfobg = b.Object("truckinfobg");
}

void TruckPopBase::ClearRows() {
    infotxtlist.clear();
    for (platform::GameObject* row : infolist)
        if (row) row->SetActive(false);
}

void TruckPopBase::StopStars() {
    effect_index = 0;
    for (platform::GameObject* star : effectstar)
        if (star) star->SetActive(false);
}

void TruckPopBase::NextStar() {
    if (effect_index >= static_cast<int>(effectstar.size())) return;
    // The index moves on even when the star is missing, so the next call goes to the following
    // one.
    platform::GameObject* star = effectstar[static_cast<size_t>(effect_index++)];
    if (!star) return;
    star->SetActive(true);
    platform::Transform* t = star->transform();
    t->SetLocalScale({0.2f, 0.2f, 1});
    platform::TransformTweens::Scale(t, 1.f, StarGrow);
}

void TruckPopBase::ShowTruck(int grade) {
    truckGrade = grade;
    if (titletxt) titletxt->SetText(TruckTexts::TitleOf(grade));
    if (MyTruck) MyTruck->SetInfo(RowOf(grade));
}

void TruckPopBase::TruckinfoSetting() {
    const FoodTruckinfo* row = RowOf(truckGrade);
    infotxtlist = row ? TruckTexts::InfoRows(*row) : std::vector<std::string>{};
    // Two bonuses show rows 0 and 1 and hide 2 and 3; a text past the fourth row has no place and
    // is not shown.
    for (size_t i = 0; i < infolist.size(); ++i) {
        platform::GameObject* o = infolist[i];
        if (!o) continue;
        const bool shown = i < infotxtlist.size();
        o->SetActive(shown);
        if (!shown) continue;
        if (platform::Transform* t = o->transform()->Find("infotxt"))
            if (auto* label = t->gameObject()->GetComponent<platform::UILabel>()) label->SetText(infotxtlist[i]);
    }
}

void TruckPopBase::ChildClose() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}
