#pragma once
#include "Component.h"
#include "widgets/Picture.h"

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>

/// A tab bar made of pictures and pages: the chosen tab's picture takes the
/// bar's colour and its chosen sprite, the tab chosen before goes back to
/// white and its own sprite, and only the chosen page shows. It sits in the
/// bar; with `autoGetChildImageTab` the bar's pictures are its tabs, and with
/// `autoGetChildTabList` the children of `folderTabs` its pages.
class managerTab : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ManagerTab)
    Q_PROPERTY(QQuickItem* folderTabs MEMBER folderTabs NOTIFY tabsChanged)
    Q_PROPERTY(bool autoGetChildTabList MEMBER autoGetChildTabList NOTIFY tabsChanged)
    Q_PROPERTY(bool autoGetChildImageTab MEMBER autoGetChildImageTab NOTIFY tabsChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> listTabs READ tabList NOTIFY tabsChanged)
    Q_PROPERTY(QList<QUrl> listSpriteTabIndex MEMBER listSpriteTabIndex NOTIFY tabsChanged)
    Q_PROPERTY(QQmlListProperty<Picture> listImage READ imageList NOTIFY tabsChanged)
    Q_PROPERTY(int index MEMBER index NOTIFY tabsChanged)
    Q_PROPERTY(int last READ lastTab NOTIFY tabsChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY tabsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void TabIndex(int i);
    /// Selects `index`, as the agency screen does after setting it.
    Q_INVOKABLE void TabSelect();
    Q_INVOKABLE void ActiveNext();
    Q_INVOKABLE void ActiveLast();
    Q_INVOKABLE void Close_Image_changeSprite();
    Q_INVOKABLE void ActiveSelect(int i);
    Q_INVOKABLE void ControlStatusOBJ(int i);
    Q_INVOKABLE void createInfo();

    QQmlListProperty<QQuickItem> tabList() { return {this, &listTabs}; }
    QQmlListProperty<Picture> imageList() { return {this, &listImage}; }
    int lastTab() const { return last; }

    QPointer<QQuickItem> folderTabs;
    bool autoGetChildTabList = false;
    bool autoGetChildImageTab = false;
    QList<QQuickItem*> listTabs;
    QList<QUrl> listSpriteTabIndex;
    /// The tabs' own sprites, taken once, before any tab was chosen.
    QList<QUrl> listSpriteData;
    QList<Picture*> listImage;
    int last = 0;
    int index = 0;
    QColor color{Qt::white};

signals:
    void tabsChanged();

protected:
    void activated() override;

private:
    void GetListImageTab();
    void GetListTabs();
    void GetListSpriteTabIndex();
    Picture* image(int i) const { return i >= 0 && i < listImage.size() ? listImage[i] : nullptr; }
    QQuickItem* page(int i) const { return i >= 0 && i < listTabs.size() ? listTabs[i] : nullptr; }
};
