#pragma once
#include "Component.h"
#include "Lifetime.h"
#include "RoulletHistoryListView.h"
#include "RoulletPotNumber.h"
#include "RoulletPotType.h"
#include "RoulletWheelView.h"
#include "TableRecords.h"
#include "pool/ObjectPool.h"
#include "widgets/Label.h"

#include <QJsonValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QUrl>
#include <array>
#include <memory>

/// The roulette table of lobby 36: the player lays chips on the board, sends
/// all his bets with one spin, and the server's number turns the wheel, pays
/// the areas that hold it and clears the board a while after.
class RoulltetGameManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* chipTemplate READ chipTemplateOf WRITE setChipTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* posSpawnChip MEMBER PosSpawnChip REQUIRED)
    Q_PROPERTY(QQuickItem* posWinChip MEMBER PosWinChip REQUIRED)
    Q_PROPERTY(Label* txtTotalMoneyBet MEMBER TxtTotalMoneyBet REQUIRED)
    /// The floating text of the spin's change: the shell's, unless the scene gives one.
    Q_PROPERTY(QQmlComponent* textEfxPrefab MEMBER textEfxPrefab)
    Q_PROPERTY(RoulletWheelView* wheelView MEMBER WheelView REQUIRED)
    Q_PROPERTY(RoulletHistoryListView* historyListView MEMBER HistoryListView)
    Q_PROPERTY(QQmlListProperty<RoulletPotNumber> lstPotView READ potList)
    /// The four chip values' pictures.
    Q_PROPERTY(QList<QUrl> lstSpriteChipBet MEMBER LstSpriteChipBet)
    Q_PROPERTY(int currentChip READ currentChip NOTIFY betChanged)
    Q_PROPERTY(bool isSpinning READ spinning NOTIFY betChanged)
    /// The amount on the line (a split or a corner) of the last bet, while the last bet is on a
    /// line and its chips lie there; empty otherwise. The line's chip is too small to carry it.
    Q_PROPERTY(QString lineBetAmount READ lineBetAmount NOTIFY lineBetChanged)
    /// The numbers that line covers, "17, 20".
    Q_PROPERTY(QString lineBetNumbers READ lineBetNumbers NOTIFY lineBetChanged)
    /// Where that line's chips lie across the board, from its left.
    Q_PROPERTY(qreal lineBetX READ lineBetX NOTIFY lineBetChanged)

public:
    using Component::Component;

    static constexpr std::array<qint64, 4> lstBet{500, 10000, 50000, 500000};
    /// The spin's change floats this long; the board clears this long after the wheel stops.
    static constexpr Seconds textShown{3}, resetDelay{6}, historyScroll{0.5};
    /// Floating texts at once: a spin shows one, and another may still be fading.
    static constexpr int textPoolSize = 2;

    /// Chooses chip `id` (0 to 3) for the next bets.
    Q_INVOKABLE void SellectCurrentBet(int id);
    // The bet handlers: each places one bet of the chosen chip after one balance check, and
    // its chip on `area`; false when nothing was placed.
    Q_INVOKABLE bool OnClickBetRoullet(int pot, RoulletPotNumber* area);
    /// Numbers as text, "17,18,20,21": four make a corner, any other count a split.
    Q_INVOKABLE bool OnClickBetRoulletText(const QString& numbers, RoulletPotNumber* area);
    Q_INVOKABLE bool OnClickBetPotType(int potType, RoulletPotNumber* area);
    Q_INVOKABLE bool OnClickBetRoulletRow(int row, RoulletPotNumber* area);
    Q_INVOKABLE bool OnClickBetRoulletGroup(int grp, RoulletPotNumber* area);
    Q_INVOKABLE void OnClickSpin();
    Q_INVOKABLE void OnClickCancelBet();
    /// Opens the shell's history on the own plays, the one tab it shows here.
    Q_INVOKABLE void ShowUserHistory();

    /// The spin's reply: the number, the change and the balance.
    void OnStartSpinRoullet(const QJsonValue& data);
    /// A spin the server refused: the bets stay and may be changed.
    void OnSlotStartFailed();

    int currentChip() const { return m_chip; }
    QQmlComponent* chipTemplateOf() const { return chipTemplate; }
    /// The board's script makes the template: the table keeps it for as long as it lives.
    void setChipTemplate(QQmlComponent* made);
    bool spinning() const { return isSpinning; }
    QString lineBetAmount() const { return m_lineAmount; }
    qreal lineBetX() const { return m_lineX; }
    QString lineBetNumbers() const { return m_lineNumbers; }

    QPointer<QQmlComponent> chipTemplate;
    QPointer<QQuickItem> PosSpawnChip, PosWinChip;
    QPointer<Label> TxtTotalMoneyBet;
    QPointer<QQmlComponent> textEfxPrefab;
    QPointer<RoulletWheelView> WheelView;
    QPointer<RoulletHistoryListView> HistoryListView;
    QList<RoulletPotNumber*> LstPotView;
    QList<QUrl> LstSpriteChipBet;

    qint64 CurrentBet = lstBet[0];
    QList<PotBet> LstPotBet;
    qint64 totalBet = 0;
    QList<QPointer<QQuickItem>> LstChipOnBoard;
    /// The numbers of this visit, oldest first.
    QList<CasinoVi> history;
    bool isSpinning = false, isClickSpin = false;

signals:
    void betChanged();
    void lineBetChanged();

protected:
    void started() override;
    void activated() override;
    void deactivated() override { m_listening.renew(); }

private:
    QQmlListProperty<RoulletPotNumber> potList() { return {this, &LstPotView}; }
    bool placeBet(QList<qint32> pot, RoulletPotType::Value type, RoulletPotNumber* area);
    /// True (and the top-up offered) when the next chip does not fit the balance.
    bool CheckMoneyUser() const;
    void SpawnChipBet(RoulletPotNumber* area);
    void UpdateTotalBet();
    void ResetBet();
    void ClearAllChip();
    void HideAllFxWin();
    /// The last bet's line, `area`, or none.
    void showLineBet(RoulletPotNumber* area);
    void TakeChipWin(RoulletPotNumber* area);
    void TakeChipLose(RoulletPotNumber* area);
    void showResult(qint32 number, qint64 change, std::optional<qint64> gold);
    void SetHistory();
    void SpawnTextEfx(const QString& text);
    void DelayResetTable();
    static void setGold(qint64 gold);

    Lifetime m_listening;
    std::unique_ptr<ObjectPool> m_texts;
    int m_chip = 0;
    QPointer<RoulletPotNumber> m_lineArea;
    QString m_lineAmount, m_lineNumbers;
    qreal m_lineX = 0;
};
