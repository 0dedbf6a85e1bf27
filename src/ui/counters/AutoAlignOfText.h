#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/LayoutGroup.h"

#include <QPointer>

/// Centres a short text in its scroll area: `duration` seconds after each
/// enable, once the text has its size, it pads the column above the text so
/// that the text sits in the middle, never closer than 20 to the top.
class AutoAlignOfText : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txt MEMBER txt NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* rectTranMarkScrollView MEMBER rectTranMarkScrollView NOTIFY settingsChanged)
    Q_PROPERTY(LayoutGroup* verticalContent MEMBER verticalContent NOTIFY settingsChanged)
    Q_PROPERTY(double duration MEMBER duration NOTIFY settingsChanged)

public:
    using Component::Component;

    static constexpr int minimumPadding = 20;

    Q_INVOKABLE void excuteChangeAlignOfText();

    QPointer<Label> txt;
    QPointer<QQuickItem> rectTranMarkScrollView;
    QPointer<LayoutGroup> verticalContent;
    double duration = 0;

signals:
    void settingsChanged();

protected:
    void activated() override;
};
