#pragma once
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

/// A template named by the address of its document rather than written
/// inline: a scene that names a screen so reads neither the document nor the
/// types it uses until the screen is first made. An inline template makes its
/// scene read every document beneath it as the scene is read.
class DocumentTemplate {
public:
    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);

    /// The template, its document read now if it is not yet; null (logged)
    /// when there is no source or the document cannot be read. It belongs to `owner`.
    QQmlComponent* get(QObject* owner);
    /// Whether the document has been read.
    bool isRead() const { return m_component; }

private:
    QUrl m_source;
    QPointer<QQmlComponent> m_component;
};
