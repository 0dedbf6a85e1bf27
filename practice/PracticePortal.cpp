#include "PracticePortal.h"

PracticePortal::PracticePortal(QObject* parent) : QObject(parent)
{
    m_game.script(keepAliveCode, {.frames = {PortalFrame::response(keepAliveCode, 0, "{}")}});
}

bool PracticePortal::start(quint16 gamePort) { return m_game.listen(gamePort); }
