/*
 * Shows a text at full opacity, then fades text and background together through SetAlpha(). The
 * toast starts transparent and is reused for each message.
 */
#include "MessageToast.h"

#include "Engine.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

MessageToast::MessageToast(QQuickItem* parent) : Component(parent) {}

void MessageToast::created() { SetAlpha(0); }

QString MessageToast::fadeId() const
{
    // The object's address makes the id unique among living toasts, so killing one fade leaves the
    // others running.
    return QStringLiteral("MessageToast.fade.") + QString::number(reinterpret_cast<quintptr>(this), 16);
}

double MessageToast::alpha() const { return toastContent ? toastContent->color().alphaF() : 0; }

void MessageToast::SetAlpha(double alpha)
{
    if (toastContent) {
        QColor colour = toastContent->color();
        colour.setAlphaF(static_cast<float>(alpha));
        toastContent->setColor(colour);
    }
    if (toastBg) {
        QColor colour = toastBg->color();
        colour.setAlphaF(static_cast<float>(alpha));
        toastBg->setColor(colour);
    }
}

void MessageToast::SetData(const QString& str)
{
    if (str.isEmpty())
        return;
    SetAlpha(1);
    toastContent->setText({});
    toastContent->setText(str);
    // Text 120 wide gives a toast 170 wide; text 500 wide is held to 200 and gives 250.
    setSize({std::min(toastContent->implicitWidth(), maxWidth) + 50, maxHeight});
    // A fade left from the previous message would go on dimming the new one.
    engine().tweener().kill(fadeId());
    tweenValue(1, 0, fadeTime, [this](double alpha) { SetAlpha(alpha); }).delay(fadeDelay).id(fadeId());
}
