#pragma once
#include "NetFeedback.h"

/// The connection's notices on the UI: its lines on the log panel, its
/// notices in the toast, and the toast's input block lifted when a wait ends.
class ScreenFeedback : public NetFeedback {
public:
    void log(const QString& text, bool isError) override;
    void toast(const QString& text, ToastKind kind, Seconds shown) override;
    void releaseInputBlock() override;
};
