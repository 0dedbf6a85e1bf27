#pragma once
#include "Event.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A clipped view that the player drags and flicks over its `content`, built
/// over a Qt Quick Flickable. Positions are normalized: horizontally 0 is the
/// left edge and 1 the right; vertically 1 is the top and 0 the bottom. Every
/// movement, by the player or by code, raises `valueChanged`.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY directionChanged)
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal NOTIFY directionChanged)
    Q_PROPERTY(QPointF normalizedPosition READ normalizedPosition WRITE setNormalizedPosition NOTIFY positionChanged)
    Q_PROPERTY(double verticalNormalizedPosition READ verticalNormalizedPosition WRITE setVerticalNormalizedPosition NOTIFY positionChanged)
    Q_PROPERTY(double horizontalNormalizedPosition READ horizontalNormalizedPosition WRITE setHorizontalNormalizedPosition NOTIFY positionChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);
    ~ScrollView() override;

    /// The normalized position after each movement.
    Event<QPointF> valueChanged;

    QQuickItem* content() const { return m_content; }
    /// Moves `content` into the view; its size is what there is to scroll.
    void setContent(QQuickItem* content);
    bool vertical() const { return m_vertical; }
    void setVertical(bool on);
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on);

    QPointF normalizedPosition() const;
    void setNormalizedPosition(QPointF position);
    double verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(double position);
    double horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(double position);

    /// Scrolls the least distance that shows all of `item` (its top and left
    /// edges first when it is larger than the view). `item` lies in the content.
    Q_INVOKABLE void scrollTo(QQuickItem* item);

    /// The Qt Quick Flickable the view is built over.
    QQuickItem* flickable() const { return m_flickable; }

signals:
    void contentChanged();
    void directionChanged();
    void positionChanged();

protected:
    void componentComplete() override;

private slots:
    void moved();

private:
    void adoptContent();
    void followContentSize();
    void applyDirection();
    void settle();
    /// How far the content can travel on each axis.
    QSizeF range() const;
    void moveTo(std::optional<double> x, std::optional<double> y);

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickItem> m_content;
    bool m_vertical = true;
    bool m_horizontal = false;
};
