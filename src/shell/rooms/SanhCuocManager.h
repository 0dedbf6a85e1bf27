#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// The frame around a lobby's room list: opening a table of one's own,
/// refreshing the tables, and a refresh whenever any player opens or closes
/// a table of the lobby.
class SanhCuocManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnTaoBan MEMBER m_btnTaoBan REQUIRED)
    Q_PROPERTY(Button* btnRefresh MEMBER m_btnRefresh REQUIRED)

public:
    using Component::Component;

    void OnClickButtonTaoBan();
    void OnClickButtonRefresh();
    void OnCreateNewRoom() { OnClickButtonRefresh(); }
    void OnRemoveRoom() { OnClickButtonRefresh(); }

    QPointer<Button> m_btnTaoBan, m_btnRefresh;

protected:
    void created() override;
};
