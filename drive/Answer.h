#pragma once
#include <QString>

/// A step's answer, one line on standard output: "ok", "ok " and a detail, or "fail: " and the reason.
struct Answer {
    bool ok = true;
    QString detail;

    static Answer success(QString detail = {}) { return {true, std::move(detail)}; }
    static Answer failure(QString reason) { return {false, std::move(reason)}; }

    QString line() const
    {
        if (!ok)
            return QStringLiteral("fail: ") + detail;
        return detail.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ok ") + detail;
    }
};
