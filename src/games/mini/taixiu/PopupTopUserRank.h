#pragma once
#include "Component.h"
#include "MiniGameRecords.h"
#include "ReplyRecords.h"

#include <QVariantList>

/// Mini Tài Xỉu's top players of the day, the week and the month, as the
/// server ranks them; a tab shows one of the three lists.
class PopupTopUserRank : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int tab READ tab NOTIFY changed)
    /// The shown tab's rows, each a list of texts: rank, name, amount.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using Component::Component;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void GetListUserTopRank();
    /// Shows the day (0), week (1) or month (2) list; other values do nothing.
    Q_INVOKABLE void FillDataToUI(int type);

    void OnTopRank(const ModelData<UserTopRankData>& reply);

    bool shown() const { return m_shown; }
    int tab() const { return m_tab; }
    QVariantList rows() const { return m_rows; }

signals:
    void changed();
    void shownChanged();

protected:
    void activated() override;

private:
    ModelData<UserTopRankData> m_data;
    bool m_shown = false;
    int m_tab = 0;
    QVariantList m_rows;
};
