#pragma once
#include "Event.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Engine;
class QQuickItem;

/// The small window in which a desktop stand-in for a device service talks to
/// the player: a title, a message, an optional text field and up to two
/// buttons. It is made when opened and destroyed when closed; the service
/// decides everything, the view only shows it and reports the buttons.
class ServicePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the desktop services")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)
    Q_PROPERTY(QString fieldHint READ fieldHint NOTIFY changed)

public:
    struct Texts {
        QString title, message;
        QString confirmText;  // no confirm button when empty
        QString cancelText;
        QString fieldHint;    // no text field when empty
    };

    /// Panels open over `overlay` (the window's content item).
    ServicePanel(Engine& engine, QQuickItem* overlay);
    ~ServicePanel() override;

    void open(const Texts& texts);
    void close();
    bool isOpen() const { return m_view != nullptr; }
    void setMessage(const QString& message);

    QString title() const { return m_texts.title; }
    QString message() const { return m_texts.message; }
    QString confirmText() const { return m_texts.confirmText; }
    QString cancelText() const { return m_texts.cancelText; }
    QString fieldHint() const { return m_texts.fieldHint; }

    /// The player confirmed, with the field's text.
    Event<QString> confirmed;
    Event<> cancelled;

    Q_INVOKABLE void confirm(const QString& field);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    Engine& m_engine;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_view;
    Texts m_texts;
};
