/*
 * Registers itself with QDesktopServices for each scheme in the table, so openUrl calls the record
 * slot, found by its name, instead of the browser.
 */
#include "LinkRecorder.h"

#include <QDesktopServices>

namespace {
const char* const schemes[] = {"http", "https", "tel"};
}

LinkRecorder::LinkRecorder()
{
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "record");
}

LinkRecorder::~LinkRecorder()
{
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void LinkRecorder::record(const QUrl& url) { m_opened.append(url.toString()); }
