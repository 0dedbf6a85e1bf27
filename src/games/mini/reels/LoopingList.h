#pragma once
#include "KivoLoopingList.h"
#include "widgets/Picture.h"

#include <QQmlListProperty>

/// The still panel of a slot column: picture i stands where strip item i of the window does.
class LoopingListResult : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Picture> resultImages READ imageList)

public:
    using Component::Component;

    /// Picture i shows symbol `sprites[i]` of skin `roomId`; a name the registry lacks is logged, the picture kept.
    void SetData(int roomId, const QList<int>& sprites);
    /// Picture i shows `sprites[i]`.
    void SetData(const QList<QUrl>& sprites);
    QList<QUrl> shown() const;

    QList<Picture*> resultImages;

private:
    QQmlListProperty<Picture> imageList() { return {this, &resultImages}; }
};

/// A slot machine's column: symbol pictures "slot_<skin>_<n>", with thirty
/// random ones before the results and one after, so the strip is full as it moves.
class LoopingList : public KivoLoopingList {
    Q_OBJECT
    QML_ELEMENT

public:
    using KivoLoopingList::KivoLoopingList;

    static constexpr int fillers = 30;
    static QString spriteName(int roomId, int symbol);
    /// The registry's picture of `name`, or none (logged by `from`) when it has none.
    static std::optional<QUrl> sprite(const QString& name, const char* from);

    void UpdateUI(int roomId) override;
    /// The fillers, three results and the row above them, over the resting items.
    int spinItems() const override { return restCount + fillers + 3 + 1; }
    /// An item from the pool under `parent` showing the picture `name`; without one it keeps its picture, logged.
    QQuickItem* CreateItem(QQuickItem* parent, const QString& name);

    LoopingListResult* result() const;
    int roomId = 0;

protected:
    Routine DoSpin(double time, QList<int> results) override;

private:
    static void show(QQuickItem* item, const QUrl& picture);
};
