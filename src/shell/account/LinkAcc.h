#pragma once
#include "WarpCodes.h"

#include <QString>

/// What linking this account to a named account or to a social account came
/// to, in the message popup. It hears no reply by itself: the screen that
/// asked for the link hands the reply on.
class LinkAcc {
public:
    /// The text of a named-account link's outcome; empty for an unknown one.
    static QString linkAccText(WarpResponseResultCode status);
    /// The text of a social-account link's outcome; empty when it says nothing.
    static QString linkFBText(WarpResponseResultCode status);

    static void OnLinkAccDone(WarpResponseResultCode status);
    static void OnLinkFBDone(WarpResponseResultCode status);
};
