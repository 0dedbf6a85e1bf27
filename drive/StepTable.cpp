#include "StepTable.h"

#include "Aim.h"
#include "Answer.h"
#include "Drive.h"
#include "Waiter.h"
#include "widgets/PictureCache.h"
#include "widgets/StillLayer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <array>
#include <cmath>

namespace {

QString afterTheLimit(const Drive& drive, const QString& why)
{
    return QStringLiteral("%1 after %2 s").arg(why).arg(drive.patient(Drive::stepLimit).count());
}

struct Tappable {
    QQuickItem* item = nullptr;
    QPointF point;
};

QPointF centreOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()); }

// How many frames in a row an item must keep its centre before a tap: the
// app draws at the engine's pace, so one frame alone may fall between two
// steps of an animation.
constexpr int tapStillFrames = 2;

// Waits until some shown item that `target` names can be tapped and stands
// still (its centre where it was the frames before: a popup still sliding in
// would carry its button away between the press and the release); it and the
// point, or why not as the wait ended.
std::optional<Tappable> aimAt(Drive& drive, const Target& target, QString& why)
{
    struct Seen {
        QPointF centre;
        int stillFrames = 0;
    };
    std::optional<Tappable> found;
    QHash<const QQuickItem*, Seen> last;
    drive.waiter().waitUntil(
        [&] {
            why = target.spelled() + QStringLiteral(" is not shown");
            QHash<const QQuickItem*, Seen> seen;
            for (QQuickItem* item : drive.screen().shown(target)) {
                const Aim aim = Aim::at(item);
                const QPointF centre = centreOf(item);
                const auto before = last.constFind(item);
                const bool still = before != last.cend() && QLineF(before->centre, centre).length() < 0.5;
                const Seen now{centre, still ? before->stillFrames + 1 : 0};
                seen.insert(item, now);
                if (aim.point && now.stillFrames >= tapStillFrames) {
                    found = Tappable{item, *aim.point};
                    return true;
                }
                why = target.spelled() + u' ' + (aim.point ? QStringLiteral("is moving") : aim.why);
            }
            last = seen;
            return false;
        },
        drive.patient(Drive::stepLimit));
    return found;
}

Answer tap(Drive& drive, const Step& step)
{
    QString why;
    const auto found = aimAt(drive, step.target(), why);
    if (!found)
        return Answer::failure(afterTheLimit(drive, why));
    drive.pointer().tap(found->point);
    return Answer::success();
}

Answer type(Drive& drive, const Step& step)
{
    QString why;
    const auto found = aimAt(drive, step.target(), why);
    if (!found)
        return Answer::failure(afterTheLimit(drive, why));
    drive.pointer().tap(found->point);
    if (!drive.pointer().type(step.text(), *found->item))
        return Answer::failure(step.target().spelled() + QStringLiteral(" takes no text"));
    return Answer::success();
}

Answer erase(Drive& drive, const Step& step)
{
    QString why;
    const auto found = aimAt(drive, step.target(), why);
    if (!found)
        return Answer::failure(afterTheLimit(drive, why));
    drive.pointer().tap(found->point);
    if (!drive.pointer().erase(*found->item))
        return Answer::failure(step.target().spelled() + QStringLiteral(" takes no text"));
    return Answer::success();
}

Answer enter(Drive& drive, const Step& step)
{
    QString why;
    const auto found = aimAt(drive, step.target(), why);
    if (!found)
        return Answer::failure(afterTheLimit(drive, why));
    if (!drive.pointer().enter(*found->item))
        return Answer::failure(step.target().spelled() + QStringLiteral(" has no field in edit to press Return in"));
    return Answer::success();
}

// A third of a second: longer than a tap, as a swipe or a drag is.
constexpr int dragFrames = 20;

Answer drag(Drive& drive, const Step& step)
{
    const QStringList by = step.text().split(u' ');
    bool dxOk = false, dyOk = false;
    const QPointF move(by.value(0).toDouble(&dxOk), by.value(1).toDouble(&dyOk));
    if (by.size() != 2 || !dxOk || !dyOk)
        return Answer::failure(QStringLiteral("drag takes a target, then how far in pixels: dx dy"));
    QString why;
    const auto found = aimAt(drive, step.target(), why);
    if (!found)
        return Answer::failure(afterTheLimit(drive, why));
    drive.pointer().drag(found->point, found->point + move, dragFrames);
    return Answer::success();
}

// How long a `see` or `gone` waits: the usual limit, or the longer one its line
// names, times the drive's patience.
std::optional<Seconds> limitOf(const Drive& drive, const Step& step, QString& why)
{
    if (step.words.size() < 2)
        return drive.patient(Drive::stepLimit);
    const double seconds = *Script::seconds(step.words[1].text);
    if (seconds < 0 || seconds > Drive::longestStepLimit.count()) {
        why = QStringLiteral("a step waits from 0 to %1 s").arg(Drive::longestStepLimit.count());
        return std::nullopt;
    }
    return drive.patient(Seconds(seconds));
}

// Waits until `ready` holds for what the step's target names, within the step's limit; `failing`
// says what was wrong, after the target's name, as the limit ran out.
template <typename Ready>
Answer waitOnTarget(Drive& drive, const Step& step, const QString& failing, Ready ready)
{
    QString why;
    const auto limit = limitOf(drive, step, why);
    if (!limit)
        return Answer::failure(why);
    const Target target = step.target();
    if (drive.waiter().waitUntil([&] { return ready(drive.screen().shown(target)); }, *limit))
        return Answer::success();
    return Answer::failure(QStringLiteral("%1 %2 after %3 s").arg(target.spelled(), failing).arg(limit->count()));
}

Answer see(Drive& drive, const Step& step)
{
    return waitOnTarget(drive, step, QStringLiteral("is not shown"),
                        [](const std::vector<QQuickItem*>& shown) { return !shown.empty(); });
}

// A toast goes by itself once its time has passed on the app's clock: that time runs hastened while
// the step waits and no request waits for its answer, so a road does not sit out a notice's seconds.
// The app's clock reaches the toast's end as it would have; only the portal's sees less time pass.
Answer gone(Drive& drive, const Step& step)
{
    const auto ownPace = qScopeGuard([&] { drive.outrunToast(false); });
    return waitOnTarget(drive, step, QStringLiteral("is still shown"), [&](const std::vector<QQuickItem*>& shown) {
        drive.outrunToast(!shown.empty() && std::all_of(shown.begin(), shown.end(), Screen::inToast));
        return shown.empty();
    });
}

// Where an item lies on the screen and how strongly it shows: three corners in
// the scene (its place, size, scale and turn, its ancestors' too) and its opacity.
struct Pose {
    QPointF topLeft, topRight, bottomLeft;
    double opacity = 1;

    explicit Pose(const QQuickItem* item)
        : topLeft(item->mapToScene({0, 0})), topRight(item->mapToScene({item->width(), 0})),
          bottomLeft(item->mapToScene({0, item->height()}))
    {
        for (const QQuickItem* up = item; up; up = up->parentItem())
            opacity *= up->opacity();
    }

    /// Whether the item keeps this pose from one frame to the next. On a clock hastened `times` over, a
    /// frame carries that much more of the app's time: a turn's ring that creeps at its own pace is
    /// still counted as standing, as it is at the app's own pace.
    bool sameAs(const Pose& other, double times = 1) const
    {
        const auto near = [times](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.5 * times; };
        return near(topLeft, other.topLeft) && near(topRight, other.topRight) && near(bottomLeft, other.bottomLeft)
            && std::abs(opacity - other.opacity) < 0.001 * times;
    }
};

// How many frames in a row what `still` waits for keeps its pose: an animation
// may take a frame or two to begin.
constexpr int stillFrames = 3;

// Waits until what `target` names is shown and all of it stands still for a few
// frames: a lid that has lifted, a wheel that has stopped.
Answer still(Drive& drive, const Step& step)
{
    QString why;
    const auto limit = limitOf(drive, step, why);
    if (!limit)
        return Answer::failure(why);
    const Target target = step.target();
    QHash<const QQuickItem*, Pose> last;
    bool shown = false;
    int framesStill = 0;
    const bool settled = drive.waiter().waitUntil(
        [&] {
            QHash<const QQuickItem*, Pose> poses;
            bool same = true;
            const std::vector<QQuickItem*> items = drive.screen().shown(target);
            for (const QQuickItem* item : items) {
                const Pose pose(item);
                const auto before = last.constFind(item);
                same = same && before != last.cend() && before->sameAs(pose);
                poses.insert(item, pose);
            }
            last = poses;
            shown = !items.empty();
            framesStill = shown && same ? framesStill + 1 : 0;
            return framesStill >= stillFrames;
        },
        *limit);
    if (settled)
        return Answer::success();
    return Answer::failure(QStringLiteral("%1 is %2 after %3 s")
                               .arg(target.spelled(), shown ? QStringLiteral("still moving") : QStringLiteral("not shown"))
                               .arg(limit->count()));
}

// Waits until what `target` names is shown at full strength, its own opacity and its ancestors'
// whole: a word that fades in as it rises, shot before it fades out again.
Answer opaque(Drive& drive, const Step& step)
{
    return waitOnTarget(drive, step, QStringLiteral("is not shown whole"), [](const std::vector<QQuickItem*>& shown) {
        return std::any_of(shown.begin(), shown.end(), [](const QQuickItem* item) { return Pose(item).opacity > 0.999; });
    });
}

// The most a road may hasten the app's own clock: about a sixth of a second of its time a frame.
constexpr int mostHastened = 10;

// Why the app's clock cannot run `times` as fast, or an empty text when it can.
QString cannotHasten(const Drive& drive, int times)
{
    if (times < 1 || times > mostHastened)
        return QStringLiteral("the app's clock runs from 1 to %1 times as fast").arg(mostHastened);
    if (times > 1 && !drive.hasten)
        return QStringLiteral("this app has no clock to hasten");
    return {};
}

// What `calm` counts as the app still on its way: a tween or a call made once that ends within this
// much app time. A turn's ring or a countdown runs longer, and is no animation to wait out.
constexpr Seconds calmHorizon{3.0};

// The name a moving item is given in a failure: its object name, or its class in its nearest named
// ancestor, so the road's author finds it.
QString spelledItem(const QQuickItem* item)
{
    if (!item->objectName().isEmpty())
        return u'#' + item->objectName();
    // A type that QML extends is named after the class it extends ("QQuickRectangle_QML_22").
    QString kind = QString::fromLatin1(item->metaObject()->className());
    if (const qsizetype extended = kind.indexOf(QLatin1String("_QML_")); extended > 0)
        kind.truncate(extended);
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty())
            return kind + QStringLiteral(" in #") + up->objectName();
    return kind;
}

// Waits until nothing on the screen moves: its art is drawn, no tween of the app's own nor a call
// made once ends within the horizon, and every shown item keeps its pose a few frames (Qt Quick's
// own animations too): a deal landed and its hand closed up, a screen faded in, a chip at rest.
// What moves on without end, a news line scrolling by, is no motion to wait out.
Answer calm(Drive& drive, const Step& step)
{
    // `calm 4`: the app's own clock runs four times as fast meanwhile, so a deal that takes two seconds
    // of its time lands in half of one; what comes from outside keeps its time.
    const int times = step.words.empty() ? 1 : step.argument().toInt();
    if (const QString why = cannotHasten(drive, times); !why.isEmpty())
        return Answer::failure(why);
    if (times > 1)
        drive.hasten(times);
    const auto ownPace = qScopeGuard([&] {
        if (times > 1)
            drive.hasten(1);
    });
    QHash<const QQuickItem*, Pose> last;
    int framesCalm = 0;
    QString why;
    const auto settled = [&] {
        // A screen waiting for its art stands still before it fades in.
        const bool drawing = PictureCache::shared().pending() > 0;
        if (drawing || (drive.animating && drive.animating(calmHorizon))) {
            why = drawing ? QStringLiteral("the art is not drawn") : QStringLiteral("the app's animations run");
            last.clear();
            framesCalm = 0;
            return false;
        }
        QHash<const QQuickItem*, Pose> poses;
        const QQuickItem* moved = nullptr;
        for (const QQuickItem* item : drive.screen().settlingItems()) {
            const Pose pose(item);
            const auto before = last.constFind(item);
            if (!moved && (before == last.cend() || !before->sameAs(pose, times)))
                moved = item;
            poses.insert(item, pose);
        }
        const bool same = !moved && poses.size() == last.size() && !last.isEmpty();
        if (moved)
            why = spelledItem(moved) + QStringLiteral(" moves");
        last = std::move(poses);
        framesCalm = same ? framesCalm + 1 : 0;
        return framesCalm >= stillFrames;
    };
    if (drive.waiter().waitUntil(settled, drive.patient(Drive::stepLimit)))
        return Answer::success();
    return Answer::failure(afterTheLimit(drive, why));
}

// Lets that much of the app's own time pass: sooner while its clock is hastened, and never longer
// than that much real time, so an app that pauses its clock does not hold the road.
Answer wait(Drive& drive, const Step& step)
{
    const double seconds = *Script::seconds(step.argument());
    if (seconds < 0 || seconds > Drive::stepLimit.count())
        return Answer::failure(QStringLiteral("a wait lasts from 0 to %1 s").arg(Drive::stepLimit.count()));
    if (!drive.appTime) {
        drive.waiter().pass(Seconds(seconds));
        return Answer::success();
    }
    const double until = drive.appTime() + seconds;
    drive.waiter().waitUntil([&] { return drive.appTime() >= until - 1e-9; }, Seconds(seconds));
    return Answer::success();
}

Answer hasten(Drive& drive, const Step& step)
{
    const int times = step.argument().toInt();
    if (const QString why = cannotHasten(drive, times); !why.isEmpty())
        return Answer::failure(why);
    if (drive.hasten)
        drive.hasten(times);
    return Answer::success();
}

Answer back(Drive& drive, const Step&)
{
    drive.pointer().back();
    return Answer::success();
}

Answer shot(Drive& drive, const Step& step)
{
    // A shot shows the art its pictures asked for, however busy the machine:
    // rasters under way are awaited, then drawn by the grab's own frame.
    // So is a readable image being taken again (a board's captions and glows), which stands for what the
    // screen shows.
    const auto artDrawn = [&] {
        return PictureCache::shared().pending() == 0 && !StillLayer::readableTaking(drive.window().contentItem());
    };
    const Seconds limit = drive.patient(Drive::stepLimit);
    if (!drive.waiter().waitUntil(artDrawn, limit))
        return Answer::failure(QStringLiteral("the art is not drawn after %1 s").arg(limit.count()));
    const QImage image = drive.window().grabWindow();
    if (image.isNull())
        return Answer::failure(QStringLiteral("the window gives no picture"));
    if (!image.save(step.argument(), "PNG"))
        return Answer::failure(QStringLiteral("cannot write %1").arg(step.argument()));
    return Answer::success();
}

Answer texts(Drive& drive, const Step&)
{
    const QJsonArray array = QJsonArray::fromStringList(drive.screen().texts());
    return Answer::success(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

// Boxes may touch by this much: an outline, a descender, a plaque's rim.
constexpr double overlapSlack = 4;

// Fails naming every text printed over another text or a card, at once: the
// step looks at the screen as it stands, as a shot would.
Answer overlaps(Drive& drive, const Step&)
{
    const QStringList found = drive.screen().overlaps(overlapSlack);
    if (found.isEmpty())
        return Answer::success();
    return Answer::failure(QStringLiteral("overlaps: ") + found.join(QStringLiteral("; ")));
}

// Waits until the app has put TEXT on the clipboard (Qt's own, in-process when offscreen).
Answer clipboard(Drive& drive, const Step& step)
{
    const QString wanted = step.argument();
    const auto holds = [&] { return QGuiApplication::clipboard()->text() == wanted; };
    if (drive.waiter().waitUntil(holds, drive.patient(Drive::stepLimit)))
        return Answer::success();
    return Answer::failure(afterTheLimit(drive, QStringLiteral("the clipboard does not hold %1").arg(wanted)));
}

// Waits until a link the app opened, in the browser or its in-app page, contains TEXT.
Answer opened(Drive& drive, const Step& step)
{
    if (!drive.openedLinks)
        return Answer::failure(QStringLiteral("this app records no links"));
    const QString wanted = step.argument();
    const auto seen = [&] {
        const QStringList links = drive.openedLinks();
        return std::any_of(links.begin(), links.end(), [&](const QString& link) { return link.contains(wanted); });
    };
    if (drive.waiter().waitUntil(seen, drive.patient(Drive::stepLimit)))
        return Answer::success();
    return Answer::failure(afterTheLimit(drive, QStringLiteral("no link with %1 was opened").arg(wanted)));
}

Answer push(Drive& drive, const Step& step)
{
    if (!drive.deliverPush)
        return Answer::failure(QStringLiteral("this app hears no push messages"));
    drive.deliverPush(step.words[0].text, step.words[1].text);
    return Answer::success();
}

Answer lobby(Drive& drive, const Step& step)
{
    if (!drive.enterLobby)
        return Answer::failure(QStringLiteral("this app has no lobbies"));
    const QString why = drive.enterLobby(step.argument().toInt());
    return why.isEmpty() ? Answer::success() : Answer::failure(why);
}

constexpr std::array steps{
    StepKind{QLatin1String("tap"), Shape::Target, tap, true, true},
    StepKind{QLatin1String("type"), Shape::TargetAndText, type, true, true},
    StepKind{QLatin1String("erase"), Shape::Target, erase, true, true},
    StepKind{QLatin1String("enter"), Shape::Target, enter, true, true},
    StepKind{QLatin1String("drag"), Shape::TargetAndText, drag, true},
    StepKind{QLatin1String("see"), Shape::TargetAndLongestWait, see, true, true},
    StepKind{QLatin1String("gone"), Shape::TargetAndLongestWait, gone, true, true},
    StepKind{QLatin1String("still"), Shape::TargetAndLongestWait, still, true},
    StepKind{QLatin1String("opaque"), Shape::TargetAndLongestWait, opaque, true},
    StepKind{QLatin1String("calm"), Shape::MaybeNumber, calm, true},
    StepKind{QLatin1String("wait"), Shape::Seconds, wait},
    StepKind{QLatin1String("hasten"), Shape::Number, hasten},
    StepKind{QLatin1String("back"), Shape::Nothing, back},
    StepKind{QLatin1String("shot"), Shape::Path, shot},
    StepKind{QLatin1String("texts"), Shape::Nothing, texts},
    StepKind{QLatin1String("overlaps"), Shape::Nothing, overlaps},
    StepKind{QLatin1String("push"), Shape::TwoTexts, push},
    StepKind{QLatin1String("lobby"), Shape::Number, lobby},
    StepKind{QLatin1String("clipboard"), Shape::Path, clipboard},
    StepKind{QLatin1String("opened"), Shape::Path, opened},
};

}  // namespace

namespace StepTable {

const StepKind* find(QStringView verb)
{
    for (const StepKind& kind : steps)
        if (verb == kind.verb)
            return &kind;
    return nullptr;
}

}  // namespace StepTable
