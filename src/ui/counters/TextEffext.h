#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QColor>
#include <QPointer>

class ObjectPool;

/// A floating text with a backdrop, taken from a pool: it fades in over
/// three tenths of its time, holds, fades out over the last three tenths and
/// goes back to its pool (without one, its object hides). Its text draws from
/// a texture while it shows, since each of its frames draws it faded.
class TextEffext : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double totalTimeAnimation MEMBER totalTimeAnimation NOTIFY settingsChanged)
    Q_PROPERTY(Label* contentTxt MEMBER contentTxt NOTIFY settingsChanged)
    Q_PROPERTY(Picture* backgroundImg MEMBER backgroundImg NOTIFY settingsChanged)

public:
    using Component::Component;

    /// Shares of the whole time: the fade in, and the moment the fade out starts.
    static constexpr double fadeShare = 0.3;
    static constexpr double holdShare = 0.7;

    /// A text from `pool`, shown under `parent` with `str` for `time` seconds
    /// (its own time when 0). Null when the pool's template has no TextEffext.
    static TextEffext* show(ObjectPool& pool, QQuickItem* parent, const QString& str, double time = 0);

    /// Shows `str` for `time` seconds, which becomes its time; 0 keeps the time it has.
    /// `delay` changes nothing.
    Q_INVOKABLE void SetData(const QString& str, double delay, double time);
    /// The same in `color`.
    void SetData(const QString& str, const QColor& color, double delay, double time);

    /// The pool it goes back to.
    void setPool(ObjectPool* pool) { m_pool = pool; }

    double totalTimeAnimation = 0;
    QPointer<Label> contentTxt;
    QPointer<Picture> backgroundImg;

signals:
    void settingsChanged();

protected:
    void activated() override;
    void deactivated() override { killFades(); holdText(false); }
    void destroying() override { killFades(); holdText(false); }

private:
    void killFades();
    void holdText(bool hold);
    void finish();
    ObjectPool* m_pool = nullptr;
    QPointer<Label> m_held;  // the text holding a texture for the fades
};
