#pragma once
#include "Event.h"
#include "Selectable.h"

/// A value between `minimum` and `maximum`, set from code or dragged by the
/// player along its width. Each change raises `valueChanged` with the new
/// value and whether the player made it; setValueWithoutNotify() is silent.
///
/// Without art of its own it draws a well, a gold fill and a knob. A scene with
/// art gives a `fill` picture (its fill amount follows the value) and or a
/// `handle` that the slider moves, and the slider then draws nothing itself.
class Slider : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(bool wholeNumbers READ wholeNumbers WRITE setWholeNumbers NOTIFY rangeChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueUpdated)
    Q_PROPERTY(double normalizedValue READ normalizedValue WRITE setNormalizedValue NOTIFY valueUpdated)
    Q_PROPERTY(Picture* fill READ fill WRITE setFill NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* handle READ handle WRITE setHandle NOTIFY partsChanged)
    Q_PROPERTY(QColor wellTop MEMBER m_wellTop NOTIFY lookChanged)
    Q_PROPERTY(QColor wellBottom MEMBER m_wellBottom NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER m_edgeColor NOTIFY lookChanged)
    Q_PROPERTY(QColor fillLight MEMBER m_fillLight NOTIFY lookChanged)
    Q_PROPERTY(QColor fillMid MEMBER m_fillMid NOTIFY lookChanged)
    Q_PROPERTY(QColor fillDark MEMBER m_fillDark NOTIFY lookChanged)
    Q_PROPERTY(QColor knobEdge MEMBER m_knobEdge NOTIFY lookChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    /// (value, byPlayer)
    Event<double, bool> valueChanged;

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);

    double value() const { return m_value; }
    /// A change from code, clamped to the range (and rounded for whole numbers).
    void setValue(double value);
    void setValueWithoutNotify(double value);
    /// The value as 0 at the minimum to 1 at the maximum.
    double normalizedValue() const;
    void setNormalizedValue(double normalized);

    Picture* fill() const { return m_fill; }
    void setFill(Picture* fill);
    QQuickItem* handle() const { return m_handle; }
    void setHandle(QQuickItem* handle);

    void paint(QPainter* painter) override;

signals:
    void rangeChanged();
    void valueUpdated();

protected:
    void pressBegan(QPointF at) override;
    void pressMoved(QPointF at) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum class Cause { Code, Player, Silent };
    void set(double value, Cause cause);
    double valid(double value) const;
    void follow(QPointF at);
    /// The distance from either end to where the value's travel begins.
    double inset() const;
    void placeParts();
    void paintParts(QPainter& painter) const;

    double m_minimum = 0;
    double m_maximum = 1;
    double m_value = 0;
    bool m_wholeNumbers = false;
    QPointer<Picture> m_fill;
    QPointer<QQuickItem> m_handle;
    QColor m_wellTop{0x08, 0x02, 0x02};
    QColor m_wellBottom{0x1C, 0x0A, 0x08};
    QColor m_edgeColor{0xA8, 0x6E, 0x1A};
    QColor m_fillLight{0xFF, 0xEA, 0x9C};
    QColor m_fillMid{0xF7, 0xC5, 0x3F};
    QColor m_fillDark{0xDF, 0x9A, 0x1E};
    QColor m_knobEdge{0x3A, 0x10, 0x04};
};
