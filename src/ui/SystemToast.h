#pragma once
#include "Component.h"

#include <QPointer>
#include "widgets/Label.h"
#include "widgets/Picture.h"

class ObjectPool;

/// A coloured bubble sized to its text, taken from a pool and given back when
/// its animation ends.
class SystemToast : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txtContent MEMBER txtContent REQUIRED)
    Q_PROPERTY(Picture* imgBackground MEMBER imgBackground)
    Q_PROPERTY(Picture* image MEMBER image)
    Q_PROPERTY(double maxWidth MEMBER maxWidth)
    Q_PROPERTY(double maxHeight MEMBER maxHeight)

public:
    enum class ToastType { BLACK = 0, RED = 1, YELLOW = 2, GREEN = 3 };
    Q_ENUM(ToastType)

    static constexpr double minimumTextWidth = 200;

    explicit SystemToast(QQuickItem* parent = nullptr);

    Q_INVOKABLE void SetType(ToastType type);
    Q_INVOKABLE void SetData(const QString& str);
    Q_INVOKABLE double GetHeight() const { return height(); }
    /// Bound to the end of its animation: back to the pool it came from.
    Q_INVOKABLE void OnAnimationDone();
    /// The pool that made it; set by whoever takes it from the pool.
    void setPool(ObjectPool* pool) { m_pool = pool; }

    QPointer<Label> txtContent;
    QPointer<Picture> imgBackground;
    QPointer<Picture> image;
    double maxWidth = 300;
    double maxHeight = 100;

private:
    ObjectPool* m_pool = nullptr;
};
