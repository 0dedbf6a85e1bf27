#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include "AccountRecords.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <memory>

/// One row of a ranking board: a player's avatar in its frame, his name, his
/// rank and his amount, and on the first three rows a medal and a plate of
/// their own. A row starts with its avatar, name and rank hidden; its board
/// shows those it fills.
class TopItemListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* background MEMBER background)
    Q_PROPERTY(Label* tileName MEMBER tileName REQUIRED)
    Q_PROPERTY(Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(QQuickItem* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Label* amount MEMBER amount REQUIRED)
    Q_PROPERTY(Picture* iconTop MEMBER iconTop REQUIRED)
    Q_PROPERTY(QList<QUrl> sprites MEMBER sprites)
    Q_PROPERTY(QList<QUrl> bgSprites MEMBER bgSprites)
    Q_PROPERTY(Label* rank MEMBER rank REQUIRED)

public:
    using Component::Component;

    static void SetRank(TopItemListView* row, const QString& text);
    static void SetIconTop(TopItemListView* row, int i);
    static void SetBackgroundTop(TopItemListView* row, int i);
    static void SetAvatarOffset(TopItemListView* row, double offset);
    /// Shows the avatar frame, the name and the rank.
    void showParts();
    /// Shows or hides the whole row this widget fills.
    void setRowShown(bool shown);
    bool rowShown() const;
    /// The row's tap: the profile of its player, when the board named one.
    Q_INVOKABLE void ShowPlayer();

    QPointer<Picture> background;
    QPointer<Label> tileName;
    QPointer<Picture> icon;
    QPointer<QQuickItem> avatar;
    QPointer<Label> amount;
    QPointer<Picture> iconTop;
    QList<QUrl> sprites;
    QList<QUrl> bgSprites;
    QPointer<Label> rank;
    /// The player the row shows; none on a row without a player of his own.
    std::shared_ptr<UserData> player;

protected:
    void created() override;
};
