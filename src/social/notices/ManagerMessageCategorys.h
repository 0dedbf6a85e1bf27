#pragma once
#include "ArticleLists.h"
#include "Component.h"
#include "UIListView.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>

/// The events panel's category lists: notices, events and guide, built from
/// the first categories the server pushes after a login. Choosing an article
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

    /// Takes a categories reply: the lists are built from the first that holds them.
    void Wc_OnMessageCategoryDone(const MessageCategory& reply);
    void FillData(int slot);
    Q_INVOKABLE void ShowImageBanner(int slot);
    /// Opens article `row` of the category in `slot` in the notices popup.
    Q_INVOKABLE void choose(int slot, int row);

    const MessageCategory& data() const { return m_lists.data(); }
    const ArticleLists& lists() const { return m_lists; }

    QPointer<UIListView> listNotifi, listEvent, listGuid;
    QPointer<Picture> imageBanner;
    QPointer<Label> bannerLabel;

protected:
    void created() override;
    void destroying() override;

private:
    UIListView* listOf(int slot) const;

    ArticleLists m_lists;
    static inline QPointer<ManagerMessageCategorys> s_instance;
};
