#pragma once
#include "Component.h"
#include "DropdownList.h"

#include <QPointer>
#include <functional>

/// The owner's side of a drop-down list of telcos or amounts: the owner fills
/// `strListCard` and calls AddListCard(); `amountIndex` follows the entry
/// shown. The open list draws on the layer `sortingpLayer`, above its window.
class DropdownListCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DropdownList* dropdown MEMBER dropdown REQUIRED)
    Q_PROPERTY(QString sortingpLayer MEMBER sortingpLayer)

public:
    using Component::Component;

    /// The layer the open list is raised to, after the tap that opens it.
    static constexpr Seconds raiseDelay = std::chrono::milliseconds(200);

    /// Puts `strListCard` into the list and reads the selected entry; an empty list clears it.
    void AddListCard();
    /// The list's change: the selected entry, then `actionOnChange`.
    void OnChangeValue();
    /// Raises the open list to `sortingpLayer`.
    void CanvasDropdown();
    /// The drawing order of a named layer.
    static double layerOrder(const QString& layer);

    QPointer<DropdownList> dropdown;
    QStringList strListCard;
    QString amountIndex;
    QString sortingpLayer = QStringLiteral("UI Popup");
    std::function<void()> actionOnChange;

protected:
    void created() override;
};
