#pragma once
#include "Component.h"

#include <QPointer>

/// Replaces a word in every shown label under an object, as a screen
/// renames the currency in its texts.
class ChangeTextRealtimeUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objMain MEMBER objMain NOTIFY settingsChanged)
    Q_PROPERTY(QString target MEMBER target NOTIFY settingsChanged)
    Q_PROPERTY(QString relace MEMBER relace NOTIFY settingsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void ActiveChangeText();

    QPointer<QQuickItem> objMain;
    QString target;
    QString relace;

signals:
    void settingsChanged();
};
