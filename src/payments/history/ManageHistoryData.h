#pragma once
#include "Component.h"
#include "PaymentRecords.h"
#include "UIListView.h"

#include <QColor>
#include <QPointer>

/// The top-up window's history: the player's payments as the web API lists
/// them, newest first, every second row on the dark red ground. A card's code
/// shows masked but its last three.
class ManageHistoryData : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The rows' list; its template is a picture with the row's texts by name.
    Q_PROPERTY(UIListView* itemView MEMBER itemView REQUIRED)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int rows READ rowCount NOTIFY rowsChanged)

public:
    using Component::Component;

    /// The texts of a row, by name, as the template names them.
    static constexpr const char* textNames[] = {"Stt_text",  "Time_Text", "Money_Text", "Code_Text",
                                                "Serial_Text", "Type_Text", "Status_Text"};

    /// Forgets the rows and asks for the list again.
    Q_INVOKABLE void getHistory();
    /// Builds the rows, the list's last element first.
    void ICreateListView(const QList<HistoryModel>& list);
    /// A code as the history shows it: every character but the last three masked.
    static QString maskedCode(const QString& code);
    /// The texts of the row of `entry` at `number`, in the order of `textNames`.
    static QStringList rowTexts(const HistoryModel& entry, int number);

    int rowCount() const { return int(itemHistory.size()); }

    QPointer<UIListView> itemView;
    QColor color{QStringLiteral("#6D0707")};
    QList<QPointer<QQuickItem>> itemHistory;

signals:
    void rowsChanged();

private:
    Routine fetch();
};
