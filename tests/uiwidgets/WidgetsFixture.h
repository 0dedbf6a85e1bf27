#pragma once
#include "SceneFixture.h"
#include "UIManager.h"
#include "widgets/Label.h"

/// A 1280×720 scene with the UI manager and the toast beside the items under test.
class WidgetsFixture : public SceneFixture {
protected:
    QQuickItem* loadWidgets(const QByteArray& body, const QByteArray& imports = {})
    {
        QQuickItem* root = load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\n" + imports +
                                "Item {\n width: 1280; height: 720\n UIManager { objectName: \"ui_manager\" }\n" +
                                body + "\n UIToastView {}\n}\n");
        step();
        return root;
    }

    /// The toast's message while the toast is up, else empty.
    QString toast() const
    {
        auto* message = find<Label>("toast_message");
        auto* panel = find<QQuickItem>("toast");
        return message && panel && panel->isVisible() ? message->text() : QString();
    }
};
