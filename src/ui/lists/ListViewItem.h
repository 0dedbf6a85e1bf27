#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"

#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <functional>
#include <vector>

/// The staggered list builder. It rebuilds its whole list from a row count,
/// one row a frame so a long list never stalls a frame, and hands each new
/// row to the caller. Rows take the two row colours in turn, the first three
/// wear crowns when asked, and each fades and slides in a little after the one
/// before. Once built, the list rises into its scroll view from below.
///
/// A new build stops one still under way and clears its rows first, so the
/// rows of two builds never mix. Hiding the builder stops a build where it is.
///
/// While the list builds, its rows are clear, take no taps and their
/// components wait: each row is laid out and drawn in the frame that makes it,
/// so the frame that shows the list has little left to do. The rows'
/// components then come to life a few rows a frame from the top, each row's
/// entrance still timed from the moment the list was shown.
///
/// In a scroll view, a row far from the view draws nothing: its parts that
/// hold no component are hidden until it comes within a screen of the view,
/// so a long list costs a frame what its rows near the view cost.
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
    /// Rows whose components come to life in one frame once the list is shown:
    /// more than a screen holds, so those in view start together.
    static constexpr int rowsAliveAFrame = 10;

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

private slots:
    /// Shows the parts of the rows near the scroll view and hides the others'.
    void cullRows();

protected:
    void activated() override;

private:
    /// A row's components, held back until the list is shown.
    struct Waiting {
        QPointer<QQuickItem> row;
        QList<QPointer<Component>> components;
        bool enabled;
        double opacity;
        bool entrance;  // it has an appear effect
    };

    /// A row's parts that draw and hold no component, shown only near the view.
    struct Drawn {
        QPointer<QQuickItem> row;
        QList<QPointer<QQuickItem>> parts;
        QList<QPointer<QQuickItem>> hidden;  // the parts hidden while it is far
        bool shown;
    };

    Routine build(int n, Action action, Action actionFinish, int generation);
    void watchView();
    QQuickItem* makeRow();
    void holdBack(QQuickItem* row);
    void dress(QQuickItem* row, InforViewAllObjec* holder);
    void reveal();
    Routine bringToLife(double shownAt);
    void showLoading(bool shown) const;
    double screenHeight() const;

    int m_arrayIndex = 0;
    int m_generation = 0;
    RoutineHandle m_build;
    RoutineHandle m_bringing;
    std::vector<Waiting> m_waiting;  // in row order
    std::vector<Drawn> m_drawn;      // in row order
    QPointer<QQuickItem> m_watched;         // the flickable whose moves cull the rows
    QPointer<QQuickItem> m_watchedContent;  // and the container, as it grows
    QPointer<QQuickItem> m_staging;  // a hidden item in the container where rows are made
};
