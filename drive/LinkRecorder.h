#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

/// Keeps every web address the app would open, in the system browser or in
/// its in-app page, and opens none: a drive checks where a tap leads without
/// leaving the app.
class LinkRecorder : public QObject {
    Q_OBJECT

public:
    /// Takes the browser's web schemes for the recorder's life.
    LinkRecorder();
    ~LinkRecorder() override;

    const QStringList& opened() const { return m_opened; }

public slots:
    void record(const QUrl& url);

private:
    QStringList m_opened;
};
