#pragma once
#include "BookAccounts.h"
#include "PortalAgencies.h"
#include "PortalAgencyTrade.h"
#include "PlayerProfiles.h"
#include "PortalCardLink.h"
#include "PortalGiftCodes.h"
#include "PortalNews.h"
#include "PortalPayments.h"
#include "PortalPhones.h"
#include "PortalSocial.h"
#include "PortalSafe.h"
#include "PortalVouchers.h"
#include "PracticePortal.h"
#include "PracticeWebPortal.h"

#include <QString>
#include <memory>

/// The whole practice portal as a client meets it: the game server with its
/// account book, the HTTPS side on the same accounts, and the profiles beside
/// them. Quick play makes device accounts that the game server logs in, the
/// login reply carries the avatar and name the player chose, and the web API
/// changes a display name. It writes the client's settings file.
class PracticeSite {
public:
    struct Options {
        QString dataDir;
        /// 0 takes a free port; so for the HTTPS side.
        quint16 gamePort = 0;
        quint16 webPort = 0;
        bool tester = false;
        /// The packed content bundles that the loading scene fetches; none serves none.
        QString bundleFolder;
        /// The rounds of a new password hash in the account book.
        int hashIterations = AccountBook::defaultHashIterations;
    };

    explicit PracticeSite(Options options);
    ~PracticeSite();
    PracticeSite(const PracticeSite&) = delete;
    PracticeSite& operator=(const PracticeSite&) = delete;

    /// Opens the books and starts both servers; false, with error(), when it cannot.
    bool start();
    QString error() const { return m_error; }
    /// The settings file written for the client, empty until start() succeeds.
    QString settingsFile() const { return m_settingsFile; }

    PracticePortal& game() { return m_game; }
    PracticeWebPortal& web() { return *m_web; }
    PlayerProfiles& profiles() { return m_profiles; }
    PortalPhones& phones() { return *m_phones; }
    PortalPayments& payments() { return *m_payments; }
    PortalSocial& social() { return *m_social; }
    PortalSafe& safe() { return *m_safe; }
    PortalCardLink& cardLink() { return *m_cardLink; }
    PortalNews& news() { return *m_news; }
    PortalGiftCodes& giftCodes() { return *m_giftCodes; }
    PortalAgencies& agencies() { return *m_agencies; }
    PortalAgencyTrade& agencyTrade() { return *m_agencyTrade; }

private:
    void describe(QJsonObject& player) const;
    std::optional<QString> socialAccount(const QString& socialId, const QString& token);
    ScriptedReply linkSocial(const PortalRequest& request);
    std::pair<int, QByteArray> changeName(const PracticeWebPortal::FormFields& form, bool tokenGranted);

    Options m_options;
    PracticePortal m_game;
    PlayerProfiles m_profiles;
    BookAccounts m_accounts;
    std::unique_ptr<PracticeWebPortal> m_web;
    std::unique_ptr<PortalPhones> m_phones;
    std::unique_ptr<PortalPayments> m_payments;
    std::unique_ptr<PortalSocial> m_social;
    std::unique_ptr<PortalSafe> m_safe;
    std::unique_ptr<PortalCardLink> m_cardLink;
    std::unique_ptr<PortalNews> m_news;
    std::unique_ptr<PortalGiftCodes> m_giftCodes;
    std::unique_ptr<PortalAgencies> m_agencies;
    std::unique_ptr<PortalAgencyTrade> m_agencyTrade;
    std::unique_ptr<PortalVouchers> m_vouchers;
    QString m_error;
    QString m_settingsFile;
};
