#pragma once
#include "Clock.h"
#include "Routine.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class Component;
class HttpTransport;
class Ping;
class QQmlComponent;
class QQuickItem;
class ScreenLock;
class Selectable;

/// The small tools every screen uses: coloured text, amount texts and their
/// parsing, objects made from templates, delays and button cool-downs, links,
/// the shell's screen lock and two reachability checks.
///
/// A function that returns a Routine only builds it: the caller starts it on
/// its own component, so it stops when that component does.
class AppUtils {
    Q_GADGET

public:
    /// Level of a SystemLog line.
    enum class typeLog { Log = 0, LogWaring = 1, LogErorr = 2 };
    Q_ENUM(typeLog)

    /// What the utilities reach outside the core; the app wires them at start.
    struct Services {
        ScreenLock* screenLock = nullptr;
        Ping* ping = nullptr;
        HttpTransport* http = nullptr;
        /// The page the network check fetches (the settings file's `reachabilityUrl`).
        QUrl reachabilityUrl;
    };
    static void setServices(const Services& services);

    using Action = std::function<void()>;
    using ItemAction = std::function<void(QQuickItem*)>;
    using PingAction = std::function<void(int milliseconds)>;

    // Text and numbers

    /// "<color=#RRGGBBAA>text</color>", with `text` escaped so it reads as it is.
    static QString ColorString(const QString& text, const QColor& color);
    /// The whole number with its digits grouped by "." (1234567 gives "1.234.567").
    static QString FormatStringByComma(qint64 input);
    /// Rounded to a whole number first, halves away from zero.
    static QString FormatStringByComma(double input);
    /// A shown or typed amount back to its digits: every "." removed.
    static QString FormartStringDeleteByComa(const QString& input);
    static QString FormartStringDeleteByComa(qint64 input);
    /// A typed amount as a number, its dots first removed when `isDeleteComma`;
    /// empty or bad text gives 0.
    static qint64 ConvertStringToInt(const QString& input, bool isDeleteComma);
    /// The numbers in a text, in order, signs not kept ("a12b345" gives 12 and 345);
    /// a run of digits too long for a number reads as 0.
    static QList<qint64> DetachedIntFromString(const QString& input);
    static QString ReplaceStringNullValue(const QString& current, const QString& replace);
    static void CheckStringIsNull(const QString& value, const Action& actionTrue, const Action& actionFalse);
    /// A byte count with its unit, e.g. "1,5 KB"; empty (and a logged refusal)
    /// for a negative `decimalPlaces`.
    static QString SizeSuffix(qint64 value, int decimalPlaces = 1);

    // Scene objects

    /// A copy of `objPlayer` under `folderParent`, kept where the template places
    /// it in the scene, at scale 1 and depth 0; `action` then gets the copy.
    /// Null, with the reason logged, when the copy cannot be made.
    static QQuickItem* CreateGameOjbect(QQmlComponent& objPlayer, QQuickItem* folderParent, const ItemAction& action = {});
    /// The same, placed at the parent's origin.
    static QQuickItem* CreateGameOjbectUI(QQmlComponent& objPlayer, QQuickItem* folderParent, const ItemAction& action = {});
    /// Makes `n` copies, one a frame, calling `endCreate` with each, then `actionEndLoop`.
    static Routine ICreateGameObjectMutil(QQmlComponent* objPlayer, QQuickItem* folderParent, int n,
                                          ItemAction endCreate, Action actionEndLoop);
    /// Destroys every object of the list, then runs `actionEndLoop`.
    static void DeleteGameObjectMutil(const QList<QQuickItem*>& listObj, const Action& actionEndLoop = {});
    /// Shows the object at `index` and hides the others; an index outside the list hides them all.
    static void ShowGameObjectFollowIndex(const QList<QQuickItem*>& list, qsizetype index);

    // Buttons and timing

    /// The button is interactable exactly when `isclock` is false; its picture takes `color`.
    static void ChangeStatusButton(Selectable* button, const QColor& color, bool isclock);
    /// Locks the button tinted `colorDisable` for `time`, then unlocks it white.
    static Routine DisableButtonFollowTime(Selectable* objBT, QColor colorDisable, Seconds time, Action CallbackFinish = {});
    /// Runs `action` after `time` of game time.
    static Routine ActiveStartCount(Seconds time, Action action);
    /// Whether more than `timeOut` has passed since `lastTime` (seconds of the
    /// app's real time); in every case `lastTime` becomes now, so a quick
    /// second call restarts the wait.
    static bool CheckWaitingTime(const Clock& clock, double& lastTime, Seconds timeOut);

    // Links and screen

    /// Opens a web page or a phone number outside the app. Only http, https, and
    /// tel with digits and "+" are opened; anything else, or empty, gives false.
    static bool OpenLink(const QString& link);
    /// Shows or hides the shell's screen lock.
    static void LockScreenMain(bool isLock);

    // Reachability

    /// Pings `ipHost` (a TCP connect to `port` where ICMP is refused) and calls
    /// `action` once: with the round trip in milliseconds, or -1 when no answer
    /// came within 100 frames.
    static Routine IPing(QString ipHost, quint16 port, PingAction action);
    /// Pings `ipHost` on `behaviour`; a time strictly between `min` and `max`
    /// goes to `callbackTrue`, any other (-1 included) to `callbackFail`.
    static void CheckStatusInternet(Component* behaviour, double min, double max, const QString& ipHost, quint16 port,
                                    PingAction callbackTrue, PingAction callbackFail);
    /// Fetches the reachability page and runs `action` when it answers; on an
    /// error nothing runs.
    static Routine CheckInternet(Action action);

    // Platform

    /// The share of the screen height that the on-screen keyboard covers, 0 when unknown.
    static float GetKeyboardHeightRatio();

    // Logging

    /// A hook for diagnostics that screens write freely; none of them is output.
    static void SystemLog(const QString& mess, typeLog type = typeLog::Log, const Action& action = {});

private:
    static Services& services();
};
