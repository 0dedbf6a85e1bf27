#pragma once
#include "QmlWarnings.h"
#include "SceneFixture.h"
#include "ScriptRunner.h"
#include "Drive.h"
#include "SteppedWaiter.h"

#include <QStringList>
#include <sstream>

/// A shown window on the hand-stepped clock, driven by scripts as the tool
/// drives the app.
class DriveFixture : public SceneFixture {
protected:
    DriveFixture()
    {
        window->show();
        window->requestActivate();
    }

    /// Runs `script`; its answers, one a line. The exit status lands in `status`.
    QStringList drive(const char* script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        status = ScriptRunner(tool, warnings, out, log).run(in);
        return QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    }

    double now() const { return engine->clock().realTime(); }

    QmlWarnings warnings;
    SteppedWaiter waiter{*driver};
    Drive tool{*window, waiter};
    std::ostringstream log;
    int status = -1;
};
