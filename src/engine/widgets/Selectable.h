#pragma once
#include "Clock.h"
#include "Lifetime.h"
#include "Tween.h"
#include "Label.h"
#include "Picture.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Engine;

/// What every widget a player presses shares: the interactable flag, a touch
/// area of at least 72 px (the hit area grows, not the art), a press that a
/// release outside or a stolen grab cancels, from mouse or touch alike, and
/// the look of the optional picture and label it controls.
///
/// A widget that is not interactable still takes the press, so a tap never
/// falls through to whatever lies beneath it.
class Selectable : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Selectable is the base of pressable widgets")
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(double minimumTouchSize READ minimumTouchSize WRITE setMinimumTouchSize NOTIFY touchAreaChanged)
    Q_PROPERTY(Picture* picture READ picture WRITE setPicture NOTIFY partsChanged)
    Q_PROPERTY(Label* label READ label WRITE setLabel NOTIFY partsChanged)
    Q_PROPERTY(QColor pressedColor MEMBER m_pressedColor WRITE setPressedColor NOTIFY lookChanged)
    Q_PROPERTY(QColor disabledColor MEMBER m_disabledColor WRITE setDisabledColor NOTIFY lookChanged)
    Q_PROPERTY(double disabledLabelOpacity MEMBER m_disabledLabelOpacity NOTIFY lookChanged)
    Q_PROPERTY(double pressScale READ pressScale WRITE setPressScale NOTIFY lookChanged)

public:
    static constexpr double defaultTouchSize = 72;

    explicit Selectable(QQuickItem* parent = nullptr);
    ~Selectable() override;

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    /// Held down by the player, with the pointer still over it.
    bool isPressed() const { return m_pressed; }

    double minimumTouchSize() const { return m_minimumTouchSize; }
    void setMinimumTouchSize(double size);
    /// The rectangle that takes presses, in item coordinates.
    QRectF touchArea() const;
    bool contains(const QPointF& point) const override;

    Picture* picture() const { return m_picture; }
    void setPicture(Picture* picture);
    Label* label() const { return m_label; }
    void setLabel(Label* label);
    void setPressedColor(const QColor& color);
    void setDisabledColor(const QColor& color);
    /// The scale it dips to while held, relative to its own (1: no dip).
    double pressScale() const { return m_pressScale; }
    void setPressScale(double scale);

    /// Buttons and toggles draw nothing of their own: their picture and label do.
    void paint(QPainter* painter) override { Q_UNUSED(painter); }

signals:
    void interactableChanged();
    void pressedChanged();
    void touchAreaChanged();
    void partsChanged();
    void lookChanged();

protected:
    /// A press began on the widget; `at` is in item coordinates.
    virtual void pressBegan(QPointF at) { Q_UNUSED(at); }
    virtual void pressMoved(QPointF at) { Q_UNUSED(at); }
    /// The press ended with a release inside the touch area.
    virtual void pressReleased(QPointF at) { Q_UNUSED(at); }

    /// The engine of the scene, or null for a widget made outside one.
    Engine* engine() const;
    /// Work the widget starts for itself ends with it.
    const Lifetime& life() const { return m_life; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void begin(QPointF at);
    void move(QPointF at);
    void end(QPointF at);
    void cancel();
    void setPressed(bool pressed);
    void applyLook();

    Lifetime m_life;
    bool m_interactable = true;
    bool m_holding = false;  // a press is under way, whether or not it is over the widget now
    bool m_pressed = false;
    int m_touchId = -1;
    double m_minimumTouchSize = defaultTouchSize;
    QPointer<Picture> m_picture;
    QPointer<Label> m_label;
    QColor m_pressedColor{0xD9, 0xBF, 0x9A};  // the muted text tone: a warm dip
    QColor m_disabledColor{0x80, 0x78, 0x70};
    double m_disabledLabelOpacity = 0.5;
    double m_pressScale = 1;
    double m_restScale = 1;
    double m_labelOpacity = 1;  // the label's own opacity while it is dimmed
    bool m_dimmed = false;
    bool m_pressAllowed = false;  // the press began while interactable
    std::optional<Tween> m_scaleTween;
};
