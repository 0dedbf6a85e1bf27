#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>

/// One past Bầu Cua throw on the strip: its three dice.
class BAUCUA_HistoryItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The three dice.
    Q_PROPERTY(QQmlListProperty<Picture> image READ imageList)
    /// The six faces' pictures, Hươu first.
    Q_PROPERTY(QList<QUrl> spriteVis MEMBER spriteVis)

public:
    using Component::Component;

    /// The alpha of a die of an older throw.
    static constexpr double fadedAlpha = 0.5;

    /// Shows the throw's faces; false when a die or a face has no picture.
    bool FillData(const CasinoVi& vi);
    /// Fades the dice of an older throw, or brings the newest to full strength.
    void fade(bool older);

    QList<Picture*> image;
    QList<QUrl> spriteVis;

private:
    QQmlListProperty<Picture> imageList() { return {this, &image}; }
};
