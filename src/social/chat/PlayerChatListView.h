#pragma once
#include "Component.h"
#include "PlayerChatView.h"
#include "SocialRecords.h"
#include "UIListView.h"

#include <QList>
#include <QPointer>

/// The chat panel's list of lines, newest at the bottom: one row a line, the
/// oldest going once the list holds `maxRows`. A full refill builds its rows
/// a few a frame. Every second each row says again how long ago it came.
class PlayerChatListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    /// The most rows a list keeps.
    static constexpr int maxRows = 100;
    static constexpr int rowsFilledAFrame = 8;
    static constexpr Seconds scrollDelay{0.3};
    static constexpr Seconds timeRefresh{1.0};

    using Component::Component;

    /// Adds one line at the bottom.
    void FillData(const RootChatData& data);
    /// Replaces every line.
    void FillData(const QList<RootChatData>& data);
    /// Every row says again how long ago its line came.
    void UpdateChatTime();

    int count() const { return static_cast<int>(listView.size()); }
    /// The rows' lines' texts as shown, oldest first (for the panel's tests and the drive's checks).
    QStringList shownMessages() const;

    /// The rows of every chat list, since the last full refill of any.
    static inline QList<QPointer<PlayerChatView>> listView;

    QPointer<UIListView> uiListView;

signals:
    void rowsChanged();

protected:
    void created() override;

private:
    PlayerChatView* addRow(const RootChatData& data);
    void dropOldest();
    void scrollSoon();
    Routine fillRest(QList<RootChatData> lines, quint64 refill);
    Routine scrollToBottom();
    Routine refreshTimes();
    /// Rows this list made, oldest first.
    QList<QPointer<PlayerChatView>> m_rows;
    /// Counts the refills, so an older refill's rest stops when a newer begins.
    quint64 m_refill = 0;
    RoutineHandle m_filling;
    RoutineHandle m_scrolling;
};
