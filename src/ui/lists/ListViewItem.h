#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"

#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <functional>

/// The staggered list builder. It rebuilds its whole list from a row count,
/// one row a frame so a long list never stalls a frame, and hands each new
/// row to the caller. Rows take the two row colours in turn, the first three
/// wear crowns when asked, and each fades and slides in a little after the one
/// before. Once built, the list rises into its scroll view from below.
///
/// A new build stops one still under way and clears its rows first, so the
/// rows of two builds never mix. Hiding the builder stops a build where it is.
class ListViewItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* folderParent MEMBER folderParent NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* itemView MEMBER itemView NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* loading MEMBER loading NOTIFY partsChanged)
    Q_PROPERTY(int arrayIndex READ arrayIndex NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(bool isMutilColor MEMBER isMutilColor NOTIFY partsChanged)
    Q_PROPERTY(bool isCrow MEMBER isCrow NOTIFY partsChanged)
    Q_PROPERTY(bool isMove MEMBER isMove NOTIFY partsChanged)
    Q_PROPERTY(bool isEffectUI MEMBER isEffectUI NOTIFY partsChanged)
    Q_PROPERTY(double timeDeloy MEMBER timeDeloy NOTIFY partsChanged)

public:
    using Component::Component;
    using Action = std::function<void()>;

    static inline const QString emptyNotice = QStringLiteral("Danh sách trống..!!!");
    /// How far below the screen the list starts its rise.
    static constexpr double riseMargin = 100;
    static constexpr Seconds refreshDelay{0.01};

    /// The colours of even and odd rows, which the lobby's button manager sets for every list.
    static void setRowColours(const QColor& color1, const QColor& color2);
    static QColor color1();
    static QColor color2();

    /// Rebuilds the list with `n` rows. `action` runs right after each row is
    /// made, while arrayIndex is that row's index and GetInforViewAllObjectIndex()
    /// its holder; `actionFinish` after the last. With no rows the player is told
    /// the list is empty and the old rows stay.
    void CreateItem(int n, Action action, Action actionFinish);
    /// CreateItem as a scene calls it: `row(holder, index)` fills each new row,
    /// `finished()` runs after the last; either may be left out.
    Q_INVOKABLE void fill(int n, const QJSValue& row = {}, const QJSValue& finished = {});
    InforViewAllObjec* GetInforViewAllObjectIndex() const { return GetListItem_InforViewAll(m_arrayIndex); }
    InforViewAllObjec* GetListItem_InforViewAll(int index) const;
    /// Destroys the rows (their places stay until the next build), then runs `action`.
    void DeleteListItem(const Action& action = {});
    /// Crowns the row being made when it is one of the first three.
    void ShowCrown(InforViewAllObjec* inforViewAllObject) const;
    /// Puts the row container `y` below its place; a scroll view brings it back.
    Q_INVOKABLE void MovePositionFolderParent(double y);
    /// Hides the builder and shows it again a moment later, replaying the list's entrance.
    Q_INVOKABLE void Refresh();

    int arrayIndex() const { return m_arrayIndex; }
    int count() const { return int(listItem.size()); }
    /// Whether a build is under way.
    bool building() const { return m_build.running(); }

    QPointer<QQuickItem> folderParent;
    QPointer<QQmlComponent> itemView;
    QPointer<QQuickItem> loading;
    QList<QPointer<QQuickItem>> listItem;
    bool isMutilColor = true;
    bool isCrow = false;
    bool isMove = true;
    bool isEffectUI = true;
    double timeDeloy = 0.05;

signals:
    void partsChanged();
    void rowsChanged();

protected:
    void activated() override;

private:
    Routine build(int n, Action action, Action actionFinish, int generation);
    void dress(QQuickItem* row, InforViewAllObjec* holder);
    void showLoading(bool shown) const;
    double screenHeight() const;

    int m_arrayIndex = 0;
    int m_generation = 0;
    RoutineHandle m_build;
};
