#include "ui/lobby/upgrades/PowerUpInfoView.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

void PowerUpInfoView::Show(const std::string& powUpName, const std::string& powUpDescription) {
    powUpNameLbl->text = powUpName;
    description->text = powUpDescription;
    // Removed first, so that opening the popup again does not close it twice.
    closeButton->clicked.Remove(this, &PowerUpInfoView::Hide);
    closeButton->clicked.Add(this, &PowerUpInfoView::Hide);
    transition->PlayIntro();
}

void PowerUpInfoView::Hide() {
    closeButton->clicked.Clear();
    transition->PlayOutro();
}
