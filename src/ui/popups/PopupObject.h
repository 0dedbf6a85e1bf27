#pragma once
#include "DocumentTemplate.h"
#include "Enums.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

/// One entry of the popup registry, written in the scene: which popup, the
/// template it is made from, and the drawing order of its canvas. Scenes give
/// the identifier as its number: `PopupObject { name: 1 /* Messenger */ }`.
/// The template is written inline or named by its document (`popupSource`),
/// which is then read when the popup is first made.
class PopupObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int name READ nameNumber WRITE setNameNumber)
    Q_PROPERTY(QQmlComponent* popupTemplate MEMBER Template)
    Q_PROPERTY(QUrl popupSource READ popupSource WRITE setPopupSource)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)

public:
    using QObject::QObject;

    Enums::Popup Name = Enums::Popup::Notification_Event;

    /// Scenes give the identifier as its number.
    int nameNumber() const { return static_cast<int>(Name); }
    void setNameNumber(int number) { Name = static_cast<Enums::Popup>(number); }
    QUrl popupSource() const { return m_source.source(); }
    void setPopupSource(const QUrl& source) { m_source.setSource(source); }
    /// The template to make the popup from: the inline one, or the one its document gives, read now.
    QQmlComponent* templateToMake() { return Template ? Template.data() : m_source.get(this); }

    QPointer<QQmlComponent> Template;
    int SortingOrder = 0;

private:
    DocumentTemplate m_source;
};
