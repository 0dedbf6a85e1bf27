#pragma once
#include "BasePopup.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>

namespace Popups::MainMenu {

/// Opens a table of the player's own: a stake picked from a snapping row of
/// the lobby's stakes, and a password for a closed table. Confirming sends
/// the table's creation; the shell takes the reply. While no stake is
/// offered there is nothing to confirm.
class PopupTaoBan : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnDongY MEMBER m_btnDongY REQUIRED)
    Q_PROPERTY(InputField* inputMatMa MEMBER m_inputMatMa REQUIRED)
    /// The snapping row; its `currentIndex` is the stake in front.
    Q_PROPERTY(QQuickItem* scrollRect MEMBER m_scrollRect REQUIRED)
    Q_PROPERTY(QStringList betTexts READ betTexts NOTIFY betsChanged)

public:
    explicit PopupTaoBan(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::TaoBan; }

    /// The most stakes a table can be opened at.
    static constexpr int MAXBETCOUNT = 12;

    /// Offers the current lobby's first stakes.
    void Setup();
    void Clear();
    void AddListener() override;
    void BindLoadedModels() override;
    void OnClickButtonDongY();

    const QList<qint64>& bets() const { return m_danhSachCuoc; }
    QStringList betTexts() const;
    int TOTAL_COUNT_ITEM() const { return static_cast<int>(m_danhSachCuoc.size()); }

    QPointer<Button> m_btnDongY;
    QPointer<InputField> m_inputMatMa;
    QPointer<QQuickItem> m_scrollRect;

signals:
    void betsChanged();

protected:
    void Start() override { AddListener(); }

private:
    QList<qint64> m_danhSachCuoc;
};

}  // namespace Popups::MainMenu
