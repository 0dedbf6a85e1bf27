#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Whether the portal's settings file names a tester. Scenes read it as the
/// `TesterMode` singleton to show their developer tools; the app sets it from
/// its launch options before the first scene loads.
class TesterMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tester READ tester CONSTANT)

public:
    using QObject::QObject;

    static void setTester(bool tester) { s_tester = tester; }
    static bool tester() { return s_tester; }

private:
    static inline bool s_tester = false;
};
