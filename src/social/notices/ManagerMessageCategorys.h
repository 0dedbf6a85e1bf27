#pragma once
#include "ArticleLists.h"
#include "Component.h"
#include "EventNews.h"
#include "UIListView.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>

/// The events panel's category lists: notices, events and guide, built from
/// the first categories the server pushes after a login, as `EventNews` keeps
/// them, whether they came before the panel was made or after. Choosing an article
/// opens the notices popup on its tab at that article, and the panel's
/// banner shows the category's picture, or its name while it has none.
class ManagerMessageCategorys : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* listNotifi MEMBER listNotifi)
    Q_PROPERTY(UIListView* listEvent MEMBER listEvent)
    Q_PROPERTY(UIListView* listGuid MEMBER listGuid)
    Q_PROPERTY(Picture* imageBanner MEMBER imageBanner)
    Q_PROPERTY(Label* bannerLabel MEMBER bannerLabel)

public:
    using Component::Component;

    static ManagerMessageCategorys* instance() { return s_instance; }

    /// Takes a categories reply into the kept news: the lists are built from the first that holds them.
    void Wc_OnMessageCategoryDone(const MessageCategory& reply);
    void FillData(int slot);
    Q_INVOKABLE void ShowImageBanner(int slot);
    /// Opens article `row` of the category in `slot` in the notices popup.
    Q_INVOKABLE void choose(int slot, int row);

    const MessageCategory& data() const { return lists().data(); }
    const ArticleLists& lists() const;

    QPointer<UIListView> listNotifi, listEvent, listGuid;
    QPointer<Picture> imageBanner;
    QPointer<Label> bannerLabel;

protected:
    void created() override;
    void destroying() override;

private:
    UIListView* listOf(int slot) const;
    void fillAll();

    /// Read while no news is kept.
    static inline const ArticleLists s_none;
    static inline QPointer<ManagerMessageCategorys> s_instance;
};
