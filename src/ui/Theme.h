/*
 * Publishes one set of look values to two readers: each data member below is also a QML property
 * of the same name, bound to it by MEMBER, so there are no getters to keep in step. Numbers get
 * their values in the class body, while colours, gradients and font names have none there and
 * depend on the constructor. CONSTANT properties carry no change signal, so a value altered after
 * construction would not reach bindings that have already read it. A new value takes two edits,
 * the member and its property; with the member alone, only C++ can see it.
 */
#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// Every colour, font and size of the look, in one place. Scenes read it as
/// the `Theme` singleton; C++ reads the same values through tokens().
/// Gradients are lists of colours, from the top (or the top left) down.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Surfaces
    Q_PROPERTY(QList<QColor> darkLacquer MEMBER darkLacquer CONSTANT)
    Q_PROPERTY(QList<QColor> redFace MEMBER redFace CONSTANT)
    Q_PROPERTY(QList<QColor> blackFace MEMBER blackFace CONSTANT)
    Q_PROPERTY(QList<QColor> panel MEMBER panel CONSTANT)
    Q_PROPERTY(QList<QColor> well MEMBER well CONSTANT)
    Q_PROPERTY(QList<QColor> goldLeaf MEMBER goldLeaf CONSTANT)
    Q_PROPERTY(QColor ornament MEMBER ornament CONSTANT)
    Q_PROPERTY(QList<QColor> goldFace MEMBER goldFace CONSTANT)
    Q_PROPERTY(QColor goldLabel MEMBER goldLabel CONSTANT)
    Q_PROPERTY(QList<QColor> goldText MEMBER goldText CONSTANT)
    Q_PROPERTY(QColor brand MEMBER brand CONSTANT)
    Q_PROPERTY(QList<QColor> jadeFace MEMBER jadeFace CONSTANT)
    Q_PROPERTY(QList<QColor> felt MEMBER felt CONSTANT)
    Q_PROPERTY(QColor turnRing MEMBER turnRing CONSTANT)
    Q_PROPERTY(QList<QColor> eggshell MEMBER eggshell CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(double scrimOpacity MEMBER scrimOpacity CONSTANT)
    Q_PROPERTY(double drumOpacity MEMBER drumOpacity CONSTANT)
    // Text and marks
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor muted MEMBER muted CONSTANT)
    Q_PROPERTY(QColor icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor suitRed MEMBER suitRed CONSTANT)
    Q_PROPERTY(QColor suitBlack MEMBER suitBlack CONSTANT)
    Q_PROPERTY(QColor paper MEMBER paper CONSTANT)
    Q_PROPERTY(QList<QColor> folk MEMBER folk CONSTANT)
    Q_PROPERTY(QColor errorText MEMBER errorText CONSTANT)
    Q_PROPERTY(QColor errorIcon MEMBER errorIcon CONSTANT)
    Q_PROPERTY(QColor chip500 MEMBER chip500 CONSTANT)
    Q_PROPERTY(QColor chip10K MEMBER chip10K CONSTANT)
    Q_PROPERTY(QColor chip50K MEMBER chip50K CONSTANT)
    Q_PROPERTY(QColor chip500K MEMBER chip500K CONSTANT)
    // Type
    Q_PROPERTY(QString displayFont MEMBER displayFont CONSTANT)
    Q_PROPERTY(QString textFont MEMBER textFont CONSTANT)
    Q_PROPERTY(int titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(int headingSize MEMBER headingSize CONSTANT)
    Q_PROPERTY(int buttonTextSize MEMBER buttonTextSize CONSTANT)
    Q_PROPERTY(int bodySize MEMBER bodySize CONSTANT)
    Q_PROPERTY(int minimumBodySize MEMBER minimumBodySize CONSTANT)
    Q_PROPERTY(int labelSize MEMBER labelSize CONSTANT)
    Q_PROPERTY(int moneySize MEMBER moneySize CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    // Measures
    Q_PROPERTY(int touchTarget MEMBER touchTarget CONSTANT)
    Q_PROPERTY(int roundButton MEMBER roundButton CONSTANT)
    Q_PROPERTY(int buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(int fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(int tableActionTarget MEMBER tableActionTarget CONSTANT)
    Q_PROPERTY(int cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(int plateRadius MEMBER plateRadius CONSTANT)
    Q_PROPERTY(int fieldRadius MEMBER fieldRadius CONSTANT)
    Q_PROPERTY(int buttonRadius MEMBER buttonRadius CONSTANT)
    Q_PROPERTY(int windowRadius MEMBER windowRadius CONSTANT)
    Q_PROPERTY(double hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(double tileStroke MEMBER tileStroke CONSTANT)
    Q_PROPERTY(double buttonStroke MEMBER buttonStroke CONSTANT)
    Q_PROPERTY(double windowStroke MEMBER windowStroke CONSTANT)
    Q_PROPERTY(int screenMargin MEMBER screenMargin CONSTANT)
    Q_PROPERTY(int gap MEMBER gap CONSTANT)
    Q_PROPERTY(int windowPadding MEMBER windowPadding CONSTANT)

public:
    // The QML engine builds its singleton through this constructor, which it can call only because
    // `parent` has a default. Every value has to be final when it returns, as bindings read each
    // one as constant.
    explicit Theme(QObject* parent = nullptr);

    /// The values for C++ code.
    static const Theme& tokens();

    // A list left unfilled is empty, so code that takes its first or last colour would find
    // nothing there.
    QList<QColor> darkLacquer, redFace, blackFace, panel, well, goldLeaf;
    QColor ornament;
    QList<QColor> goldFace;
    QColor goldLabel;
    QList<QColor> goldText;
    QColor brand;
    QList<QColor> jadeFace, felt;
    QColor turnRing;
    QList<QColor> eggshell;
    QColor scrim;
    // Opacity runs from 0 to 1: an opaque colour drawn at 0.82 lets 18 percent of what lies
    // beneath through.
    double scrimOpacity = 0.82;
    double drumOpacity = 0.14;

    // A QColor left unset is invalid yet reads as black, so a forgotten one shows up as a wrong
    // colour and not as an error.
    QColor text, muted, icon, ink, suitRed, suitBlack, paper;
    QList<QColor> folk;
    QColor errorText, errorIcon;
    QColor chip500, chip10K, chip50K, chip500K;

    QString displayFont;
    QString textFont;
    // The sizes are whole numbers: 24.5 written for one of them would be cut to 24.
    int titleSize = 54;
    int headingSize = 40;
    int buttonTextSize = 34;
    int bodySize = 24;
    // Has to stay at or below `bodySize`; at 22 against 24, text that shrinks between them has 2
    // to give.
    int minimumBodySize = 22;
    int labelSize = 26;
    int moneySize = 28;
    double lineHeight = 1.3;

    // Equal measures are separate numbers, not derived from one another: raising this one leaves
    // `roundButton` and `fieldHeight` at 72.
    int touchTarget = 72;
    int roundButton = 72;
    int buttonHeight = 76;
    int fieldHeight = 72;
    int tableActionTarget = 96;
    int cardRadius = 8;
    int plateRadius = 14;
    int fieldRadius = 16;
    // A corner radius has to stay under half the shorter side to leave a straight edge: at a
    // height of 76, a radius of 20 leaves 76 - 2 × 20 = 36.
    int buttonRadius = 20;
    int windowRadius = 32;
    // Strokes are doubles, as an int would cut 1.5 to 1 and 2.5 to 2.
    double hairline = 1.5;
    double tileStroke = 2.5;
    double buttonStroke = 3;
    double windowStroke = 4;
    int screenMargin = 24;
    int gap = 14;
    // Matches `windowRadius`, so the corner of content inset by 32 on both sides falls on the
    // centre of the rounded corner's arc, clear of the curve.
    int windowPadding = 32;
};
