/*
 * Switches the gold sprite on and off and reports to the result popup, whose foodtruckabilitychk
 * goes false when the ability ends; a null reference skips its own step.
 */
#include "economy/trucks/FoodTruckAbility.h"

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "ui/result/GameResultPop.h"

void FoodTruckAbility::goldplusstart() {
    if (goldplus) goldplus->SetActive(true);
}

void FoodTruckAbility::goldplusend() {
    if (goldplus) goldplus->SetActive(false);
    if (m_gameresultpop) m_gameresultpop->truckgoldplusani();
}

void FoodTruckAbility::abilityend() {
    if (ani) ani->SetBool("ABILITY_CHK", false);
    if (m_gameresultpop) m_gameresultpop->foodtruckabilitychk = false;
}
