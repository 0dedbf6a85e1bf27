/*
 * Colours and sizes a pooled bubble, then returns it to its pool when the animation ends.
 */
#include "SystemToast.h"

#include "UIManager.h"
#include "pool/ObjectPool.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

SystemToast::SystemToast(QQuickItem* parent) : Component(parent) {}

void SystemToast::SetType(ToastType type)
{
    QColor colour;
    switch (type) {
    case ToastType::RED: colour = QColor::fromRgbF(1, 0, 0); break;
    case ToastType::YELLOW: colour = QColor::fromRgbF(1, 0.92f, 0.016f); break;
    case ToastType::GREEN: colour = QColor::fromRgbF(0, 1, 0); break;
    // Leaves the pictures' present colours, which on a reused toast are those of its last use.
    case ToastType::BLACK: return;
    }
    if (image)
        image->setColor(colour);
    if (imgBackground)
        imgBackground->setColor(colour);
}

void SystemToast::SetData(const QString& str)
{
    if (str.isEmpty())
        return;
    txtContent->setText({});
    txtContent->setText(str);
    // The upper bound is raised to the minimum because std::clamp is undefined when its bounds
    // cross: a maxWidth of 150 still gives 200. By default, text 500 wide is cut to 300, making
    // the toast 350 wide.
    const double width = std::clamp(txtContent->implicitWidth(), minimumTextWidth, std::max(minimumTextWidth, maxWidth));
    setSize({width + 50, std::min(txtContent->implicitHeight() + 15, maxHeight)});
}

void SystemToast::OnAnimationDone()
{
    if (m_pool)
        m_pool->release(this);
    else
        qCWarning(lcUi) << "a system toast without a pool stays where it is";
}
