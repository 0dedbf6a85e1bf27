/*
 * Opens a tabbed popup on a chosen page and keeps page visibility in step with the tabs. Show()
 * reveals the panel, has CheckTabsIsOff() set the toggles, then triggers the animator;
 * showContents() derives each page's visibility from its toggle. Tabs and contents are paired by
 * index, so both lists must have the same length.
 */
#include "PopUpBehaviourScript.h"

#include "Engine.h"
#include "ObjectParts.h"
#include "SpriteRegistry.h"
#include "UIManager.h"
#include "UiServices.h"
#include "widgets/GridGroup.h"
#include "widgets/Label.h"

void PopUpBehaviourScript::created()
{
    // With three tabs and the headers "A" and "", the first tab shows, the second hides for its
    // empty title and the third for having none.
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        Toggle* tab = tabs.at(i);
        if (!tab)
            continue;
        Label* title = firstIn<Label>(tab);
        if (title && i < headers.size()) {
            title->setText(headers.at(i));
            tab->setVisible(!headers.at(i).isEmpty());
        } else {
            tab->setVisible(false);
        }
    }
    for (QQuickItem* content : std::as_const(contents))
        if (content)
            content->setVisible(false);
    popUpAnimator = partOf<AnimationController>(parentItem());
    if (popUp)
        popUp->setVisible(false);
}

bool PopUpBehaviourScript::matches(const char* caller) const
{
    if (tabs.size() == contents.size())
        return true;
    qCCritical(lcUi).noquote() << QLatin1String(caller) + QStringLiteral(": tabs.Count != contents.Count");
    return false;
}

void PopUpBehaviourScript::Show(int indexTab)
{
    if (!matches("Show"))
        return;
    if (popUp && !popUp->isVisible())
        popUp->setVisible(true);
    CheckTabsIsOff(indexTab);
    // The pointer is null if created() found no controller or the controller has since been
    // destroyed, so it is looked up again.
    if (!popUpAnimator)
        popUpAnimator = partOf<AnimationController>(parentItem());
    if (popUpAnimator)
        popUpAnimator->SetTrigger(QStringLiteral("Show"));
}

// The delay counts from this call, not from the end of the "Show" animation.
void PopUpBehaviourScript::Show(int indexTab, Action action)
{
    Show(indexTab);
    if (action)
        engine().scheduler().invoke(life(), QStringLiteral("Show"), actionDelay, std::move(action), TimeBase::Unscaled);
}

// Only sends the trigger; the visibility of `popUp` is left to SetActive().
void PopUpBehaviourScript::Hide()
{
    if (popUpAnimator)
        popUpAnimator->SetTrigger(QStringLiteral("Hide"));
}

// Only 1 shows the popup; 0 and any other number hide it.
void PopUpBehaviourScript::SetActive(int isActive)
{
    if (popUp)
        popUp->setVisible(isActive == 1);
}

// An index outside the list, such as -1, matches no tab, so each one is set off.
void PopUpBehaviourScript::CheckTabsIsOff(int indexTab)
{
    if (!matches("CheckTabsIsOff"))
        return;
    for (qsizetype i = 0; i < tabs.size(); ++i)
        if (tabs.at(i))
            tabs.at(i)->setIsOn(i == indexTab);
    showContents();
}

// Refreshes the pages from the toggles as they stand, without changing which tab is on.
void PopUpBehaviourScript::CheckContentIsOff()
{
    if (matches("CheckContentIsOff"))
        showContents();
}

// Callers must have passed matches() first: `tabs` is indexed by positions in `contents`, and a
// shorter `tabs` would be read out of range. A null tab hides its content.
void PopUpBehaviourScript::showContents()
{
    for (qsizetype i = 0; i < contents.size(); ++i)
        if (QQuickItem* content = contents.at(i))
            content->setVisible(tabs.at(i) && tabs.at(i)->isOn());
}

void PopUpBehaviourScript::SetCellSize(int count)
{
    // The grid is found as the direct parent of the first tab.
    if (tabs.isEmpty() || !tabs.first())
        return;
    auto* grid = qobject_cast<GridGroup*>(tabs.first()->parentItem());
    if (!grid) {
        qCWarning(lcUi) << "the tabs of" << objectName() << "are not in a grid";
        return;
    }
    // Integer division drops the remainder: 4 tabs get 804 / 4 = 201 each, 5 get 160. A count of
    // zero or less gives width 0 instead of dividing by it.
    grid->setCellWidth(count > 0 ? tabRowWidth / count : 0);
}

void PopUpBehaviourScript::SetRoomId(int id)
{
    const SpriteRegistry* sprites = UiServices::get().sprites;
    if (!sprites) {
        qCWarning(lcUi) << "no sprite registry is wired; the how-to pictures stay as they are";
        return;
    }
    // Sprite names count from 1 and the list from 0: for id 3, "slot_3_2" goes to
    // howToImages.at(1). A missing sprite leaves its picture unchanged and the loop goes on.
    for (qsizetype n = 1; n <= howToImages.size(); ++n) {
        const QString name = QStringLiteral("slot_%1_%2").arg(id).arg(n);
        const std::optional<QUrl> sprite = sprites->sprite(name);
        if (!sprite) {
            qCCritical(lcUi).noquote() << "the sprite registry has no" << name;
            continue;
        }
        if (Picture* image = howToImages.at(n - 1))
            image->setSource(*sprite);
    }
}
