#pragma once
#include "Component.h"
#include "MiniGameRecords.h"

#include <QVariantList>
#include <optional>

/// The board of one past match of mini Tài Xỉu: its number, date, dice, sum
/// and winning side, every bet on either side with the sides' totals, and
/// steps to the match before and after. It hears the server's match replies
/// only while it is shown, and keeps the last one for its steps.
class ManagerHistoryMatchTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString matchText READ matchText NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString sumText READ sumText NOTIFY changed)
    /// The dice faces 1 to 6, in the order the server gave them.
    Q_PROPERTY(QVariantList faces READ faces NOTIFY changed)
    Q_PROPERTY(bool taiLit READ taiLit NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY changed)
    Q_PROPERTY(bool preEnabled READ preEnabled NOTIFY changed)
    /// Each side's totals as texts: win, bet, refund.
    Q_PROPERTY(QStringList totalTai READ totalTai NOTIFY changed)
    Q_PROPERTY(QStringList totalXiu READ totalXiu NOTIFY changed)
    /// Each side's rows, each a list of texts: time, name, win, bet, refund.
    Q_PROPERTY(QVariantList rowsTai READ rowsTai NOTIFY changed)
    Q_PROPERTY(QVariantList rowsXiu READ rowsXiu NOTIFY changed)
    Q_PROPERTY(int pageEnd READ pageEnd NOTIFY pagesChanged)
    Q_PROPERTY(int indexPage READ indexPage NOTIFY pagesChanged)

public:
    using Component::Component;

    static constexpr qint32 pageSize = 10;

    /// Shows the board and asks for the newest finished match.
    Q_INVOKABLE void OpenPopup();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Next_MathId();
    Q_INVOKABLE void Pre_MathId();
    // The page strip. One page holds a whole match, so the reply never fills it;
    // its controls work for a scene that builds it.
    Q_INVOKABLE void OpenPage(int index);
    Q_INVOKABLE void FillDataToPages(int page);
    Q_INVOKABLE void MovePage(int index);
    Q_INVOKABLE void DefaultRectListPage();

    /// A reply: the shown match's board, or nothing when it carries no match.
    void OnHistoryMatch(const DataHistoryMatchTaiXiu& reply);
    /// The numbers of a dice text such as "2-5-6" that are faces, at most three; the others are logged and skipped.
    static QList<qint32> facesOf(const QString& point);

    QString matchText() const { return m_matchText; }
    QString date() const { return m_date; }
    QString sumText() const { return m_sumText; }
    QVariantList faces() const { return m_faces; }
    bool taiLit() const { return m_taiLit; }
    bool shown() const { return m_shown; }
    bool nextEnabled() const { return m_next; }
    bool preEnabled() const { return m_pre; }
    QStringList totalTai() const { return m_totalTai; }
    QStringList totalXiu() const { return m_totalXiu; }
    QVariantList rowsTai() const { return m_rowsTai; }
    QVariantList rowsXiu() const { return m_rowsXiu; }
    int pageEnd() const { return m_pageEnd; }
    int indexPage() const { return m_indexPage; }
    bool isCreateBarListPages() const { return m_pagesBuilt; }

signals:
    void changed();
    void shownChanged();
    void pagesChanged();

protected:
    void activated() override;
    void deactivated() override;

private:
    void clear();

    std::optional<ItemDataHistoryMatch> m_data;
    QString m_matchText, m_date, m_sumText;
    QVariantList m_faces;
    bool m_taiLit = false, m_shown = false, m_next = false, m_pre = false;
    QStringList m_totalTai, m_totalXiu;
    QVariantList m_rowsTai, m_rowsXiu;
    int m_pageEnd = 1, m_indexPage = 0;
    bool m_pagesBuilt = false;
};
