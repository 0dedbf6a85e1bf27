#pragma once
#include "SingletonComponent.h"

#include <QPointer>
#include <QQuickItem>

/// The home screen's review-mode rule: while the stores review this version,
/// the quick-play button stays hidden.
class HomeController : public SingletonComponent, public SingletonInstance<HomeController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* quickPlayBtn MEMBER quickPlayBtn REQUIRED)

public:
    using SingletonComponent::SingletonComponent;

    /// Hides the quick-play button when it shows in review mode.
    void hideQuickPlayUnderReview();

    QPointer<QQuickItem> quickPlayBtn;

protected:
    void started() override;
};
