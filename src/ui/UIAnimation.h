#pragma once
#include "Component.h"
#include "Event.h"
#include "ScreenStandIn.h"
#include "widgets/StillLayer.h"

#include <QPointF>
#include <QPointer>
#include <QQmlListProperty>
#include <functional>
#include <optional>

/// Shows and hides the panel it is: slides it in from an edge of the screen or
/// fades it in, and slides or fades it out, with its own times and delays, a
/// sound as it begins to show, and events when showing starts, when it is
/// shown and when it is hidden. A panel that begins to show puts itself on the
/// shell's list of its kind, which the back navigation walks.
///
/// The panel's on-screen place is its home: where the scene put it when it
/// was created. Slides move it off that place and back; scenes place a panel
/// with x and y (or an item around it), not with anchors, so the slide can move it.
///
/// Show and hide requests that come while the panel is animating wait for the
/// animation to end, checking every 0.1 s of game time on the UI manager. A
/// waiting request is dropped when a later one goes the other way, so a hide
/// asked while the panel shows wins once the show settles, and a hide queued
/// before a show never plays after it. Toasts never wait.
class UIAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(NavigationType navigation MEMBER navigation)
    Q_PROPERTY(bool hideAtStart MEMBER hideAtStart)
    Q_PROPERTY(bool hideAtEnd MEMBER hideAtEnd)
    Q_PROPERTY(bool animationAtStart MEMBER animationAtStart)
    /// Its art is drawn while it is still hidden: for the panel a player sees first.
    Q_PROPERTY(bool artAhead MEMBER artAhead)
    /// Its labels draw from textures of their own while it fades out: for a
    /// screen of few labels, whose text would otherwise be blended glyph by
    /// glyph at partial opacity each frame. A screen of many pays more for
    /// making all its textures in one frame than the fade saves.
    Q_PROPERTY(bool texturedTextOut MEMBER texturedTextOut)
    /// Its labels draw from textures while it fades in too: for a screen
    /// whose labels are made while it is still faint, so each texture is made
    /// on a frame of its own. Labels put in it during the fade hold theirs
    /// while `textHeld` says so.
    Q_PROPERTY(bool texturedTextIn MEMBER texturedTextIn)
    /// It fades out as one image of itself: the fade stands at its start
    /// while the image is taken, after the fade's first frame (often the
    /// frame that brings the next screen to life), a band a frame for a full
    /// screen; then the image is drawn at the fading opacity in its place, the
    /// live panel hidden under it, and the fade runs in the time it has left,
    /// so each frame paints one texture rather than every layer and label of
    /// a full screen again. For a screen that fades out over the next. While a
    /// full screen's image is taken in bands, a copy of the screen as it stands
    /// once the first band is taken stands over it (ScreenStandIn), so neither
    /// the live panel nor what comes to life beneath it is painted meanwhile;
    /// a screen whose image comes whole on that frame needs none.
    Q_PROPERTY(bool stillOut MEMBER stillOut)
    /// It fades in as one image of itself when it comes back (ShowBack()):
    /// the image is taken as the fade begins, the panel held unseen until it
    /// is in (a band a frame for a full screen), then drawn at the fading
    /// opacity in the panel's place over the time the fade has left, the live
    /// panel hidden under it until the fade ends and shown again on the frame
    /// the image goes. What the panel shows as it comes back is what the image
    /// shows; what comes into it during the fade shows as the fade ends. A
    /// panel whose art is not all in fades in live.
    Q_PROPERTY(bool stillIn MEMBER stillIn)
    /// Each show, not only a way back, fades in as one image of it, as `stillIn` does, the panel held
    /// unseen until its art is in and the image taken: for a panel whose contents are in place as it is
    /// shown (a table shown once its room's information has placed the players), whose fade would
    /// otherwise draw each of its items at partial opacity on every frame.
    Q_PROPERTY(bool stillShow MEMBER stillShow)
    /// What stands outside the panel and follows its opacity (the lobby's news strip and jackpot
    /// ticker, which stay live over its image): their labels draw from textures of their own through
    /// each of its fades, since text at partial opacity is blended glyph by glyph, its rows handed to
    /// the painter's helper threads on every frame of the fade.
    Q_PROPERTY(QQmlListProperty<QQuickItem> fadingWith READ fadingWithList)
    /// It covers the screens beneath while it is up, as a popup's scrim does,
    /// so the scenery there holds its motion still (see Engine::covers()).
    Q_PROPERTY(bool covers MEMBER covers)
    Q_PROPERTY(QString soundOnStart MEMBER soundOnStart)
    Q_PROPERTY(Type animationIn MEMBER animationIn)
    Q_PROPERTY(MovePosition startPos MEMBER startPos)
    Q_PROPERTY(double timeAnimationIn MEMBER timeAnimationIn)
    Q_PROPERTY(double timeDelayIn MEMBER timeDelayIn)
    Q_PROPERTY(Type animationOut MEMBER animationOut)
    Q_PROPERTY(MovePosition endPos MEMBER endPos)
    Q_PROPERTY(double timeAnimationOut MEMBER timeAnimationOut)
    Q_PROPERTY(double timeDelayOut MEMBER timeDelayOut)

public:
    enum class State { IsHide = 0, IsAnimation = 1, IsShow = 2 };
    Q_ENUM(State)
    enum class NavigationType { None = 0, Navigation = 1, Menu = 2, Popup = 3, Toast = 4 };
    Q_ENUM(NavigationType)
    enum class Type { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
    Q_ENUM(Type)
    enum class MovePosition {
        ParentPosition = 0,
        LocalPosition = 1,
        TopScreenEdge = 2,
        RightScreenEdge = 3,
        BottomScreenEdge = 4,
        LeftScreenEdge = 5
    };
    Q_ENUM(MovePosition)

    using Action = std::function<void()>;
    /// A scene event without arguments.
    using myFloatEvent = Event<>;
    /// How often a waiting show or hide looks again.
    static constexpr Seconds waitStep{0.1};

    explicit UIAnimation(QQuickItem* parent = nullptr);
    ~UIAnimation() override;

    State state() const { return m_state; }
    /// Shown, or animating on its way in.
    bool shownOrShowing() const { return m_state == State::IsShow || (m_state == State::IsAnimation && m_goingIn); }
    /// Where the latest show or hide request sends it, whether or not it has
    /// begun to move: shown or on its way in, or asked to show and waiting.
    bool headedIn() const { return m_requests ? m_latestIn : shownOrShowing(); }
    /// Its labels draw from textures for a fade under way.
    bool textHeld() const { return m_holdingText; }
    QQmlListProperty<QQuickItem> fadingWithList();
    /// The image it fades out as, while one stands for it (see `stillOut`).
    const StillLayer* stillImage() const { return m_still; }
    /// The copy of the screen that stands over it while a full screen's fade out waits for its image.
    const ScreenStandIn* standIn() const { return m_standIn; }

    /// Shows with callbacks that raise eventOnStart and eventOnShowCompleted.
    Q_INVOKABLE void Show();
    void Show(Action actionOnStart, Action actionOnShowCompleted);
    /// Shows it again as it stood: a screen the player comes back to, whose
    /// contents are in. Its fade in draws one image of it where it allows that (`stillIn`).
    void ShowBack();
    /// Hides with a callback that raises eventOnHideCompleted.
    Q_INVOKABLE void Hide();
    /// Hides; `actionOnHideCompleted` takes the place of the scene event.
    void Hide(Action actionOnHideCompleted);
    /// Plays one animation now; refused while animating, unless this is a toast.
    void Play(Type type, Action actionOnStart, Action actionOnShowCompleted, Action actionOnHideCompleted);
    /// The same with the scene events, and silent when refused.
    void Play(Type type);
    /// The in or out animation of every direct child that is a panel.
    void ShowElements();
    void HideElements();
    /// The offset from home at which a slide starts or ends.
    QPointF GetPosition(MovePosition movePosition) const;
    /// The offset from home the panel stands at now.
    QPointF anchoredPosition() const { return position() - m_home; }
    /// Whether a panel that holds `item` is on its way out.
    static bool leavingAround(const QQuickItem* item);

    myFloatEvent eventOnStart;
    myFloatEvent eventOnShowCompleted;
    myFloatEvent eventOnHideCompleted;

    NavigationType navigation = NavigationType::None;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;
    bool artAhead = false;
    bool texturedTextOut = false;
    bool texturedTextIn = false;
    bool stillOut = false;
    bool stillIn = false;
    bool stillShow = false;
    /// Watched: one deleted meanwhile is passed over.
    QList<QPointer<QQuickItem>> fadingWith;
    bool covers = false;
    QString soundOnStart;
    Type animationIn = Type::None;
    MovePosition startPos = MovePosition::ParentPosition;
    double timeAnimationIn = 0.3;
    double timeDelayIn = 0;
    Type animationOut = Type::None;
    MovePosition endPos = MovePosition::ParentPosition;
    double timeAnimationOut = 0.3;
    double timeDelayOut = 0;

signals:
    void stateChanged();

protected:
    void componentComplete() override;
    void created() override;
    void started() override;

private:
    struct Motion;
    static Routine playWhenSettled(QPointer<UIAnimation> panel, quint64 request, bool goesIn, Type type,
                                   Action onStart, Action onShown, Action onHidden);
    void play(Type type, Action onStart, Action onShown, Action onHidden, bool report);
    void slideIn(Action onStart, Action onShown);
    void slideOut(Action onHidden);
    void fadeIn(Action onStart, Action onShown);
    void fadeOut(Action onHidden);
    void registerPanel(Type type);
    void setState(State state);
    void setAnchoredPosition(QPointF offset) { setPosition(m_home + offset); }
    QRectF screenRect() const;
    bool canSlide(MovePosition movePosition) const;
    /// Runs `set` with eased progress 0 to 1, `begin` when it first moves, `end` when done.
    std::shared_ptr<Motion> animate(double duration, double delay, QEasingCurve curve, TimeBase base,
                                    std::function<void(double)> set, Action begin, Action end);
    void completeMove();
    /// Its labels draw from textures while it fades out.
    void holdText(bool hold);
    /// The labels of what fades with it draw from textures while it fades.
    void holdFadingWith(bool hold);
    /// Asks for the image it fades out (or back in) as, once the fade's first frame has shown; takeStill()
    /// puts it in its place, dropStill() takes it away and shows the panel live.
    void standStill(bool goingIn, bool waitsForArt = false);
    /// The fade stands at its start until its image stands in.
    bool stillPending() const;
    /// The opacity at the fade's linear `progress`: `from` while its image is pending, then eased to `to`
    /// over the rest of its time.
    double fadeAt(double progress, double from, double to, const QEasingCurve& curve);
    void takeStill();
    void dropStill();
    /// Over a full screen fading out from full opacity, a copy of the screen stands in until its image does.
    void standInFromScreen();

    State m_state = State::IsHide;
    /// Counts show and hide requests, so a waiting one knows when a later one came, and which way the latest goes.
    quint64 m_requests = 0;
    bool m_latestIn = false;
    /// Which way the last animation went.
    bool m_goingIn = false;
    QPointF m_home;
    std::shared_ptr<Motion> m_move;
    std::shared_ptr<Motion> m_fade;
    bool m_holdingText = false;
    /// What `fadingWith` named as its labels were held, so each is let go as it was held.
    QList<QPointer<QQuickItem>> m_heldWith;
    QPointer<StillLayer> m_still;
    QPointer<ScreenStandIn> m_standIn;
    /// The coming fade in is a way back (ShowBack()); the fade under way waits for its image, standing
    /// at its start, and runs from the progress it had when the image came.
    bool m_back = false;
    bool m_stillPending = false;
    double m_heldTill = 0;
    QMetaObject::Connection m_stillDue;
    QMetaObject::Connection m_standInDue;
};
