/*
 * Runs queued notices across the strip in three groups, one line after another. Incoming data
 * fills the groups' lists and sets `isRun`; each frame then lets `Move` bring the line nearer to
 * `poEnd`, and on arrival `nextOf` loads the next line or passes the turn to the following group.
 * `indexMess` is shared by the groups, so it goes back to 0 at each change of group. Hiding
 * empties the lists, and showing starts again at the first group.
 */
#include "HeadlineTaiXiu.h"

#include "Engine.h"
#include "WarpClient.h"

#include <cmath>

void HeadlineTaiXiu::activated()
{
    requestFrames();
    SetPropertiesHeadline(QString());
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnHeadlineTaiXiuMiniGameDone,
                    [this](const std::shared_ptr<DataHeadlineTaiXiu<DataTopUser>>& data, const std::function<void()>&) {
                        OnHeadlineTaiXiuMiniGameDone(data);
                    });
    isRun = false;
    typeRunIndex = TypeRun::Top;
    indexMess = 0;
}

void HeadlineTaiXiu::deactivated()
{
    listMessTop.clear();
    listMessUserVip.clear();
    listMessUserWin.clear();
}

void HeadlineTaiXiu::SetPropertiesHeadline(const QString& mess)
{
    if (textHeadline)
        textHeadline->setText(mess);
    if (!rectHeadline)
        return;
    const double width = textHeadline ? std::ceil(textHeadline->implicitWidth()) : 0;
    rectHeadline->setWidth(width);
    // Just right of the strip, to end its own width left of it.
    rectHeadline->setPosition({width + (mRect ? mRect->width() : 0), 0});
    poEnd = QPointF(-width, 0);
    // An empty line is put at its end at once, so the next `Move` finds no way left and goes
    // straight to choosing a line.
    if (mess.isEmpty())
        rectHeadline->setPosition(poEnd);
}

void HeadlineTaiXiu::OnHeadlineTaiXiuMiniGameDone(const std::shared_ptr<DataHeadlineTaiXiu<DataTopUser>>& data)
{
    if (!data)
        return;
    switch (data->type) {
    case topThree:
        // The top list is a full standing and replaces the one before; the other kinds bring one
        // line each and add up.
        listMessTop = data->data.top3;
        break;
    case newVip:
        listMessUserVip.append(data->data.new_user);
        break;
    case newWinner:
    case newBigWinner:
        listMessUserWin.append(data->data.new_user);
        break;
    default:
        break;
    }
    isRun = true;
}

void HeadlineTaiXiu::frame()
{
    if (isRun)
        Move(engine().clock().deltaTime());
}

void HeadlineTaiXiu::Move(double seconds)
{
    if (!rectHeadline)
        return;
    const QPointF at = rectHeadline->position();
    const QPointF way = poEnd - at;
    const double distance = std::hypot(way.x(), way.y());
    const double reach = speed * pixelsPerUnit * seconds;
    // Whole pixels on the way, the end itself at the last step.
    if (distance > 0.1) {
        // A step that would reach past the end lands on it, so the line can't overshoot and turn
        // back.
        const QPointF next = distance <= reach ? poEnd : at + way * (reach / distance);
        rectHeadline->setPosition(distance <= reach ? next : QPointF(std::round(next.x()), std::round(next.y())));
        if (std::hypot(poEnd.x() - rectHeadline->x(), poEnd.y() - rectHeadline->y()) > 0.1)
            return;
    }
    switch (typeRunIndex) {
    case TypeRun::Top:
        nextOf(listMessTop, TypeRun::Vip);
        break;
    case TypeRun::Vip:
        nextOf(listMessUserVip, TypeRun::Win);
        break;
    case TypeRun::Win:
        // `nextOf` has already set the turn back to the first group, so whether the run stops here
        // or goes on, the next round begins there.
        if (!nextOf(listMessUserWin, TypeRun::Top))
            isRun = isReplace;
        break;
    }
}

bool HeadlineTaiXiu::nextOf(QStringList& list, TypeRun following)
{
    if (indexMess >= list.size()) {
        // Lines stay in the list until the group is done, so one added during its turn is still
        // shown in this round, and none comes up again in the next.
        list.clear();
        typeRunIndex = following;
        indexMess = 0;
        return false;
    }
    SetPropertiesHeadline(list[indexMess]);
    ++indexMess;
    return true;
}
