#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/LayoutGroup.h"
#include "widgets/ScrollView.h"

#include <QPointer>
#include <QQmlComponent>
#include <functional>

/// The plain scrolling list: a screen asks it for a new row (a copy of the
/// row template in the list's container), fills the row's own view and goes
/// on. The list keeps every row it made, to clear them all at once, to snap
/// to one, or to scroll to an edge. At each fixed step it brings back to full
/// opacity any row that is not, with its parts shown and its particle effects
/// following the player's particle switch.
class UIListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* title MEMBER title NOTIFY partsChanged)
    Q_PROPERTY(ScrollView* scrollRect MEMBER scrollRect NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* content MEMBER content NOTIFY partsChanged)
    Q_PROPERTY(LayoutGroup* verticalContent MEMBER verticalContent NOTIFY partsChanged)
    Q_PROPERTY(LayoutGroup* horizontalContent MEMBER horizontalContent NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* detailView MEMBER detailView NOTIFY partsChanged)
    Q_PROPERTY(bool autoFade MEMBER autoFade NOTIFY partsChanged)
    Q_PROPERTY(QString titleFormat MEMBER titleFormat NOTIFY partsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    enum class ScrollPosision { Left = 0, Right = 1, Center = 2, Top = 3, Bottom = 4 };
    Q_ENUM(ScrollPosision)

    using Component::Component;

    /// A new row, or null when `isValidItem` says no (or the template fails).
    QQuickItem* GetDetailView(const std::function<bool()>& isValidItem = {});
    Q_INVOKABLE QQuickItem* newRow() { return GetDetailView(); }
    /// The view of type T on a row: the row itself or one of its direct children.
    template <typename T>
    static T* GetUIView(QQuickItem* obj)
    {
        if (!obj)
            return nullptr;
        if (auto* view = qobject_cast<T*>(obj))
            return view;
        for (QQuickItem* child : obj->childItems())
            if (auto* view = qobject_cast<T*>(child))
                return view;
        return nullptr;
    }

    Q_INVOKABLE void ClearList();
    /// Destroys one of the list's rows; its place stays in the list, empty.
    Q_INVOKABLE void Remove(QQuickItem* ojb);
    /// Makes one of the list's rows its last, after every other in its container.
    void MoveToEnd(QQuickItem* row);
    Q_INVOKABLE void FillTitle(const QString& _sizeTitle, const QString& _title, const QString& _subtitle);

    /// Brings a row to the view's top left corner, as far as the content can scroll.
    Q_INVOKABLE void SnapTo(int index);
    void SnapTo(QQuickItem* target);
    Q_INVOKABLE void ScrollTo(ScrollPosision pos);
    Q_INVOKABLE void ScrollVerticalToTop() { ScrollTo(ScrollPosision::Top); }
    Q_INVOKABLE void ScrollVerticalToBottom() { ScrollTo(ScrollPosision::Bottom); }
    Q_INVOKABLE void ScrollVerticalToLeft() { ScrollTo(ScrollPosision::Left); }
    Q_INVOKABLE void ScrollVerticalToRight() { ScrollTo(ScrollPosision::Right); }
    /// The pass the list makes at each fixed step while `autoFade` is on.
    Q_INVOKABLE void FadeItem();

    int count() const { return int(objectList.size()); }
    /// The container rows go into: `content`, else the vertical group, else the horizontal one.
    QQuickItem* container() const;

    QPointer<Label> title;
    QPointer<ScrollView> scrollRect;
    QPointer<QQuickItem> content;
    QPointer<LayoutGroup> verticalContent;
    QPointer<LayoutGroup> horizontalContent;
    QPointer<QQmlComponent> detailView;
    bool autoFade = true;
    QString titleFormat = QStringLiteral("<size={0}>{1}</size>\n<color=#ffffff99>{2}</color>");
    /// Every row made, in order; a removed row reads as null.
    QList<QPointer<QQuickItem>> objectList;

signals:
    void partsChanged();
    void rowsChanged();

protected:
    void created() override { requestFixedSteps(); }
    void fixedStep() override;

private:
    static void restore(QQuickItem* row, bool particlesOn, bool knowParticles);
};
