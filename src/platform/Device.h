#pragma once
#include "Event.h"
#include "SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWindow;

/// The device the client runs on: who it is, its screen and its keys.
class Device : public QObject {
    Q_OBJECT

public:
    static constexpr int targetFrameRate = 60;

    /// The device's identity is kept in `dataDir`, apart from the settings,
    /// which a logout clears.
    explicit Device(const QString& dataDir, QObject* parent = nullptr);

    /// A random id made on first use of the data folder, the same ever after.
    QString uniqueId() const { return m_uniqueId; }
    /// The product and version of the system, such as a phone's model name.
    QString model() const;

    /// Asks the screen not to dim while a table plays. A desktop screen is
    /// the user's to manage, so there it is only remembered.
    void keepScreenAwake(bool on) { m_keepAwake = on; }
    bool screenKeptAwake() const { return m_keepAwake; }

    /// Listens on `window` for the back key (or Escape, which stands for it on a desktop).
    void watchBackKey(QWindow* window);
    /// The back key went down.
    Event<> backPressed;

    void quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsStore m_identity;
    QString m_uniqueId;
    QPointer<QWindow> m_window;
    bool m_keepAwake = false;
};
