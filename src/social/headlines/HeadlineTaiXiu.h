#pragma once
#include "Component.h"
#include "records/MiniGameRecords.h"
#include "records/ReplyRecords.h"
#include "widgets/Label.h"

#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <memory>

/// Mini Tài Xỉu's ticker: the game's own notices, each line once, right to
/// left across its strip: the current top three first, then the new VIP
/// players, then the new winners. It keeps its lines only while its window
/// shows.
class HeadlineTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* textHeadline MEMBER textHeadline REQUIRED)
    Q_PROPERTY(QQuickItem* rectHeadline MEMBER rectHeadline REQUIRED)
    Q_PROPERTY(QQuickItem* mRect MEMBER mRect REQUIRED)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(bool isReplace MEMBER isReplace)

public:
    using Component::Component;

    enum class TypeRun { Top = 1, Vip = 2, Win = 3 };
    /// The notices' kinds: the top three, a new VIP player, a new winner (two kinds).
    static constexpr qint32 topThree = 8, newVip = 9, newWinner = 10, newBigWinner = 11;
    /// The engine's pixels in one unit of `speed`.
    static constexpr double pixelsPerUnit = 72;

    void OnHeadlineTaiXiuMiniGameDone(const std::shared_ptr<DataHeadlineTaiXiu<DataTopUser>>& data);
    void SetPropertiesHeadline(const QString& mess);
    /// One frame of the line's movement.
    void Move(double seconds);

    bool running() const { return isRun; }
    TypeRun group() const { return typeRunIndex; }
    const QStringList& tops() const { return listMessTop; }
    const QStringList& vips() const { return listMessUserVip; }
    const QStringList& winners() const { return listMessUserWin; }

    QPointer<Label> textHeadline;
    QPointer<QQuickItem> rectHeadline;
    QPointer<QQuickItem> mRect;
    double speed = 4;
    bool isReplace = false;

protected:
    void activated() override;
    void deactivated() override;
    void frame() override;

private:
    /// Takes the next line of the group shown; false when the group is done.
    bool nextOf(QStringList& list, TypeRun following);

    QStringList listMessTop, listMessUserVip, listMessUserWin;
    bool isRun = false;
    TypeRun typeRunIndex = TypeRun::Top;
    int indexMess = 0;
    QPointF poEnd;
};
