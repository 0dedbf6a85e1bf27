#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QList>
#include <QPointer>
#include <QUrl>

/// What one row of the weekly top shows: the rank, the name, the avatar number
/// as the server sends it, and the amount won this week.
struct TopTuanRowViewModel {
    double STT = 0;
    QString FullName;
    QString Avatar;
    double SoXuThang = 0;
};

/// A row of the weekly top: a medal for ranks 1 to 5 or the rank as text,
/// the avatar, the name and the amount, on a background of its own on even ranks.
class TopTuanRowView : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Scenes name the parts in lower case, as QML properties must be.
    Q_PROPERTY(Picture* background MEMBER Background)
    Q_PROPERTY(Picture* rankIcon MEMBER RankIcon REQUIRED)
    Q_PROPERTY(Picture* avatar MEMBER Avatar REQUIRED)
    Q_PROPERTY(Label* txtRankText MEMBER TxtRankText REQUIRED)
    Q_PROPERTY(Label* txtFullname MEMBER TxtFullname REQUIRED)
    Q_PROPERTY(Label* txtSoXuThang MEMBER TxtSoXuThang REQUIRED)
    Q_PROPERTY(QList<QUrl> m_rankIconList MEMBER m_rankIconList)
    /// The medal's size before its scale, and the smaller one of ranks 4 and 5.
    Q_PROPERTY(QSizeF medalSize MEMBER medalSize)

public:
    using Component::Component;

    void Init(TopTuanRowViewModel vm);
    void Display();
    const TopTuanRowViewModel& viewModel() const { return m_viewModel; }

    QPointer<Picture> Background, RankIcon, Avatar;
    QPointer<Label> TxtRankText, TxtFullname, TxtSoXuThang;
    QList<QUrl> m_rankIconList;
    QSizeF medalSize{60, 69};

private:
    TopTuanRowViewModel m_viewModel;
};
