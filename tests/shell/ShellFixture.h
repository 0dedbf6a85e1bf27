/*
 * Gives shell tests a small QML scene and the helpers to move and inspect its panels. The
 * constructor hands the fixture's own stores and ports to the static services, loadShell then
 * builds the scene that uses them, and the destructor takes them back. Tests call loadShell first,
 * then show panels or go back, with the helpers running the clock long enough for the 0.1 s fades
 * to finish.
 */
#pragma once
#include "CachingPlayerPrefs.h"
#include "CredentialStore.h"
#include "HttpRequest.h"
#include "SceneFixture.h"
#include "SettingsStore.h"
#include "ShellPorts.h"
#include "UIManager.h"
#include "ZODIR.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

/// A main scene cut down to the shell and the panels it moves, with the
/// message popup and the toast, over a settings store of its own. The version
/// configuration is cached, so asking for it answers within the frame.
class ShellFixture : public SceneFixture {
protected:
    // The engine belongs to the base class and so exists before this body runs. Services are set
    // here, ahead of loadShell, because the scene's objects work through them.
    ShellFixture()
        : settings(folder.filePath(QStringLiteral("settings.json"))), credentials(folder.path())
    {
        CachingPlayerPrefs::getInstance().setStore(&settings);
        UIManager::setServices({.settings = &settings, .panels = &ports, .invites = &ports});
        ZODIR::setServices({.settings = &settings, .credentials = &credentials, .wallet = &wallet});
        HttpRequest::setServices({.scheduler = &engine->scheduler(), .settings = &settings, .shell = &ports});
        // This cached reply lets a version request finish without a network. It has to be stored
        // before a test first goes home.
        settings.setString(QStringLiteral("GetVersionConfigure"), QStringLiteral(R"({"status":0,"data":{}})"));
        // Counts finished version requests; tests read it to tell whether going home took the
        // version step.
        HttpRequest::OnGetVersionConfigureDone.subscribe(life, [this](WarpResponseResultCode) { ++versionAsks; });
    }
    ~ShellFixture() override
    {
        // The services hold plain pointers to this fixture's members. A destructor's body runs
        // before its members are destroyed, so clearing them here leaves none dangling.
        HttpRequest::setServices({});
        ZODIR::setServices({});
        UIManager::setServices({});
        CachingPlayerPrefs::getInstance().setStore(nullptr);
    }

    /// Loads the cut-down scene with `extra` beside the shell's panels.
    void loadShell(const QByteArray& extra = {})
    {
        // The raw string stops short of the root item's closing brace, which is added after the
        // extra text, so the extra panels become children of the root.
        load(R"(import QtQuick
import QtQml
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
Item {
    width: 1280; height: 720
    UIManager {}
    component Panel: UIAnimation {
        width: 200; height: 200
        animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut
        timeAnimationIn: 0.1; timeAnimationOut: 0.1
    }
    Panel { id: login; objectName: "LoginCanvas"; navigation: UIAnimation.Navigation }
    Panel { id: lobbies; objectName: "mainLobiesCanvas"; navigation: UIAnimation.Navigation }
    Panel { id: leader; objectName: "mainLeaderCanvas"; navigation: UIAnimation.Navigation }
    Panel { objectName: "panelA"; navigation: UIAnimation.Navigation }
    Panel { objectName: "panelB"; navigation: UIAnimation.Navigation }
    Panel { objectName: "somePopup"; navigation: UIAnimation.Popup }
    Panel { id: account; objectName: "popupLoginMain"; navigation: UIAnimation.Popup }
    UIAnimation {
        id: menu; objectName: "mainMenuCanvas"; navigation: UIAnimation.Menu
        width: 1280; height: 92
        animationIn: UIAnimation.SlideIn; startPos: UIAnimation.TopScreenEdge
        animationOut: UIAnimation.SlideOut; endPos: UIAnimation.TopScreenEdge
        timeAnimationIn: 0.1; timeAnimationOut: 0.1
    }
    PopupManager {
        popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ]
    }
    UIToastView {}
    ZODIR {
        objectName: "shell"
        loginCanvas: login; mainMenuCanvas: menu; mainLobiesCanvas: lobbies
        mainLeaderCanvas: leader; popupLoginMain: account
    }
)" + extra + "\n}\n");
        step();
        run(1s);  // the start's loading toast has gone by now
        ASSERT_TRUE(ZODIR::instance());
    }

    UIAnimation* panel(const char* name) { return find<UIAnimation>(QString::fromLatin1(name)); }
    // True only once a panel has settled; while it fades this is false, so a false result alone
    // does not mean hidden. The name must exist in the loaded scene, as the pointer is used
    // unchecked.
    bool shown(const char* name) { return panel(name)->state() == UIAnimation::State::IsShow; }
    void showPanel(const char* name)
    {
        panel(name)->Show();
        run(0.5s);
    }
    /// One back action, and time for what it moves.
    void back()
    {
        ZODIR::GoBack();
        run(1s);
    }
    // Gives an empty string when the popup has not been created or is hidden, so a title left from
    // an earlier message is not mistaken for a shown one.
    QString messageTitle()
    {
        auto* title = find<Label>(QStringLiteral("message_title"));
        auto* content = find<UIAnimation>(QStringLiteral("message_content"));
        return title && content && content->state() != UIAnimation::State::IsHide ? title->text() : QString();
    }

    // Must stay ahead of settings and credentials: members are built in the order declared, and
    // both take their path from this folder. It is also removed after them.
    QTemporaryDir folder;
    SettingsStore settings;
    CredentialStore credentials;
    Wallet wallet;
    ShellPorts ports;
    Lifetime life;
    int versionAsks = 0;
};
