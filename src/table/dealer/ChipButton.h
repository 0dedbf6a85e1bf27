#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <QUrl>

/// A chip to choose the bet with: its toggle, its picture and its amount.
class ChipButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* toggle MEMBER toggle)
    Q_PROPERTY(Picture* image MEMBER image)
    Q_PROPERTY(Label* text MEMBER text)

public:
    using Component::Component;

    void SetText(const QString& value);
    /// The chip keeps the picture of its value.
    void SetImage(const QUrl&) {}

    QPointer<Toggle> toggle;
    QPointer<Picture> image;
    QPointer<Label> text;
};
