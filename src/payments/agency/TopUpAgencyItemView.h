#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>

class TopUpAgencyListView;

/// One agency of the dealer page: its number, name, phone and address, and
/// its buttons, which call it, open its page or send it Xu.
class TopUpAgencyItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* stt MEMBER Stt)
    Q_PROPERTY(Label* name MEMBER Name)
    Q_PROPERTY(Label* phone MEMBER Phone)
    Q_PROPERTY(Label* location MEMBER Location)
    Q_PROPERTY(int number READ number NOTIFY filled)

public:
    using Component::Component;

    /// Shows `agency` as row `numb`; false, with the reason in the log panel, when the row cannot.
    bool FillData(const UserData& agency, int numb);
    /// Dials the agency's number where the device has a dialler, else shows it to copy.
    Q_INVOKABLE void Call();
    /// Opens the agency's page in the browser: a web address only.
    Q_INVOKABLE void FacebookPage();
    /// Opens the transfer form on this agency.
    Q_INVOKABLE void Transfer();
    /// The number a dialler is given: the phone's digits and "+", none when it holds anything else.
    static QString dialled(const QString& phone);

    int number() const { return m_number; }

    QPointer<Label> Stt, Name, Phone, Location;
    UserData data;
    QPointer<TopUpAgencyListView> list;

signals:
    void filled();

private:
    int m_number = 0;
};
