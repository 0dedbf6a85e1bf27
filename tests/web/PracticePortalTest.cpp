#include "LaunchOptions.h"
#include "PracticeWebPortal.h"

#include <QFile>
#include <QSslCertificateExtension>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PracticePortal, MakesItsCertificateOnceAndWritesSettingsTheClientReads)
{
    QTemporaryDir dir;
    QSslCertificate first;
    {
        PracticeWebPortal portal({dir.path()});
        ASSERT_TRUE(portal.start()) << portal.error().toStdString();
        first = portal.certificate();
        const auto names = first.subjectAlternativeNames();
        EXPECT_TRUE(names.values(QSsl::DnsEntry).contains("localhost"));
        EXPECT_TRUE(names.values(QSsl::IpAddressEntry).contains("127.0.0.1"));
        EXPECT_EQ(QFile::permissions(dir.filePath("certificate.key")) & 0x0077, 0);

        const QString file = portal.writeSettings();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(QFile::permissions(file) & 0x0077, 0);
        const auto read = LaunchOptions::readSettings(file);
        ASSERT_TRUE(std::holds_alternative<PortalSettings>(read)) << std::get<LaunchError>(read).message.toStdString();
        const PortalSettings& settings = std::get<PortalSettings>(read);
        EXPECT_EQ(settings.configUrl, portal.configUrl());
        EXPECT_EQ(settings.apiBase, portal.apiBase());
        EXPECT_EQ(settings.locationUrl, portal.locationUrl());
        EXPECT_EQ(settings.apiKey, PracticeWebPortal::defaultApiKey);
        EXPECT_EQ(settings.deviceCheckPhrase, PracticeWebPortal::defaultDeviceCheckPhrase);
        EXPECT_EQ(settings.trustedCertificate, first);
        EXPECT_FALSE(settings.tester);
        EXPECT_EQ(settings.socialPictureUrl.path(), QStringLiteral("/social/"));
    }
    PracticeWebPortal again({dir.path()});
    ASSERT_TRUE(again.start());
    EXPECT_EQ(again.certificate(), first);
}
