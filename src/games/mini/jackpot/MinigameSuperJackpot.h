#pragma once
#include "Component.h"
#include "MiniGameRecords.h"
#include "ReplyRecords.h"
#include "SuperJackpotWindow.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include "ManagerAnimaResultFromSuperJackpot.h"

/// The super jackpot's window: the player spends a ticket of a level, 100
/// ("Như Ý"), 1.000 ("Đại Cát") or 10.000 ("Phát Tài"), the server throws
/// three dice and pays; the reels roll to its faces, then the win panel shows
/// the amount, the level's new fund and the balance. It lists the level's
/// last plays and best wins, and keeps the player's tickets by level.
class MinigameSuperJackpot : public Component, public SuperJackpotWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ManagerAnimaResultFromSuperJackpot* runner MEMBER runner)
    Q_PROPERTY(bool shown READ isOpen NOTIFY shownChanged)
    Q_PROPERTY(int style READ style NOTIFY styleChanged)
    Q_PROPERTY(int lit READ lit NOTIFY styleChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY changed)
    /// Label 0 the level's fund, 1 to 3 the tickets of each level.
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(bool playLocked READ playLocked NOTIFY changed)
    Q_PROPERTY(bool listLocked READ listLocked NOTIFY changed)
    Q_PROPERTY(bool winShown READ winShown NOTIFY changed)
    /// 0 to 2 the jackpot look of a level, 3 the ordinary win.
    Q_PROPERTY(int winLook READ winLook NOTIFY changed)
    Q_PROPERTY(QString winText READ winText NOTIFY changed)
    Q_PROPERTY(int panel READ panel NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using Component::Component;

    enum Panel { NoPanel = 0, HistoryPanel = 1, RatingPanel = 2 };
    Q_ENUM(Panel)
    static MinigameSuperJackpot* instance() { return s_instance; }
    static QString ConvertBetToName(qint64 bet);
    /// The numbers in a face text, in order.
    static QList<int> facesOf(const QString& faces);

    bool isOpen() const override { return m_shown; }
    void Open() override;
    Q_INVOKABLE void ChangeStyle(int index) override;
    Q_INVOKABLE void Play();
    Q_INVOKABLE void OpenHistory();
    Q_INVOKABLE void OpenRating();
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void CloseWin();
    Q_INVOKABLE void closeGame();
    Q_INVOKABLE void ResetTogglesJackpot(int index);
    Q_INVOKABLE void GetTicket();

    void OnJoinJackPotSuperDone(const JackpotSuper<jackpotMoney>& reply);
    void OnJackPotSuperResultDone(const JackpotSuper<jackpotsupeResult>& reply);
    void OnJackPotSuperHistoryDone(const JackpotSuper<listjackpotsuperHistory>& reply);
    void OnJackPotSuperRatingDone(const JackpotSuper<listjackpotsuperRating>& reply);

    qint64 betIndex() const { return m_betIndex; }
    int style() const { return m_style; }
    int lit() const { return m_lit; }
    QString levelName() const { return ConvertBetToName(m_betIndex); }
    QStringList labels() const { return m_labels; }
    bool playLocked() const { return m_playLocked; }
    bool listLocked() const { return m_listLocked; }
    bool winShown() const { return m_winShown; }
    int winLook() const { return m_winLook; }
    QString winText() const { return m_winText; }
    int panel() const { return m_panel; }
    QVariantList rows() const { return m_rows; }

    QPointer<ManagerAnimaResultFromSuperJackpot> runner;

signals:
    void shownChanged();
    void styleChanged();
    void changed();

protected:
    void created() override;
    void destroying() override;

private:
    void listen();
    /// A row of the history or the rating: its dice as faces, its amount with "." groups.
    static QVariantMap rowOf(const QString& date, const QString& name, const QString& faces, const QString& level,
                             qint64 amount);
    Routine showResult(jackpotsupeResult result, int look);
    Routine revealAfterReels(jackpotsupeResult result, int look);
    void lockLists();
    void unlockPlay();
    void writeTicket(qint64 level, qint32 count);

    bool m_shown = false;
    bool m_joined = false;
    qint64 m_betIndex = 0;
    int m_style = 0;
    int m_lit = 0;
    QStringList m_labels{QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    bool m_playLocked = false;
    bool m_listLocked = false;
    bool m_winShown = false;
    int m_winLook = 3;
    QString m_winText;
    int m_panel = NoPanel;
    QVariantList m_rows;
    QList<int> listResult;
    static inline QPointer<MinigameSuperJackpot> s_instance;
};
