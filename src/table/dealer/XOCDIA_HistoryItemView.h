#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QUrl>

/// One past Xóc Đĩa result on the strip: the picture of its coins by how many show red.
class XOCDIA_HistoryItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* image MEMBER image REQUIRED)
    /// The pictures of 0 to 4 red coins.
    Q_PROPERTY(QList<QUrl> spriteVis MEMBER spriteVis)

public:
    using Component::Component;

    /// Shows the picture of the result's red coins; false when it has none for them.
    bool FillData(const CasinoVi& i);

    QPointer<Picture> image;
    QList<QUrl> spriteVis;
};
