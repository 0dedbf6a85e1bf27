#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>

/// The badge beside a seat: how many cards its player still holds, shown
/// only while he holds some.
class CardView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* remainCard MEMBER remainCard)

public:
    using Component::Component;

    void UpdateView(int count);
    void PlusCard() { UpdateView(remainCardCount + 1); }

    QPointer<Label> remainCard;
    int remainCardCount = 0;
};
