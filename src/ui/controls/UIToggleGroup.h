#pragma once
#include "Component.h"
#include "widgets/Toggle.h"
#include "widgets/ToggleGroup.h"

#include <QPointer>
#include <QVariantList>

/// The toggles directly inside one object, treated as a tab strip with a
/// current tab: it selects a tab, shows or hides tabs, and locks them.
/// It sits in the strip's object beside the toggles.
class UIToggleGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleGroup* toggleGroup MEMBER toggleGroup NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY tabsChanged)

public:
    using Component::Component;

    static inline const QString notFound =
        QStringLiteral("UIToggleGroup: toggles not found!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");

    /// The strip's toggles: those collected before, else the shown toggles directly in its object.
    QList<Toggle*> GetToggles();
    /// Selects tab `index` (-1: the current one again): it alone is on.
    Q_INVOKABLE void IsOn(int index);
    /// Shows only tab `index`, or hides only it.
    Q_INVOKABLE void isShowOnly(int index);
    Q_INVOKABLE void isHideOnly(int index);
    Q_INVOKABLE void isShowAll();
    Q_INVOKABLE void Enable();
    Q_INVOKABLE void Disable();
    /// Locks every tab but `except`.
    Q_INVOKABLE void Disable(int except);
    /// Takes tab `_index` as the current one when it is on.
    Q_INVOKABLE void SetCurrentTab(int _index);
    /// Gives each tab the text of its entry; logged and ignored with too few entries.
    Q_INVOKABLE void UpdateTextContent(const QVariantList& objs);

    int currentIndex() const { return m_currentIndex; }

    QPointer<ToggleGroup> toggleGroup;
    QList<QPointer<Toggle>> toggles;

signals:
    void tabsChanged();

protected:
    void created() override { takeGroup(); }
    void started() override;

private:
    void takeGroup();
    /// The toggles, or none with the error logged.
    QList<Toggle*> collected();
    /// Sets the current tab from `index`; false when nothing more should happen.
    bool choose(int index);
    int m_currentIndex = -1;
};
