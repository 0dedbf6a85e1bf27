#pragma once
#include "PanelLists.h"
#include "SceneFixture.h"
#include "UIManager.h"

#include <QStringList>
#include <utility>
#include <vector>

/// The shell's panel lists as a test sees them: every name, by list, once.
class RecordingPanelLists : public PanelLists {
public:
    void add(List list, const QString& name, QQuickItem* panel) override
    {
        Q_UNUSED(panel);
        for (const auto& [held, heldName] : entries)
            if (held == list && heldName == name)
                return;
        entries.emplace_back(list, name);
    }
    QStringList names(List list) const
    {
        QStringList out;
        for (const auto& [held, name] : entries)
            if (held == list)
                out << name;
        return out;
    }
    std::vector<std::pair<List, QString>> entries;
};

/// A scene with a UI manager at the root of a 1280×720 container, and the
/// UI's services pointed at recorders.
class UiFixture : public SceneFixture {
protected:
    UiFixture() { UIManager::setServices({.panels = &panels}); }
    ~UiFixture() override { UIManager::setServices({}); }

    /// Loads `body` (QML items) beside a UI manager, then lets it start.
    QQuickItem* loadUi(const QByteArray& body, const QByteArray& imports = {})
    {
        QQuickItem* root = load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\n" + imports
                                + "\nItem {\n width: 1280; height: 720\n UIManager { objectName: \"ui_manager\" }\n"
                                + body + "\n}\n");
        step();
        return root;
    }

    RecordingPanelLists panels;
};
