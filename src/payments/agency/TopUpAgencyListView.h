#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "TopUpAgencyItemView.h"
#include "TopUpTransfer.h"
#include "UIListView.h"
#include "WarpCodes.h"
#include "widgets/Label.h"

#include <QPointer>
#include <optional>

/// The agencies of the portal's dealer page ("Danh bạ"): a numbered row each,
/// every second one on a clear ground. It loads once and keeps its rows
/// between showings until asked to reload. A desktop has no dialler: a call
/// shows the number, with a button that copies it.
class TopUpAgencyListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView)
    Q_PROPERTY(TopUpTransfer* transfer MEMBER transfer)
    Q_PROPERTY(QQuickItem* numberPanel MEMBER numberPanel)
    Q_PROPERTY(Label* numberText MEMBER numberText)
    Q_PROPERTY(int rows READ rowCount NOTIFY rowsChanged)

public:
    using Component::Component;

    static constexpr auto failed = "Có sự cố xảy ra, vui lòng thử lại";
    static constexpr double failedSeconds = 3;

    /// Loads the list when it has no rows, or afresh with `reload`.
    Q_INVOKABLE void Get_Data(bool reload);
    void HttpRequest_OnGetDealerConfigDone(WarpResponseResultCode status, const std::optional<QList<UserData>>& agencies);
    void FillData();
    /// Shows `number` with its copy button.
    void showNumber(const QString& number);
    /// Copies the number shown.
    Q_INVOKABLE void copyNumber();
    /// Opens the transfer form on `agency`, its id fixed.
    void transferTo(const UserData& agency);

    int rowCount() const { return int(listView.size()); }

    QPointer<UIListView> uiListView;
    QPointer<TopUpTransfer> transfer;
    QPointer<QQuickItem> numberPanel;
    QPointer<Label> numberText;
    int maxItems = 10;
    QList<UserData> listData;
    QList<QPointer<TopUpAgencyItemView>> listView;

signals:
    void rowsChanged();

protected:
    void activated() override;
};
