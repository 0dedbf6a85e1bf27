#pragma once
#include "Component.h"
#include "RunXiNgauToResultSuperJack.h"

#include <QPointer>
#include <QQmlListProperty>
#include <functional>

/// Rolls the super jackpot's three dice to the thrown faces and, once all
/// three have stopped, runs what the window gave it.
class ManagerAnimaResultFromSuperJackpot : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<RunXiNgauToResultSuperJack> reels READ reelList)

public:
    using Component::Component;

    static ManagerAnimaResultFromSuperJackpot* instance() { return s_instance; }

    void Show(const QList<int>& faces, std::function<void()> action);
    /// One reel has stopped; the third runs the kept action.
    void CheckResult();
    int finished() const { return countResult; }

    QQmlListProperty<RunXiNgauToResultSuperJack> reelList() { return {this, &runXiNgauToResultSuperJacks}; }
    QList<RunXiNgauToResultSuperJack*> runXiNgauToResultSuperJacks;

protected:
    void created() override;
    void destroying() override;

private:
    int countResult = 0;
    std::function<void()> actionShowMoneyJackpot;
    static inline QPointer<ManagerAnimaResultFromSuperJackpot> s_instance;
};
