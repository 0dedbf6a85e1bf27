#pragma once
#include "AnimationController.h"
#include "Component.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <functional>

/// A tabbed popup: one content object per tab, shown while its tab is on.
/// Tabs take their titles from `headers`; a tab without a title is hidden.
/// The animation controller on its own object plays "Show" and "Hide".
class PopUpBehaviourScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popUp MEMBER popUp REQUIRED)
    Q_PROPERTY(QStringList headers MEMBER headers)
    Q_PROPERTY(QQmlListProperty<Toggle> tabs READ tabsProperty)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contents READ contentsProperty)
    Q_PROPERTY(QQmlListProperty<Picture> howToImages READ howToImagesProperty)
    Q_PROPERTY(AnimationController* popUpAnimator READ animator)

public:
    using Component::Component;
    using Action = std::function<void()>;

    /// The width the tabs share in their grid.
    static constexpr int tabRowWidth = 804;
    static constexpr Seconds actionDelay{1.0};

    Q_INVOKABLE void Show(int indexTab);
    /// Shows, and runs `action` one second later on unscaled time.
    void Show(int indexTab, Action action);
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void SetActive(int isActive);
    Q_INVOKABLE void CheckTabsIsOff(int indexTab);
    Q_INVOKABLE void CheckContentIsOff();
    Q_INVOKABLE void SetCellSize(int count);
    /// The how-to pictures of slot room `id`: picture n shows "slot_{id}_{n}".
    Q_INVOKABLE void SetRoomId(int id);

    AnimationController* animator() const { return popUpAnimator; }

    QQmlListProperty<Toggle> tabsProperty() { return {this, &tabs}; }
    QQmlListProperty<QQuickItem> contentsProperty() { return {this, &contents}; }
    QQmlListProperty<Picture> howToImagesProperty() { return {this, &howToImages}; }

    QPointer<QQuickItem> popUp;
    QStringList headers;
    QList<Toggle*> tabs;
    QList<QQuickItem*> contents;
    QPointer<AnimationController> popUpAnimator;
    QList<Picture*> howToImages;

protected:
    void created() override;

private:
    bool matches(const char* caller) const;
    void showContents();
};
