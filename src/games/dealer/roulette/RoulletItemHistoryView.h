#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "widgets/Label.h"

#include <QColor>
#include <QPointer>

/// One past number on the roulette's strip: a disc in red, black or the zero's colour.
class RoulletItemHistoryView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The three colours by the result's point: red, black, zero.
    Q_PROPERTY(QList<QColor> spriteVis MEMBER spriteVis)
    Q_PROPERTY(QQuickItem* image MEMBER image REQUIRED)
    Q_PROPERTY(Label* txtNumber MEMBER txtNumber REQUIRED)

public:
    using Component::Component;

    /// Colours and labels the item; a zero takes point 2. False when it has no colour for the result.
    bool FillData(CasinoVi& vi);

    QList<QColor> spriteVis;
    QPointer<QQuickItem> image;
    QPointer<Label> txtNumber;
};
