#pragma once
#include "Component.h"

#include <QPointer>
#include <array>

/// The marks of a super-jackpot ticket won, one per level; the fund board
/// lights the level's mark, and hiding the marks puts every one out.
class ManagerUserTicket : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int marked READ marked NOTIFY markedChanged)

public:
    using Component::Component;

    static ManagerUserTicket* instance() { return s_instance; }

    /// Shows mark `numberResult` (0, 1 or 2).
    Q_INVOKABLE void OpenTicketResult(int numberResult);
    bool isMarked(int index) const { return index >= 0 && index < 3 && m_marks[index]; }
    /// The marks shown, a bit a level.
    int marked() const { return (m_marks[0] ? 1 : 0) | (m_marks[1] ? 2 : 0) | (m_marks[2] ? 4 : 0); }

signals:
    void markedChanged();

protected:
    void created() override;
    void deactivated() override;
    void destroying() override;

private:
    std::array<bool, 3> m_marks{};
    static inline QPointer<ManagerUserTicket> s_instance;
};
