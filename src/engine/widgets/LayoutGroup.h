#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Places its visible children in order and sizes itself to them (its
/// implicit size), so a list or a bar grows as rows are added. Invisible
/// children take no room. Spacing may be negative, for overlapping cards.
///
/// With controlChildWidth or controlChildHeight the group also sizes its
/// children on that axis: along the line a child takes its implicit size
/// (when it has one), across the line it fills the group's inner size.
/// `childAlignment` places the children when the group is larger than they are.
class LayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LayoutGroup is the base of the layout groups")
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY layoutChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY layoutChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY layoutChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY layoutChanged)
    Q_PROPERTY(Qt::Alignment childAlignment READ childAlignment WRITE setChildAlignment NOTIFY layoutChanged)
    Q_PROPERTY(bool controlChildWidth READ controlChildWidth WRITE setControlChildWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool controlChildHeight READ controlChildHeight WRITE setControlChildHeight NOTIFY layoutChanged)

public:
    explicit LayoutGroup(QQuickItem* parent = nullptr);
    /// Stops hearing its children first: they outlive this part of the group while the item goes.
    ~LayoutGroup() override;

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    double leftPadding() const { return m_left; }
    void setLeftPadding(double padding);
    double topPadding() const { return m_top; }
    void setTopPadding(double padding);
    double rightPadding() const { return m_right; }
    void setRightPadding(double padding);
    double bottomPadding() const { return m_bottom; }
    void setBottomPadding(double padding);
    /// The same padding on all four sides.
    void setPadding(double padding);
    Qt::Alignment childAlignment() const { return m_alignment; }
    void setChildAlignment(Qt::Alignment alignment);
    bool controlChildWidth() const { return m_controlWidth; }
    void setControlChildWidth(bool control);
    bool controlChildHeight() const { return m_controlHeight; }
    void setControlChildHeight(bool control);

    /// Lays the children out now rather than before the next frame is drawn.
    void layoutNow();
    /// Brings every group under `root` (and `root` itself) up to date at once,
    /// inner groups first, for code that measures or scrolls right after
    /// adding rows.
    static void layoutAll(QQuickItem* root);

signals:
    void layoutChanged();

protected:
    /// The children that take part, in order.
    QList<QQuickItem*> laidOut() const;
    /// The area inside the padding.
    QRectF inner() const;
    double horizontalPadding() const { return m_left + m_right; }
    double verticalPadding() const { return m_top + m_bottom; }
    /// 0, 0.5 or 1: where the children sit along each axis.
    double horizontalBias() const;
    double verticalBias() const;
    /// Places the children and sets the group's implicit size.
    virtual void arrange() = 0;

    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void watch(QQuickItem* child);
    void changed();
    void requestLayout();

    double m_spacing = 0;
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_arranging = false;
};
