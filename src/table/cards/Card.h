#pragma once
#include "CardRecords.h"
#include "Component.h"
#include "Event.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointF>
#include <QPointer>

/// One card on a table, taken from its table's pool: its picture, a turn
/// face up, the raise while selected, a highlight, a label plate over it,
/// and its own drawing order. Positions are in table world units.
class Card : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* contentImg MEMBER contentImg REQUIRED)
    /// The back, shown until the card turns face up.
    Q_PROPERTY(Picture* coverImg MEMBER coverImg)
    Q_PROPERTY(bool raised READ raised NOTIFY selectionChanged)
    Q_PROPERTY(QQuickItem* highlightImg MEMBER highlightImg)
    Q_PROPERTY(QQuickItem* headerImg MEMBER headerImg)
    Q_PROPERTY(Label* headerWinTxt MEMBER headerWinTxt)
    Q_PROPERTY(Label* headerLoseTxt MEMBER headerLoseTxt)
    /// Where the label plate stands: over the card (0), or beside it to the right (1) or the left (-1),
    /// `headerReach` screen pixels beyond its edge.
    Q_PROPERTY(int headerSide READ headerSide NOTIFY headerPlaced)
    Q_PROPERTY(double headerReach READ headerReach NOTIFY headerPlaced)
    Q_PROPERTY(bool isUp READ up NOTIFY turned)
    /// How far the turn has gone, 0 edge-on to 1 flat.
    Q_PROPERTY(double turn READ turn NOTIFY turned)

public:
    using Component::Component;

    /// The scale at which the picture shows at its own size, and half its width and height there.
    static constexpr double pictureScale = 0.4;
    static constexpr double pictureHalfWidth = 38, pictureHalfHeight = 52;
    /// The picture's corner, from its left and top edges: a card laid this far right of another leaves
    /// its rank whole ("10" the widest), and this far below it, its rank and suit.
    static constexpr double indexReach = 43, cornerDepth = 60;
    /// How far a selected card rises.
    static constexpr double raise = 0.2;
    /// The fly-in of SetCard.
    static constexpr double tweenTime = 0.25;

    /// Every press on a card, at its scene point: the table decides which card it reaches.
    static inline Event<QPointF> touches;

    /// Binds `data` and its picture: its face, the cover for a hidden card, and the cover too for an empty one.
    void SetData(const CardData& data);
    /// Binds `data` without touching the picture; shows the card, flying it from `start` after `delay` if given.
    void SetCard(const CardData& data, std::optional<QPointF> start, double delay, std::function<void(Card*)> onComplete);
    void SetFlip(bool up, double speed);
    void SetSelected(bool selected);
    void TouchHandle() { SetSelected(!isSelected); }
    void SetHighLight(bool highlight);
    /// A label over the card in the win or the lose colour; empty hides the plate.
    void SetHeader(const QString& str, bool win);
    /// The label stands beside the card instead, on `side` (1 right, -1 left), `reach` screen pixels out.
    void SetHeaderBeside(int side, double reach);
    void SetSortingOrder(int order);
    void Reset();
    /// Greys the picture.
    void SetDisable();
    void SetCoord(double x, double y) { coordinate = {x, y}; }
    /// Moves, turns (degrees, counter-clockwise) and scales the card together; the move's tween is returned.
    Tween DoAnimate(double time, double delay, QPointF pos, double rotate, double scale);
    void UnActiveCard() { setVisible(false); }
    void getOffetSetYRoot(double value) { m_restY = value; }
    double getOffetSetYRoot() const { return m_restY; }

    bool raised() const { return isSelected; }
    QPointF worldPosition() const;
    void setWorldPosition(QPointF world);
    void setWorldScale(double scale);
    double worldRotation() const;

    /// The press of the card's own tap area.
    Q_INVOKABLE void pressed(QPointF scenePoint) { touches.raise(scenePoint); }

    CardData cardData;
    QPointF coordinate;
    bool canTouch = false;
    bool isSelected = false;
    bool isHighlight = false;
    int orderOnCanvas = 0;
    bool isCommunityCard = false;
    /// Whose it is on the felt: who laid it in a meld, or whose hand it shows.
    qint32 userId = 0;
    QPointer<Picture> contentImg;
    QPointer<Picture> coverImg;
    QPointer<QQuickItem> highlightImg;
    QPointer<QQuickItem> headerImg;
    QPointer<Label> headerWinTxt;
    QPointer<Label> headerLoseTxt;

signals:
    void turned();
    void selectionChanged();
    void headerPlaced();

private:
    bool up() const { return m_up; }
    void setSelectedFlag(bool selected);
    double turn() const { return m_turn; }
    int headerSide() const { return m_headerSide; }
    double headerReach() const { return m_headerReach; }
    void showPicture(const QString& name, Picture* picture);
    void stopTweens();

    bool m_up = false;
    double m_turn = 1;
    double m_restY = 0;
    int m_headerSide = 0;
    double m_headerReach = 0;
};
